/*
 * Shortens numbers for display, counting in tenths of a thousand or of a million so that whole
 * numbers do the rounding.
 */
#include "common/utils/string_formatter.h"

#include <fmt/core.h>

#include <cstdint>

#include "common/utils/saturate.h"

namespace Common::StringFormatter {

std::string FormatNumber(int number) {
  // Widened before `abs`, as the lowest int has no positive counterpart in 32 bits.
  const std::int64_t magnitude = std::abs(std::int64_t{number});
  if (magnitude < 1000) return std::to_string(number);

  const bool isMillions = magnitude >= 1'000'000;
  const std::int64_t tenthOfUnit = isMillions ? 100'000 : 100;
  // 1250 gives (1250 + 50) / 100 = 13 tenths, shown as "1.3k".
  const std::int64_t tenths = (magnitude + tenthOfUnit / 2) / tenthOfUnit;
  const std::string decimal = tenths % 10 == 0 ? "" : fmt::format(".{}", tenths % 10);
  return fmt::format("{}{}{}{}", number < 0 ? "-" : "", tenths / 10, decimal, isMillions ? 'm' : 'k');
}

std::string FormatFloatNumber(float number) { return std::to_string(ScaleInt(100, number)); }

}  // namespace Common::StringFormatter

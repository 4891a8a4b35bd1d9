#pragma once

#include <string>

namespace Common::StringFormatter {

/// "999", "1.1k", "2.5m": at most one decimal, with halves rounded away from zero.
std::string FormatNumber(int number);
/// The whole percentage of a fraction, without the percent sign.
std::string FormatFloatNumber(float number);

}  // namespace Common::StringFormatter

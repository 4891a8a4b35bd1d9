/*
 * Turns a whole argument into a number within inclusive bounds, or throws.
 */
#pragma once

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>
#include <string_view>

namespace Tools {

/// A number of the command line. Throws `std::invalid_argument`.
template <class Number>
Number Parse(std::string_view text, Number min, Number max) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses trailing text, as in "12x"; the negated range test also refuses NaN,
  // which fails both comparisons.
  if (error != std::errc() || end != text.data() + text.size() || !(value >= min && value <= max)) {
    throw std::invalid_argument(fmt::format("expected a number from {} to {}, not \"{}\"", min, max, text));
  }
  return value;
}

}  // namespace Tools

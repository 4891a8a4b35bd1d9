#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

// The names of an `enum class` whose members count up from 0, taken from the compiler's own function signatures so
// that no list is written twice.

namespace Engine {
namespace Detail {

template <auto Value>
constexpr std::string_view MemberName() {
  std::string_view text = __PRETTY_FUNCTION__;
  text.remove_prefix(text.find("Value = ") + 8);
  text = text.substr(0, text.find_first_of(";]"));
  text.remove_prefix(text.find_last_of(":)") + 1);
  return text.front() <= '9' ? std::string_view() : text;  // a value with no member is spelled as a number
}

template <class Enum, int Count = 0>
constexpr int MemberCount() {
  if constexpr (MemberName<static_cast<Enum>(Count)>().empty()) {
    return Count;
  } else {
    return MemberCount<Enum, Count + 1>();
  }
}

template <class Enum, int... Values>
constexpr auto MemberNames(std::integer_sequence<int, Values...>) {
  return std::array{MemberName<static_cast<Enum>(Values)>()...};
}

}  // namespace Detail

template <class Enum>
inline constexpr auto EnumNames =
    Detail::MemberNames<Enum>(std::make_integer_sequence<int, Detail::MemberCount<Enum>()>());

/// The member's name, or "?" for a value that is no member.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
  const auto index = static_cast<std::size_t>(value);
  return index < EnumNames<Enum>.size() ? EnumNames<Enum>[index] : "?";
}

template <class Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
  for (std::size_t index = 0; index < EnumNames<Enum>.size(); ++index) {
    if (EnumNames<Enum>[index] == name) return static_cast<Enum>(index);
  }
  return std::nullopt;
}

}  // namespace Engine

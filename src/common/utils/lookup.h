#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/log.h"

// Searches in a list of rows, or of pointers to configs. Each returns a pointer to the first match, or null.

namespace Common {

template <class Rows, class Predicate>
auto FindRowIf(Rows& rows, Predicate matches) {
  const auto address = [](auto& row) {
    if constexpr (std::is_pointer_v<std::remove_cvref_t<decltype(row)>>) {
      return row;
    } else {
      return &row;
    }
  };
  for (auto& row : rows) {
    if (matches(*address(row))) return address(row);
  }
  return decltype(address(*rows.begin()))(nullptr);
}

/// `FindRow(Rows, &Row::Type, type)`
template <class Rows, class Member, class Key>
auto FindRow(Rows& rows, Member member, const Key& key) {
  return FindRowIf(rows, [&](const auto& row) { return std::invoke(member, row) == key; });
}

/// On a miss, logs the error with the key (an enum by its name) for `{0}`.
template <class Rows, class Member, class Key>
auto FindRowOrLog(Rows& rows, Member member, const Key& key, std::string_view error) {
  const auto row = FindRow(rows, member, key);
  if (row) return row;
  if constexpr (std::is_enum_v<Key>) {
    Engine::Log::Error(fmt::runtime(error), Engine::EnumName(key));
  } else {
    Engine::Log::Error(fmt::runtime(error), key);
  }
  return row;
}

}  // namespace Common

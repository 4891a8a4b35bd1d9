#pragma once

#include <fmt/core.h>

#include <string_view>

#include "engine/core/enum_names.h"

namespace Engine {

/// What the game tells the outside world apart from its picture.
enum class JournalKind { Sound, Haptic, Analytics, Info, Warning, Error };

/// Hands a line to the application's journal: the log of the real game, a list that tests read.
void Report(JournalKind kind, std::string_view text);

/// Ends the program over a mistake in the code. Never for bad data or bad input.
[[noreturn]] void Panic(std::string_view reason);

namespace Log {

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Report(JournalKind::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Report(JournalKind::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Report(JournalKind::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
}  // namespace Engine

#pragma once

#include <functional>

#include "engine/core/module.h"

namespace Engine {

/// Where `Report` goes while an application lives.
struct Journal : Module<Journal> {
  using Sink = std::function<void(JournalKind, std::string_view)>;

  explicit Journal(Sink sink) : Write(std::move(sink)) {}

  Sink Write;
};

/// The real game's sink: all but sounds and haptics, on standard error.
void WriteToConsole(JournalKind kind, std::string_view text);

}  // namespace Engine

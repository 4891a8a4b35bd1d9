/*
 * Passes reported lines to the running application's sink, or to standard error when no journal
 * lives or its sink is empty.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/journal.h"

namespace Engine {

void WriteToConsole(JournalKind kind, std::string_view text) {
  if (kind == JournalKind::Sound || kind == JournalKind::Haptic) return;
  std::fputs(fmt::format("[{}] {}\n", EnumName(kind), text).c_str(), stderr);
}

void Report(JournalKind kind, std::string_view text) {
  if (Journal::Exists() && Journal::Get().Write) {
    Journal::Get().Write(kind, text);
  } else {
    WriteToConsole(kind, text);
  }
}

void Panic(std::string_view reason) {
  // Bypasses `Report`, so the reason reaches standard error whatever sink is installed.
  WriteToConsole(JournalKind::Error, reason);
  std::abort();
}

}  // namespace Engine

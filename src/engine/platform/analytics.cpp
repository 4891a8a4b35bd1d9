/*
 * Turns each event into one line of text with colons between its fields, and sends it to the
 * journal through CustomEvent.
 */
#include "engine/platform/analytics.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace Engine::Analytics {

void GameStarted(const Dimensions& dimensions) {
  CustomEvent(fmt::format("GameStarted:{}", fmt::join(dimensions, ":")));
}

void GameFinished(bool isLevelComplete, float score, const Dimensions& dimensions) {
  CustomEvent(fmt::format("GameFinished:{}:{}:{}", isLevelComplete, score, fmt::join(dimensions, ":")));
}

void UpgradeEvent(std::string_view name, std::string_view itemName, int level) {
  // With no item its colon goes too, so no empty field stands before the level.
  CustomEvent(fmt::format("Upgrade:{}{}{}:{}", name, itemName.empty() ? "" : ":", itemName, level));
}

void CustomEvent(std::string_view name) { Report(JournalKind::Analytics, name); }

}  // namespace Engine::Analytics

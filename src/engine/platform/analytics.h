#pragma once

#include <array>
#include <string>
#include <string_view>

/// Events go to the journal. Nothing leaves the machine.
namespace Engine::Analytics {

using Dimensions = std::array<std::string, 3>;

/// "GameStarted:stage1:level2:wave1"
void GameStarted(const Dimensions& dimensions);
/// "GameFinished:true:140:stage1:level2:wave1"
void GameFinished(bool isLevelComplete, float score, const Dimensions& dimensions);
/// "Upgrade:Hero:Wren:3", or "Upgrade:PlayerUpgrade:3" with no item.
void UpgradeEvent(std::string_view name, std::string_view itemName, int level);
void CustomEvent(std::string_view name);

}  // namespace Engine::Analytics

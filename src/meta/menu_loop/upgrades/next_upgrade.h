#pragma once

#include <utility>

#include "core/storage/storage_data.h"
#include "meta/upgrades/configs.h"

namespace Meta::MenuLoop {

/// The first link that is not bought, if the player's level has reached it. Null otherwise, and at the chain's end.
inline const Upgrades::UpgradeConfig* NextUpgradeOnSale(const Upgrades::UpgradesConfig& config,
                                                        const Core::Storage::MetaStorageData& progress) {
  const int bought = progress.PlayerUpgradeBoughtCount;
  if (bought < 0 || std::cmp_greater_equal(bought, config.UpgradeConfigs.size())) return nullptr;
  const Upgrades::UpgradeConfig* link = config.UpgradeConfigs[bought];
  return progress.PlayerLevel >= link->PlayerLevel ? link : nullptr;
}

}  // namespace Meta::MenuLoop

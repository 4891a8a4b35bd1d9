#pragma once

#include <string>
#include <vector>

#include "engine/assets/config.h"
#include "engine/assets/sprite.h"
#include "engine/assets/template.h"

namespace Meta::MenuLoop {
class UpgradeElement;
}

namespace Meta::Upgrades {

enum class UpgradeType { None, Attack, Health, Defense, TrapDamage, CritChance, CritDamage, GoldEarning };

/// One link of the chain.
struct UpgradeConfig : Engine::Config {
  Upgrades::UpgradeType UpgradeType = Upgrades::UpgradeType::None;
  int Cost = 0;
  int PlayerLevel = 0;  // from which it can be bought

  void Read(Engine::AssetReader& in) override = 0;
};

/// A flat bonus.
struct UpgradeIntConfig : UpgradeConfig {
  int Value = 0;

  void Read(Engine::AssetReader& in) override;
};

/// A bonus that is a fraction of 1.
struct UpgradeFloatConfig : UpgradeConfig {
  float Value = 0;

  void Read(Engine::AssetReader& in) override;
};

/// The look of one kind of upgrade.
struct UpgradeConfigData {
  Upgrades::UpgradeType UpgradeType = Upgrades::UpgradeType::None;
  Engine::Sprite IconSprite;
  std::string Name;

  void Read(Engine::AssetReader& in);
};

/// The chain of player upgrades. It is bought strictly in order, so a count says which links are bought.
struct UpgradesConfig : Engine::Config {
  Engine::Template<MenuLoop::UpgradeElement> UpgradeElementTemplate;
  Engine::Sprite LockedUpgradeElementBackSprite;
  Engine::Sprite OpenedUpgradeElementBackSprite;
  float InfoPanelDownDeltaPositionY = -150;
  float InfoPanelUpDeltaPositionY = 350;
  std::vector<const UpgradeConfig*> UpgradeConfigs;
  std::vector<UpgradeConfigData> UpgradeConfigsData;

  void Read(Engine::AssetReader& in) override;

  const UpgradeConfigData* GetUpgradeConfigData(UpgradeType type) const;
  int GetBoughtTypedUpgradeIntValue(int boughtUpgradeCount, UpgradeType upgradeType) const;
  float GetBoughtTypedUpgradeFloatValue(int boughtUpgradeCount, UpgradeType upgradeType) const;
};

}  // namespace Meta::Upgrades

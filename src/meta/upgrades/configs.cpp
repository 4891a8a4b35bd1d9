/*
 * Reads the upgrade tables from assets and adds up the bonuses a player has bought. The chain
 * mixes whole and fractional links, and a bought count stands for that many links from its start.
 * Both public sums go through one template, which picks the links of the right value kind and
 * upgrade type out of that prefix.
 */
#include "meta/upgrades/configs.h"

#include <algorithm>
#include <span>

#include "common/utils/lookup.h"
#include "common/utils/saturate.h"
#include "meta/menu_loop/upgrades/upgrade_element.h"

namespace Meta::Upgrades {
namespace {

// The two overloads let the template add either kind: whole numbers saturate instead of
// overflowing, fractions add plainly.
int Add(int sum, int value) { return Common::SaturatingAdd(sum, value); }
float Add(float sum, float value) { return sum + value; }

template <class Link>
auto SumOfBought(const std::vector<const UpgradeConfig*>& chain, int boughtCount, UpgradeType type) {
  // Too large a count is logged but not fatal: the clamp below cuts it to the whole chain, and a
  // negative count to nothing.
  if (boughtCount > std::ssize(chain)) {
    Engine::Log::Error("Не возможно получить апгрейд с id {0}, общее количество {1}, а купленных апгрейдов {2}",
                       chain.size(), chain.size(), boughtCount);
  }
  decltype(Link::Value) sum = 0;
  for (const UpgradeConfig* bought :
       std::span(chain).first(std::clamp<std::ptrdiff_t>(boughtCount, 0, std::ssize(chain)))) {
    // The cast filters by value kind. If the first three links are whole Attack 5, fractional
    // CritChance 0.1 and whole Attack 7, a count of 3 gives a whole Attack sum of 12, and a count
    // of 2 gives 5. A type whose links are all of the other kind sums to 0.
    const auto* link = dynamic_cast<const Link*>(bought);
    if (link && link->UpgradeType == type) sum = Add(sum, link->Value);
  }
  return sum;
}

}  // namespace

ENGINE_CONFIG(UpgradeIntConfig);
ENGINE_CONFIG(UpgradeFloatConfig);

void UpgradeConfig::Read(Engine::AssetReader& in) {
  in("_upgradeType", UpgradeType);
  in("_cost", Cost);
  in("_playerLevel", PlayerLevel);
}

void UpgradeIntConfig::Read(Engine::AssetReader& in) {
  UpgradeConfig::Read(in);
  in("_value", Value);
}

void UpgradeFloatConfig::Read(Engine::AssetReader& in) {
  UpgradeConfig::Read(in);
  in("_value", Value);
}

void UpgradeConfigData::Read(Engine::AssetReader& in) {
  in("_upgradeType", UpgradeType);
  in("_iconSprite", IconSprite);
  in("_name", Name);
}

void UpgradesConfig::Read(Engine::AssetReader& in) {
  in("_upgradeElementTemplate", UpgradeElementTemplate);
  in("_lockedUpgradeElementBackSprite", LockedUpgradeElementBackSprite);
  in("_openedUpgradeElementBackSprite", OpenedUpgradeElementBackSprite);
  in("_infoPanelDownDeltaPositionY", InfoPanelDownDeltaPositionY);
  in("_infoPanelUpDeltaPositionY", InfoPanelUpDeltaPositionY);
  in("_upgradeConfigs", UpgradeConfigs);
  in("_upgradeConfigsData", UpgradeConfigsData);
}

const UpgradeConfigData* UpgradesConfig::GetUpgradeConfigData(UpgradeType type) const {
  return Common::FindRowOrLog(UpgradeConfigsData, &UpgradeConfigData::UpgradeType, type,
                              "Не удалось получить данные конфига апгрейда по типу {0}");
}

int UpgradesConfig::GetBoughtTypedUpgradeIntValue(int boughtUpgradeCount, UpgradeType upgradeType) const {
  return SumOfBought<UpgradeIntConfig>(UpgradeConfigs, boughtUpgradeCount, upgradeType);
}

float UpgradesConfig::GetBoughtTypedUpgradeFloatValue(int boughtUpgradeCount, UpgradeType upgradeType) const {
  return SumOfBought<UpgradeFloatConfig>(UpgradeConfigs, boughtUpgradeCount, upgradeType);
}

}  // namespace Meta::Upgrades

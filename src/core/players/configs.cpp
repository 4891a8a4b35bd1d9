/*
 * Reads the heroes and their levels from assets and looks them up by type or level number. The
 * checks made while reading are what the lookups and the battle code later rely on, so they should
 * be loosened only together with those.
 */
#include "core/players/configs.h"

#include "common/utils/lookup.h"
#include "core/characters/configs.h"
#include "core/players/player_view.h"
#include "core/shooting/arrow_view.h"

namespace Core::Players {

void PlayerLevelConfigData::Read(Engine::AssetReader& in) {
  in("_cost", Cost);
  in("_costCards", CostCards);
  in("_damage", Damage);
  in("_health", Health);
  in("_defense", Defense);
}

void PlayerConfig::Read(Engine::AssetReader& in) {
  in("_playerType", PlayerType);
  in("_playerViewTemplate", PlayerViewTemplate);
  in("_arrowViewTemplate", ArrowViewTemplate);
  in("_critChance", CritChance);
  in("_critDamageMultiplier", CritDamageMultiplier);
  in("_hitThroughCount", HitThroughCount);
  in("_isExplosiveHit", IsExplosiveHit);
  in("_explosionRange", ExplosionRange);
  in("_backHeroColor", BackHeroColor);
  in("_cloudHeroColor", CloudHeroColor);
  in("_backHeroInfoPanelColor", BackHeroInfoPanelColor);
  in("_heroIconSprite", HeroIconSprite);
  in("_skinName", SkinName);
  in("_heroName", HeroName);
  in("_heroExtraInfo", HeroExtraInfo);
  in("_attackAnimationType", AttackAnimationType);
  in("_isOpenedForTest", IsOpenedForTest);
  in("_playerLevelConfigsData", PlayerLevelConfigsData);
  // PlayerSystem clamps the saved level between 1 and the number of rows, which needs at least one
  // row to be a valid range.
  if (PlayerLevelConfigsData.empty()) in.Fail("a hero needs at least one level");
}

const PlayerLevelConfigData* PlayerConfig::GetLevelConfigData(int level) const {
  // With three rows, level 3 reads index 2, while 0 and 4 give null. The signed size keeps the
  // comparison with an int free of unsigned conversion.
  return level >= 1 && level <= std::ssize(PlayerLevelConfigsData) ? &PlayerLevelConfigsData[level - 1] : nullptr;
}

void PlayersConfig::Read(Engine::AssetReader& in) {
  in("_playerPositionY", PlayerPositionY);
  in("_playerConfigs", PlayerConfigs);
  // Lets GetPlayerConfigOrFirst take the front of the list without a check.
  if (PlayerConfigs.empty()) in.Fail("the game needs at least one hero");
}

const PlayerConfig* PlayersConfig::GetPlayerConfig(PlayerType type) const {
  return Common::FindRowOrLog(PlayerConfigs, &PlayerConfig::PlayerType, type,
                              "Не удалось получить конфиг игрока по типу {0}");
}

const PlayerConfig& PlayersConfig::GetPlayerConfigOrFirst(PlayerType type) const {
  const PlayerConfig* config = GetPlayerConfig(type);
  return config ? *config : *PlayerConfigs.front();
}

}  // namespace Core::Players

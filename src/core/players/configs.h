#pragma once

#include <string>
#include <vector>

#include "core/players/player_type.h"
#include "engine/assets/config.h"
#include "engine/assets/sprite.h"
#include "engine/assets/template.h"

namespace Core::Characters {
enum class CharacterAnimationType;
}
namespace Core::Shooting {
class ArrowView;
}

namespace Core::Players {

class PlayerView;

/// One level of a hero: what it costs to reach, and his stats there.
struct PlayerLevelConfigData {
  int Cost = 0;
  int CostCards = 0;
  int Damage = 0;
  int Health = 0;
  int Defense = 0;

  void Read(Engine::AssetReader& in);
};

/// One hero.
struct PlayerConfig : Engine::Config {
  Players::PlayerType PlayerType = Players::PlayerType::None;
  Engine::Template<PlayerView> PlayerViewTemplate;
  Engine::Template<Shooting::ArrowView> ArrowViewTemplate;
  float CritChance = 0.1f;
  float CritDamageMultiplier = 1.5f;
  int HitThroughCount = 1;
  bool IsExplosiveHit = false;
  float ExplosionRange = 10;
  Engine::Color BackHeroColor, CloudHeroColor, BackHeroInfoPanelColor;
  Engine::Sprite HeroIconSprite;
  std::string SkinName;
  std::string HeroName;
  std::string HeroExtraInfo;
  Characters::CharacterAnimationType AttackAnimationType{};
  bool IsOpenedForTest = false;
  std::vector<PlayerLevelConfigData> PlayerLevelConfigsData;

  void Read(Engine::AssetReader& in) override;

  /// Levels count from 1. Null past the last.
  const PlayerLevelConfigData* GetLevelConfigData(int level) const;
};

struct PlayersConfig : Engine::Config {
  float PlayerPositionY = 4;  // the height of the tower
  std::vector<const PlayerConfig*> PlayerConfigs;

  void Read(Engine::AssetReader& in) override;

  const PlayerConfig* GetPlayerConfig(PlayerType type) const;
  /// For a battle, which needs a hero whatever the save says. A miss is still logged.
  const PlayerConfig& GetPlayerConfigOrFirst(PlayerType type) const;
};

}  // namespace Core::Players

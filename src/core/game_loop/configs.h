#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/ui/ui_animation_config.h"
#include "core/game_loop/reward_data.h"
#include "core/game_loop/wave_configs.h"
#include "engine/assets/sprite.h"
#include "engine/assets/template.h"

namespace Core::Enemies {
enum class EnemyType;
}
namespace Core::Players {
struct PlayerConfig;
}
namespace Core::Terrains {
struct TerrainConfig;
}

namespace Core::GameLoop {

class RewardElement;

/// Only a look on the journey's card: strength comes from the level rows.
enum class DifficultyType { None, Easy, Medium, Hard };

struct DifficultyConfig : Engine::Config {
  GameLoop::DifficultyType DifficultyType = GameLoop::DifficultyType::None;
  std::string Name;
  Engine::Sprite NameBackSprite;
  Engine::Color BossBackColor;

  void Read(Engine::AssetReader& in) override;
};

struct RewardConfig : Engine::Config {
  GameLoop::RewardType RewardType = GameLoop::RewardType::None;
  Engine::Sprite RewardIconSprite;

  void Read(Engine::AssetReader& in) override;
};

struct LocationCardRewardConfigData {
  const Players::PlayerConfig* PlayerConfig = nullptr;
  int Weight = 0;

  void Read(Engine::AssetReader& in);
};

/// A win gives some cards of one hero, who is drawn by weight.
struct LocationCardRewardsConfig : Engine::Config {
  int MinCardCount = 0;
  int MaxCardCount = 0;
  std::vector<LocationCardRewardConfigData> LocationCardRewardConfigsData;

  void Read(Engine::AssetReader& in) override;

  /// A table with no weight gives no cards.
  std::optional<CardRewardData> Draw() const;
};

struct LocationConfig : Engine::Config {
  const Terrains::TerrainConfig* TerrainConfig = nullptr;
  Enemies::EnemyType BossType{};  // for the journey's card
  std::string Description;
  const LocationCardRewardsConfig* CardRewardsConfig = nullptr;  // may be left out
  GameLoop::DifficultyType DifficultyType = GameLoop::DifficultyType::None;
  std::vector<LevelConfigData> LevelConfigsData;  // the last is the boss wave

  void Read(Engine::AssetReader& in) override;
};

/// The wave banner swoops in, changes its text and goes back.
struct ChangeWaveUIAnimationConfig : Common::BaseUIAnimationConfig {
  static constexpr std::string_view TypeName = "Core.GameLoop.Configs.UIAnimations.ChangeWaveUIAnimationConfig";

  float AnimationInDuration = 0.8f;
  Engine::Vec2 TargetPosition{0, -300};
  float TargetScale = 3;
  float DelayBeforeChangeText = 0.4f;
  float DelayAfterChangeText = 0.3f;
  float AnimationOutDuration = 0.5f;

  void Read(Engine::AssetReader& in) override;
};

/// The glow behind the result turns and pulses.
struct GlowRotationUIAnimationConfig : Common::BaseUIAnimationConfig {
  static constexpr std::string_view TypeName = "Core.GameLoop.Configs.UIAnimations.GlowRotationUIAnimationConfig";

  float RotationDuration = 2;
  float ScaleDuration = 0.8f;
  float TargetScale = 1.2f;

  void Read(Engine::AssetReader& in) override;
};

/// The locations, and the pace of a run. Delays are seconds, and speeds world units a second.
struct GameLoopConfig : Common::ConfigWithUIAnimations {
  float WaveStartDelay = 0.5f;  // also before a wave's reward and before the result
  float WaveStartDelayOnCameraMoveMiddle = 0.7f;
  float WaveStartDelayAfterCameraMove = 0.7f;
  float WaveStartCameraMoveSpeed = 10;
  float InspectButtonCameraMoveSpeed = 15;
  Engine::Template<RewardElement> RewardElementTemplate;
  const LocationConfig* TutorialLocationConfig = nullptr;
  std::vector<const LocationConfig*> LocationConfigs;  // by location id

  void Read(Engine::AssetReader& in) override;

  const RewardConfig* GetRewardConfig(RewardType type) const;
  const DifficultyConfig* GetDifficultyConfig(DifficultyType type) const;

 private:
  std::vector<const RewardConfig*> _rewardConfigs;
  std::vector<const DifficultyConfig*> _difficultyConfigs;
};

}  // namespace Core::GameLoop

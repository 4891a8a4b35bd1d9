/*
 * Loads the tables of the game loop from assets and answers questions about them. The Read methods
 * map asset keys to fields, and some refuse values that later code could not handle: Draw relies
 * on weights that are not negative, and GameLoopSystem clamps its location and level ids to lists
 * that must not be empty. Reward and difficulty rows are looked up by their type.
 */
#include "core/game_loop/configs.h"

#include "common/utils/lookup.h"
#include "core/enemies/configs.h"
#include "core/game_loop/game_end_screen.h"
#include "core/players/configs.h"
#include "core/terrains/configs.h"
#include "engine/core/random.h"

namespace Core::GameLoop {

ENGINE_CONFIG(ChangeWaveUIAnimationConfig);
ENGINE_CONFIG(GlowRotationUIAnimationConfig);

void DifficultyConfig::Read(Engine::AssetReader& in) {
  in("_difficultyType", DifficultyType);
  in("_name", Name);
  in("_nameBackSprite", NameBackSprite);
  in("_bossBackColor", BossBackColor);
}

void RewardConfig::Read(Engine::AssetReader& in) {
  in("_rewardType", RewardType);
  in("_rewardIconSprite", RewardIconSprite);
}

void LocationCardRewardConfigData::Read(Engine::AssetReader& in) {
  in("_playerConfig", PlayerConfig);
  in("_weight", Weight);
  // A negative weight would upset the running subtraction in Draw; zero is allowed and means that
  // the hero is never drawn.
  if (Weight < 0) in.Fail("_weight", "cannot be negative");
}

void LocationCardRewardsConfig::Read(Engine::AssetReader& in) {
  in("_minCardCount", MinCardCount);
  in("_maxCardCount", MaxCardCount);
  in("_locationCardRewardConfigsData", LocationCardRewardConfigsData);
  // Equal bounds pass, and Draw then has a single possible count.
  if (MaxCardCount < MinCardCount) in.Fail("_maxCardCount", "is less than _minCardCount");
}

std::optional<CardRewardData> LocationCardRewardsConfig::Draw() const {
  int totalWeight = 0;
  for (const auto& row : LocationCardRewardConfigsData) totalWeight += row.Weight;
  // Covers an empty table as well as one of zero weights, and keeps the loop below from running
  // with no row to stop on.
  if (totalWeight == 0) return std::nullopt;

  auto row = LocationCardRewardConfigsData.begin();
  // The loop has no end check, since a roll below totalWeight always stops on a row. With weights
  // 2, 0 and 3 the total is 5: a roll of 1 stays on the first row, while 3 becomes 1, passes the
  // zero row unchanged and stops on the third.
  for (int roll = Engine::Random::Index(totalWeight); roll >= row->Weight; ++row) roll -= row->Weight;
  return CardRewardData{row->PlayerConfig->PlayerType, Engine::Random::Between(MinCardCount, MaxCardCount)};
}

void LocationConfig::Read(Engine::AssetReader& in) {
  in("_terrainConfig", TerrainConfig);
  in("_bossType", BossType);
  in("_description", Description);
  in.Optional("_cardRewardsConfig", CardRewardsConfig);
  in("_difficultyType", DifficultyType);
  in("_levelConfigsData", LevelConfigsData);
  // LevelCount would be zero otherwise, and the clamp in ChooseLocation would get an upper bound
  // of -1.
  if (LevelConfigsData.empty()) in.Fail("a location needs at least one level");
}

void ChangeWaveUIAnimationConfig::Read(Engine::AssetReader& in) {
  in("_animationInDuration", AnimationInDuration);
  in("_targetPosition", TargetPosition);
  in("_targetScale", TargetScale);
  in("_delayBeforeChangeText", DelayBeforeChangeText);
  in("_delayAfterChangeText", DelayAfterChangeText);
  in("_animationOutDuration", AnimationOutDuration);
}

void GlowRotationUIAnimationConfig::Read(Engine::AssetReader& in) {
  in("_rotationDuration", RotationDuration);
  in("_scaleDuration", ScaleDuration);
  in("_targetScale", TargetScale);
}

void GameLoopConfig::Read(Engine::AssetReader& in) {
  ConfigWithUIAnimations::Read(in);
  in("_waveStartDelay", WaveStartDelay);
  in("_waveStartDelayOnCameraMoveMiddle", WaveStartDelayOnCameraMoveMiddle);
  in("_waveStartDelayAfterCameraMove", WaveStartDelayAfterCameraMove);
  in("_waveStartCameraMoveSpeed", WaveStartCameraMoveSpeed);
  in("_inspectButtonCameraMoveSpeed", InspectButtonCameraMoveSpeed);
  in("_rewardElementTemplate", RewardElementTemplate);
  in("_tutorialLocationConfig", TutorialLocationConfig);
  in("_locationConfigs", LocationConfigs);
  in("_rewardConfigs", _rewardConfigs);
  in("_difficultyConfigs", _difficultyConfigs);
  if (LocationConfigs.empty()) in.Fail("the journey needs at least one location");
}

const RewardConfig* GameLoopConfig::GetRewardConfig(RewardType type) const {
  return Common::FindRowOrLog(_rewardConfigs, &RewardConfig::RewardType, type,
                              "Не удалось получить конфиг награды по типу {0}");
}

const DifficultyConfig* GameLoopConfig::GetDifficultyConfig(DifficultyType type) const {
  return Common::FindRowOrLog(_difficultyConfigs, &DifficultyConfig::DifficultyType, type,
                              "Не удалось получить конфиг сложности по типу {0}");
}

}  // namespace Core::GameLoop

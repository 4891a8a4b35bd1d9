/*
 * Settles a run as won or lost and presents the outcome. Win and Lose start their tasks only while
 * the run is undecided. Each task calls Decide to unhook the battle, waits for WaveStartDelay and
 * then has ShowResult fill the end screen. The run record is the shared state: rewards are added
 * to it, raised in it, shown from it and finally saved.
 */
#include "core/game_loop/game_end_screen.h"
#include "core/game_loop/game_loop_system.h"
#include "engine/tween/tween.h"

namespace Core::GameLoop {

using Meta::Sounds::SoundKey;

void GameLoopSystem::ForceWin() { Win(); }

void GameLoopSystem::ForceLose() { Lose(); }

void GameLoopSystem::ForceCompleteTutorial() {
  // Win checks the flag itself, but FinishTutorial would still run on a decided run without this
  // check.
  if (_isGameEnded) return;
  _tutorialSystem.FinishTutorial();
  Win();
}

void GameLoopSystem::Win() {
  if (!_isGameEnded) _run.Own(WinAsync());
}

void GameLoopSystem::Lose() {
  if (!_isGameEnded) _run.Own(LoseAsync());
}

Engine::Task GameLoopSystem::WinAsync() {
  // Decided before the delay, so no second result and no new shot can begin while the end screen
  // is still to come.
  Decide(true);
  // Makes ShowResult label the menu button "Resume" rather than "Upgrades".
  _needToUpgrades = false;
  _soundsSystem.PlaySound(SoundKey::Win);
  // The card has to be in the record before ShowResult, which both draws the reward rows and saves
  // them from there.
  AddCardsReward();
  co_await Engine::Delay(_gameLoopConfig.WaveStartDelay);

  ShowResult();
  GameEndGlowAnimation(*_gameEndScreen->WinGlowRoot);
  OpenNextLocation();
}

Engine::Task GameLoopSystem::LoseAsync() {
  // The win path has no such call, because EndWave reports a cleared level as complete.
  SendGameFinished(false);
  _soundsSystem.PlaySound(SoundKey::Defeat);
  Decide(false);
  co_await Engine::Delay(_gameLoopConfig.WaveStartDelay);

  ShowResult();
  // A level holds one wave, so a hero who falls after clearing it still fell in that level's only wave.
  _gameEndScreen->SetStageText(_levelId + 1, 1);
  _gameEndScreen->SetActiveLoseToMenuButton(_tutorial.CompleteFull);
  _gameEndScreen->OnRestartLocationButtonClick.Add(this, &GameLoopSystem::RestartLocation);
  GameEndGlowAnimation(*_gameEndScreen->LoseGlowRoot);
}

// What is in motion plays out, but no shot, turn, wave or shop follows it.
void GameLoopSystem::Decide(bool isWin) {
  _isGameEnded = true;
  _isWin = isWin;
  // Wave starts, wave ends and inspections belong to _waves. The enemy turn and the result task
  // belong to _run, so ending only _waves leaves them to finish.
  _waves.End();
  _shootingSystem.SetCanShoot(false);
  _shootingSystem.OnTurnEnded.RemoveAll(this);
  _enemySystem.OnAllEnemiesDead.RemoveAll(this);
  _buffSystem.OnCloseChooseBuffScreen.RemoveAll(this);
}

void GameLoopSystem::SendGameFinished(bool isLevelComplete) const {
  Engine::Analytics::GameFinished(isLevelComplete, static_cast<float>(RunRecord().CoreGameCurrencyAmount),
                                  Dimensions());
}

// A win may bring no card: a missing table is only logged, and a draw that yields nothing adds no
// row.
void GameLoopSystem::AddCardsReward() {
  const LocationCardRewardsConfig* table = _currentLocationConfig->CardRewardsConfig;
  if (!table) {
    Engine::Log::Warning("В конфиге локации {0} не установлен конфиг карточек наград",
                         _currentLocationConfig->AssetPath());
  } else if (const auto cards = table->Draw()) {
    RunRecord().AddCardReward(*cards);
  }
}

void GameLoopSystem::ShowResult() {
  _screenManager.ShowScreen<GameEndScreen>(true, Common::ScreenShowType::FromZero);
  _gameEndScreen->SetWin(_isWin);
  _gameEndScreen->SetToMenuButtonText(_needToUpgrades ? "Upgrades" : "Resume");
  SetRewards();
  // Has to follow SetRewards, which raises the soft currency in the record. Saved earlier, the
  // record would hold less than the screen shows.
  MarkRunFinished();
  _gameEndScreen->OnToMenuButtonClick.Add(this, &GameLoopSystem::ToMenu);
}

// A player may close the game on its result, and then the next launch banks what leaving it would have banked.
void GameLoopSystem::MarkRunFinished() {
  Storage::GameLoopStorageData& run = RunRecord();
  run.Result = _isWin ? Storage::RunResult::Won : Storage::RunResult::Lost;
  // The hero of a card row is not saved with RewardsData, so card wins are listed again here with
  // their hero. Clearing first keeps a repeated call from doubling them.
  run.WonCards.clear();
  for (const RewardData& reward : run.RewardsData) {
    if (reward.IsCardReward()) run.WonCards.push_back({reward.PlayerType, reward.Value});
  }
  _dataStorageSystem.Save<Storage::GameLoopStorageData>();
}

// Meant to run once per result, since the soft currency bonus is written back and a second pass
// would raise it again.
void GameLoopSystem::SetRewards() {
  GameEndScreen& screen = *_gameEndScreen;
  auto& rows = screen.RewardElements;
  std::size_t shown = 0;
  for (RewardData& reward : RunRecord().RewardsData) {
    if (reward.Value <= 0) continue;
    // Rows left from an earlier showing are reused, and a new one is made only when they run out.
    // Values of 50, 0 and 3 fill rows 0 and 1, and shown ends at 2.
    if (shown == rows.size()) {
      rows.push_back(_gameLoopConfig.RewardElementTemplate.Instantiate(screen.RewardsContainer));
    }
    RewardElement& row = *rows[shown++];

    // The bonus goes into the record, so that what is banked is what was shown.
    if (reward.RewardType == RewardType::Soft) {
      reward.Value = _softCurrencySystem.GetUpgradedCurrencyValue(reward.Value);
    }
    if (reward.IsCardReward()) {
      const auto* hero = _playersConfig.GetPlayerConfig(reward.PlayerType);
      row.SetCardIcon(hero ? hero->HeroIconSprite : Engine::Sprite());
    } else {
      const auto* look = _gameLoopConfig.GetRewardConfig(reward.RewardType);
      row.SetIcon(look ? look->RewardIconSprite : Engine::Sprite());
    }
    row.SetValueText(reward.Value);
  }
  screen.ShowRewardElements(shown);
  _shownRewards = RunRecord().RewardsData;
}

void GameLoopSystem::GameEndGlowAnimation(Engine::Object& glowRoot) {
  const auto* animation = _gameLoopConfig.GetUIAnimationConfig<GlowRotationUIAnimationConfig>();
  if (!animation) return;
  // Both tweens start from the present pose, so it is reset first. A linear turn of 360 degrees
  // ends where it began and repeats without a jerk, while the scale swings from 1 to the target
  // and back.
  glowRoot.SetLocalRotation(0);
  glowRoot.SetLocalScale(1);
  _run.Own(Engine::TweenLocalRotationBy(glowRoot, 360, animation->RotationDuration)
               .SetEase(Engine::Ease::Linear)
               .SetLoops(Engine::Tween::Forever));
  _run.Own(Engine::TweenScale(glowRoot, animation->TargetScale, animation->ScaleDuration)
               .SetLoops(Engine::Tween::Forever, Engine::LoopType::Yoyo));
}

void GameLoopSystem::OpenNextLocation() {
  // Only a win in the newest open location opens another. With 3 as the last opened, winning 3
  // makes it 4, and winning 2 again changes nothing.
  if (!_tutorial.CompleteFull || _locationId != Progress().LastOpenedLocationId) return;
  ++Progress().LastOpenedLocationId;
  _dataStorageSystem.Save<Storage::MetaStorageData>();
}

}  // namespace Core::GameLoop

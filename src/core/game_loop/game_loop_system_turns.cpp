/*
 * Passes the turn from the player to the enemies and back, and lets the player look over the
 * field. The end of a shooting turn starts EnemyTurn, which waits for traps, moves the enemies and
 * then starts the next shooting turn with a hint if one is due. InspectLocationAsync serves both
 * the lens button and the preview of a wave.
 */
#include "core/enemies/enemy_view.h"
#include "core/game_loop/game_loop_system.h"
#include "core/game_loop/game_screen.h"
#include "core/shooting/trajectory_view.h"
#include "core/traps/base_trap_view.h"

namespace Core::GameLoop {

void GameLoopSystem::EnemyTurn() { _enemyTurn = _run.Own(EnemyTurnAsync()); }

Engine::Task GameLoopSystem::EnemyTurnAsync() {
  co_await WaitForTraps();
  _gameCameraSystem.SetDefaultOrthoSize();
  co_await _enemySystem.EnemyTurnAsync();
  if (_isGameEnded || _enemySystem.EnemiesData().empty()) co_return;  // the shop or the result comes next

  _shootingSystem.StartTurn();
  _enemySystem.PrepareEnemiesToPlayerTurn();
  ShowTurnHint();
}

// Gives at most one hint a turn. Step 4 counts as done once shown, but step 5 returns each turn
// until the lens button is pressed.
void GameLoopSystem::ShowTurnHint() {
  if (_tutorial.Complete1 && !_tutorial.Complete4) {
    const auto& dots = _shootingSystem.PrevTrajectory()->TrajectorySteps;
    _tutorialSystem.ShowTutorial(4, 1, dots[dots.size() / 2]->Transform);
    _tutorial.Complete4 = true;
  } else if (_tutorial.Complete4 && !_tutorial.Complete5) {
    _tutorialSystem.ShowTutorial(5, 1, &Screen().InspectLocationButton->Owner());
  }
}

// Looks at the flag every tenth of a second, and does not wait at all when it is already clear.
Engine::Task GameLoopSystem::WaitForTraps() {
  while (_needWaitForTrap) co_await Engine::Delay(0.1f);
}

void GameLoopSystem::GameScreenInspectLocationButtonClick() {
  Engine::Analytics::CustomEvent("UsedSkill:Lens");
  Meta::Sounds::PlayButtonFeedback(_soundsSystem);
  // Owned by _waves, so that Decide ends the camera move together with the wave. With no live
  // enemy the target is null and nothing moves.
  if (!_isGameEnded) _waves.Own(InspectLocationAsync(FurthestEnemy(), _gameLoopConfig.InspectButtonCameraMoveSpeed));
  if (!_tutorial.Complete5) {
    _tutorialSystem.HideTutorial(5, 1);
    _tutorial.Complete5 = true;
  }
}

Engine::Object* GameLoopSystem::FurthestEnemy() const {
  const Enemies::EnemyView* enemy = _enemySystem.GetFurthestLiveEnemy();
  return enemy ? &enemy->Body() : nullptr;
}

Engine::Object* GameLoopSystem::FirstStatue() const {
  for (const auto& trap : _trapSystem.Traps()) {
    if (trap && trap->TrapType == Traps::TrapType::Trap_Statue) return &trap->Owner();
  }
  return nullptr;
}

Engine::Task GameLoopSystem::InspectLocationAsync(Engine::Ref<Engine::Object> target, float moveSpeed) {
  // A second request leaves before it touches any state, so the inspection already under way is
  // the one that gives shooting back.
  if (_isInspectLocationInProcess || !target) co_return;
  _isInspectLocationInProcess = true;
  _shootingSystem.SetCanShoot(false);
  _shootingSystem.SetIsTurnPaused(true);

  co_await _gameCameraSystem.MoveToPosition(target->Position(), moveSpeed, false, true);
  co_await Engine::Delay(_gameLoopConfig.WaveStartDelayOnCameraMoveMiddle);
  co_await _gameCameraSystem.MoveToPosition(_arrowSpawner.ArrowPoint()->Position(), moveSpeed, true, true);
  co_await Engine::Delay(_gameLoopConfig.WaveStartDelayAfterCameraMove);

  _gameCameraSystem.Reset();
  // Undoes the two shooting calls made above. Until here the turn stays paused, through both
  // camera moves and both delays.
  _shootingSystem.SetCanShoot(true);
  _shootingSystem.SetIsTurnPaused(false);
  _isInspectLocationInProcess = false;
}

}  // namespace Core::GameLoop

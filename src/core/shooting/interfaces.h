#pragma once

#include "common/spawners.h"
#include "engine/assets/template.h"
#include "engine/core/event.h"

namespace Core::Shooting {

class ArrowView;
class TrajectoryView;

/// The pointer as events, each with its place on the screen. In one frame they come in this order.
class IShootingInput : public Engine::Tracked {
 public:
  Engine::Event<Engine::Vec2> OnPointerDown;
  Engine::Event<Engine::Vec2> OnPointer;
  Engine::Event<Engine::Vec2> OnPointerUp;
};

/// Makes the hero's arrows at his bow.
class IArrowSpawner : public Common::IPresetedSpawner<ArrowView> {
 public:
  virtual Engine::Object* ArrowPoint() const = 0;
  virtual void SetArrowViewTemplate(Engine::Template<ArrowView> arrowTemplate) = 0;
};

class ITrajectorySpawner : public Common::IPresetedSpawner<TrajectoryView> {};

/// The player's turn: the aim, the shot, and the wait until all has come to rest.
class IShootingSystem : public Engine::Tracked {
 public:
  Engine::Event<> OnTurnEnded;

  /// The path of the last shot, and the live one of the aim. They last for a level.
  virtual TrajectoryView* PrevTrajectory() const = 0;
  virtual TrajectoryView* Trajectory() const = 0;
  virtual bool CanShoot() const = 0;

  /// At the start and the end of each level. `Clear` may come at any moment of a shot.
  virtual void Initialize() = 0;
  virtual void Clear() = 0;
  virtual void StartTurn() = 0;

  virtual void SetCanShoot(bool value) = 0;
  virtual void SetIsTurnPaused(bool value) = 0;
  /// The time scale to return to after each shot.
  virtual void SetDefaultTimeScale(float timeScale) = 0;
};

}  // namespace Core::Shooting

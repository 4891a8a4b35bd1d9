/*
 * Declares the two factories behind the shooting interfaces, one for arrows and one for dotted
 * paths. Each must be given its point before `Spawn` can return anything, and each remembers only
 * the last object it made.
 */
#pragma once

#include "core/effects/configs.h"
#include "core/shooting/configs.h"
#include "core/shooting/interfaces.h"

namespace Core::Shooting {

class ArrowSpawner : public IArrowSpawner {
 public:
  explicit ArrowSpawner(const Effects::EffectsConfig& effectsConfig) : _effectsConfig(effectsConfig) {}

  Engine::Object* ArrowPoint() const override { return _arrowPoint; }
  void SetPoint(Engine::Object* point) override { _arrowPoint = point; }
  // Affects later spawns only; an arrow already made stays as it is.
  void SetArrowViewTemplate(Engine::Template<ArrowView> arrowTemplate) override { _arrowViewTemplate = arrowTemplate; }
  Engine::Ref<ArrowView> Spawn() override;
  void Clear() override;

 private:
  const Effects::EffectsConfig& _effectsConfig;
  Engine::Template<ArrowView> _arrowViewTemplate;
  Engine::Ref<Engine::Object> _arrowPoint;
  // Replaced by each `Spawn`, so `Clear` does not reach earlier arrows.
  Engine::Ref<ArrowView> _arrowView;
};

// Takes its template from the config, so unlike the arrow factory it needs only a point.
class TrajectorySpawner : public ITrajectorySpawner {
 public:
  explicit TrajectorySpawner(const ShootingConfig& shootingConfig) : _shootingConfig(shootingConfig) {}

  void SetPoint(Engine::Object* point) override { _arrowPoint = point; }
  Engine::Ref<TrajectoryView> Spawn() override;
  void Clear() override;

 private:
  const ShootingConfig& _shootingConfig;
  Engine::Ref<Engine::Object> _arrowPoint;
  Engine::Ref<TrajectoryView> _trajectoryView;
};

}  // namespace Core::Shooting

/*
 * Creates arrows and dotted paths at the arrow point, and destroys the latest of each on `Clear`.
 */
#include "core/shooting/spawners.h"

#include "core/shooting/arrow_view.h"
#include "core/shooting/trajectory_view.h"

namespace Core::Shooting {

Engine::Ref<ArrowView> ArrowSpawner::Spawn() {
  // Null until both the point and the template are set, so callers have to check the result.
  if (!_arrowPoint || !_arrowViewTemplate) return nullptr;
  _arrowView = _arrowViewTemplate.Instantiate(_arrowPoint, _arrowPoint->Position());
  _arrowView->SetTrail(_effectsConfig);
  // A new arrow touches nothing until its colliders are switched on.
  _arrowView->SetActiveColliders(false);
  return _arrowView;
}

void ArrowSpawner::Clear() {
  if (_arrowView) _arrowView->Owner().Destroy();
}

Engine::Ref<TrajectoryView> TrajectorySpawner::Spawn() {
  if (!_arrowPoint) return nullptr;
  _trajectoryView = _shootingConfig.TrajectoryViewTemplate.Instantiate(_arrowPoint, _arrowPoint->Position());
  return _trajectoryView;
}

void TrajectorySpawner::Clear() {
  if (_trajectoryView) _trajectoryView->Owner().Destroy();
}

}  // namespace Core::Shooting

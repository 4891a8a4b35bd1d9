/*
 * Creates traps from the rows of a wave, or one at a time, and puts them on the ground at a
 * distance from the hero. Both ways end in `SpawnTrap`, which sets up the new trap and gives it
 * the next sorting order.
 */
#include "core/traps/trap_spawner.h"

#include "core/players/player_view.h"
#include "core/terrains/ground_utils.h"
#include "core/traps/traps_set_view.h"

namespace Core::Traps {

std::vector<Engine::Ref<BaseTrapView>> TrapSpawner::MultipleSpawn(int count) {
  std::vector<Engine::Ref<BaseTrapView>> traps;
  // Each batch counts from 0 again. A single trap spawned after a batch of three gets 3.
  _order = -1;
  for (int index = 0; index < count; ++index) {
    if (index >= std::ssize(_trapWaveConfigsData)) {
      // Asked for 5 with 3 rows, it logs this once and returns the 3 it has made.
      Engine::Log::Error("Не возможно заспаунть больше ловушек, чем указано в конфиге волны");
      break;
    }
    const GameLoop::TrapWaveConfigData& row = _trapWaveConfigsData[index];
    traps.push_back(SpawnTrap(*row.TrapConfig, row.Level, row.PositionX));
  }
  return traps;
}

std::vector<Engine::Ref<BaseTrapView>> TrapSpawner::MultipleSpawn() {
  return MultipleSpawn(static_cast<int>(_trapWaveConfigsData.size()));
}

Engine::Ref<BaseTrapView> TrapSpawner::SpawnTrap(const TrapConfig& config, int level, float positionX) {
  const Players::PlayerView* hero = _playerSpawner.PlayerView();
  // Without a hero the distance is measured from the origin.
  const Engine::Vec2 point = (hero ? hero->Owner().Position() : Engine::Vec2(0)) + Engine::Vec2(positionX, 0);
  const Engine::Ref<BaseTrapView> trap = config.TrapViewTemplate.Instantiate(
      &_gameContainer.Container(), Terrains::GroundUtils::GetPositionOnGround(point));

  trap->TrapType = config.TrapType;
  trap->Level = level;
  trap->ApplySpecificConfig(config);
  // One template can hold several traps, and each part with an effect asks for its own type.
  for (BaseTrapView* part : PartsOf(*trap)) {
    if (auto* withEffect = dynamic_cast<ITrapWithEffect*>(part)) {
      withEffect->SetEffect(_effectsConfig.GetEffectTemplate(withEffect->EffectType()));
    }
  }
  trap->SetSortingOrder(++_order);
  return trap;
}

}  // namespace Core::Traps

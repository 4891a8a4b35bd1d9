#pragma once

#include <memory>
#include <vector>

#include "app/game_settings_config.h"
#include "common/scene/interfaces.h"
#include "common/screens/interfaces.h"
#include "core/buffs/interfaces.h"
#include "core/camera/interfaces.h"
#include "core/character_statuses/interfaces.h"
#include "core/damage_texts/interfaces.h"
#include "core/enemies/interfaces.h"
#include "core/game_loop/interfaces.h"
#include "core/players/interfaces.h"
#include "core/shooting/interfaces.h"
#include "core/storage/interfaces.h"
#include "core/terrains/interfaces.h"
#include "core/traps/interfaces.h"
#include "meta/currencies/interfaces.h"
#include "meta/menu_loop/interfaces.h"
#include "meta/player_info/interfaces.h"
#include "meta/settings/interfaces.h"
#include "meta/sounds/interfaces.h"
#include "meta/tutorial/interfaces.h"

namespace App {

/// Makes every service of the game scene once, hands each its collaborators, and owns them. No service ever looks
/// another up here: that is for the composer, the tests and the tools.
class GameServices {
  template <class Service, class... Collaborators>
  Service& Make(Collaborators&&... collaborators);
  Common::IScreenManager& MakeScreenManager();

  std::vector<std::shared_ptr<void>> _owned;  // above the services, which are made into it

 public:
  GameServices(const GameSettingsConfig& config, Common::IGameContainer& gameContainer);
  GameServices(const GameServices&) = delete;
  GameServices& operator=(const GameServices&) = delete;
  ~GameServices();

  // Each stands below all that it takes. Those that listen to the frame cycle are called in this order too.
  const GameSettingsConfig& Config;
  Common::IFrameCycle& FrameCycle;
  Common::IGameContainer& GameContainer;
  Common::IScreenManager& Screens;
  Common::IMainCamera& MainCamera;
  Core::Storage::IDataStorageSystem& Storage;
  Core::Storage::IAddPlayerCardSystem& PlayerCards;
  Meta::Sounds::ISoundsSystem& Sounds;
  Meta::Settings::ISettingsSystem& Settings;
  Meta::Currencies::ICurrencySystem<Meta::Currencies::SoftCurrency>& SoftCurrency;
  Meta::Currencies::ICurrencySystem<Meta::Currencies::CoreGameCurrency>& CoreGameCurrency;
  Meta::Tutorial::ITutorialSystem& Tutorial;
  Core::Buffs::IBuffSystem& Buffs;
  Core::Terrains::ITerrainSpawner& TerrainSpawner;
  Core::CharacterStatuses::ICharacterStatusSystem& Statuses;
  Core::DamageTexts::IDamageTextSystem& DamageTexts;
  Core::Shooting::IShootingInput& ShootingInput;
  Core::DamageTexts::IMultiKillCounter& MultiKillCounter;
  Core::Shooting::IArrowSpawner& ArrowSpawner;
  Core::Shooting::ITrajectorySpawner& TrajectorySpawner;
  Core::Players::IPlayerHealer& PlayerHealer;
  Core::Players::IPlayerSpawner& PlayerSpawner;
  Core::Players::IPlayerSystem& Player;
  Core::Enemies::IEnemySpawner& EnemySpawner;
  Core::Enemies::IEnemySystem& Enemies;
  Core::Traps::ITrapSpawner& TrapSpawner;
  Core::Traps::ITrapSystem& Traps;
  Core::Camera::IGameCameraSystem& Camera;
  Core::Shooting::IShootingSystem& Shooting;
  Core::GameLoop::IGameLoopSystem& GameLoop;
  Meta::PlayerInfo::IPlayerInfoSystem& PlayerInfo;
  Meta::MenuLoop::IBottomPanelAttentionSystem& Attention;
  Meta::MenuLoop::IJourneySystem& Journey;
  Meta::MenuLoop::IHeroesSystem& Heroes;
  Meta::MenuLoop::IUpgradesSystem& Upgrades;
  Meta::MenuLoop::IMenuLoopSystem& MenuLoop;
};

}  // namespace App

/*
 * Builds the game scene's services in one pass of the constructor's initializer list and tears
 * them down in reverse. Each `Make` call creates one service from references to those made before
 * it, stores it in `_owned`, and returns the reference that becomes a public member. The pass runs
 * from the screens, camera and storage through the battle's systems to the menu loop, which is
 * made last. The order of the members in the header decides the order of making, so a change to
 * what a service takes may mean moving its member there as well as here.
 */
#include "app/game_services.h"

#include "common/scene/scene_references.h"
#include "common/scene/simple_frame_cycle.h"
#include "common/screens/screen_manager.h"
#include "core/buffs/buff_system.h"
#include "core/camera/game_camera_system.h"
#include "core/character_statuses/character_status_system.h"
#include "core/damage_texts/damage_text_system.h"
#include "core/damage_texts/multi_kill_counter.h"
#include "core/enemies/enemy_spawner.h"
#include "core/enemies/enemy_system.h"
#include "core/game_loop/game_loop_system.h"
#include "core/players/player_healer.h"
#include "core/players/player_spawner.h"
#include "core/players/player_system.h"
#include "core/shooting/shooting_input.h"
#include "core/shooting/shooting_system.h"
#include "core/shooting/spawners.h"
#include "core/storage/add_player_card_system.h"
#include "core/storage/data_storage_system.h"
#include "core/terrains/terrain_spawner.h"
#include "core/traps/trap_spawner.h"
#include "core/traps/trap_system.h"
#include "meta/currencies/currency_systems.h"
#include "meta/menu_loop/bottom_panel_attention_system.h"
#include "meta/menu_loop/heroes/heroes_system.h"
#include "meta/menu_loop/journey/journey_system.h"
#include "meta/menu_loop/menu_loop_system.h"
#include "meta/menu_loop/save_repair.h"
#include "meta/menu_loop/upgrades/upgrades_system.h"
#include "meta/player_info/player_info_system.h"
#include "meta/settings/settings_system.h"
#include "meta/sounds/sounds_system.h"
#include "meta/tutorial/tutorial_system.h"

namespace App {

// Makes one service and keeps it alive as long as this object. The pointer is stored as
// `shared_ptr<void>`, which remembers how to destroy the real type, so services with no common
// base class can stand in one list. The returned reference stays good when the vector grows,
// because only the pointers move while the service stays where it was allocated. Collaborators are
// forwarded, so a service passed as an lvalue reaches the constructor as the same object and not
// as a copy.
template <class Service, class... Collaborators>
Service& GameServices::Make(Collaborators&&... collaborators) {
  const auto service = std::make_shared<Service>(std::forward<Collaborators>(collaborators)...);
  // Stored only once the service's constructor has returned, so any service that it was given is
  // already in the list, and `_owned` ends up in order of dependence. If that constructor throws,
  // nothing is added.
  _owned.push_back(service);
  return *service;
}

// Some services ask for a screen while they are being made, so the manager is bound to its canvas first.
Common::IScreenManager& GameServices::MakeScreenManager() {
  // Runs while `Screens` is being initialized, so it may use only `_owned` and the members
  // declared above `Screens`; of those it needs `Config`.
  auto& screenManager = Make<Common::ScreenManager>(*Config.ScreensConfig);
  screenManager.Initialize(Common::CanvasWithKey::GameSceneCanvasKey);
  return screenManager;
}

// Members are initialized in the order of their declaration in the class, whatever order is
// written here. A reference used before its turn is not yet bound, so a new collaborator has to be
// declared above the service that takes it. For example, `Enemies` takes `Player`, which takes
// `Buffs`, which takes `Tutorial`, so they are declared in the opposite order, `Tutorial` first.
// `SaveRepair` has no member: it is made as an argument of `MenuLoopSystem`, and so enters
// `_owned` just before it. The config pointers are dereferenced unchecked and must be set.
GameServices::GameServices(const GameSettingsConfig& config, Common::IGameContainer& gameContainer)
    : Config(config),
      FrameCycle(Common::SimpleFrameCycle::CreateInstance()),
      GameContainer(gameContainer),
      Screens(MakeScreenManager()),
      MainCamera(Make<Common::MainCamera>()),
      Storage(Make<Core::Storage::DataStorageSystem>()),
      PlayerCards(Make<Core::Storage::AddPlayerCardSystem>(Storage)),
      Sounds(Make<Meta::Sounds::SoundsSystem>(*Config.SoundsOptionsConfig)),
      Settings(Make<Meta::Settings::SettingsSystem>(Screens, Sounds, Storage)),
      SoftCurrency(Make<Meta::Currencies::SoftCurrencySystem>(Screens, Storage, Sounds, *Config.CurrenciesConfig,
                                                              *Config.UpgradesConfig)),
      CoreGameCurrency(
          Make<Meta::Currencies::CoreGameCurrencySystem>(Screens, Storage, Sounds, *Config.CurrenciesConfig)),
      Tutorial(Make<Meta::Tutorial::TutorialSystem>(Screens, Storage, MainCamera, FrameCycle, *Config.TutorialConfig)),
      // The battle.
      Buffs(Make<Core::Buffs::BuffSystem>(Screens, CoreGameCurrency, Storage, Tutorial, Sounds, *Config.BuffsConfig,
                                          *Config.EffectsConfig)),
      TerrainSpawner(Make<Core::Terrains::TerrainSpawner>(GameContainer, *Config.TerrainsConfig)),
      Statuses(Make<Core::CharacterStatuses::CharacterStatusSystem>(Sounds, *Config.CharacterStatusesConfig)),
      DamageTexts(Make<Core::DamageTexts::DamageTextSystem>(*Config.DamageTextConfig)),
      ShootingInput(Make<Core::Shooting::ShootingInput>(FrameCycle)),
      MultiKillCounter(
          Make<Core::DamageTexts::MultiKillCounter>(DamageTexts, FrameCycle, *Config.MultiKillCounterConfig)),
      ArrowSpawner(Make<Core::Shooting::ArrowSpawner>(*Config.EffectsConfig)),
      TrajectorySpawner(Make<Core::Shooting::TrajectorySpawner>(*Config.ShootingConfig)),
      PlayerHealer(Make<Core::Players::PlayerHealer>()),
      PlayerSpawner(Make<Core::Players::PlayerSpawner>(Storage, *Config.PlayersConfig)),
      Player(Make<Core::Players::PlayerSystem>(
          PlayerSpawner, DamageTexts, ArrowSpawner, Storage, Statuses, PlayerHealer, Buffs, Sounds,
          *Config.PlayersConfig, *Config.CharactersConfig, *Config.UpgradesConfig, *Config.EffectsConfig)),
      EnemySpawner(Make<Core::Enemies::EnemySpawner>(PlayerSpawner, GameContainer, *Config.EnemiesConfig)),
      Enemies(Make<Core::Enemies::EnemySystem>(EnemySpawner, DamageTexts, FrameCycle, Player, Statuses, Storage,
                                               PlayerHealer, Sounds, MultiKillCounter, *Config.EnemiesConfig,
                                               *Config.EffectsConfig, *Config.CharactersConfig,
                                               *Config.CharacterStatusesConfig, *Config.ShootingConfig)),
      TrapSpawner(Make<Core::Traps::TrapSpawner>(PlayerSpawner, GameContainer, *Config.EffectsConfig)),
      Traps(Make<Core::Traps::TrapSystem>(MainCamera, TrapSpawner, CoreGameCurrency, FrameCycle, Enemies, Sounds,
                                          Storage, Buffs, PlayerSpawner, *Config.TrapsConfig, *Config.UpgradesConfig,
                                          *Config.EffectsConfig)),
      Camera(Make<Core::Camera::GameCameraSystem>(MainCamera, Traps, Enemies, Player, FrameCycle,
                                                  *Config.GameCameraConfig)),
      Shooting(Make<Core::Shooting::ShootingSystem>(MainCamera, Camera, ShootingInput, ArrowSpawner, TrajectorySpawner,
                                                    Screens, FrameCycle, Buffs, Player, PlayerSpawner, Tutorial, Sounds,
                                                    Storage, *Config.ShootingConfig, *Config.CharactersConfig,
                                                    *Config.EffectsConfig)),
      GameLoop(Make<Core::GameLoop::GameLoopSystem>(
          ArrowSpawner, TrajectorySpawner, Shooting, TerrainSpawner, GameContainer, Screens, EnemySpawner, Enemies,
          Buffs, Camera, TrapSpawner, Traps, PlayerSpawner, Player, CoreGameCurrency, SoftCurrency, Storage, Tutorial,
          Sounds, *Config.GameLoopConfig, *Config.PlayersConfig)),
      // The menu.
      PlayerInfo(Make<Meta::PlayerInfo::PlayerInfoSystem>(Storage, Screens, *Config.PlayerInfoConfig)),
      Attention(Make<Meta::MenuLoop::BottomPanelAttentionSystem>(Screens, Storage, SoftCurrency, PlayerCards,
                                                                 *Config.UpgradesConfig, *Config.PlayersConfig,
                                                                 *Config.MenuConfig)),
      Journey(Make<Meta::MenuLoop::JourneySystem>(Screens, Storage, GameLoop, Tutorial, Sounds, *Config.GameLoopConfig,
                                                  *Config.MenuConfig, *Config.EnemiesConfig)),
      Heroes(Make<Meta::MenuLoop::HeroesSystem>(Screens, Storage, SoftCurrency, Tutorial, Sounds, PlayerCards,
                                                *Config.HeroesConfig, *Config.PlayersConfig, *Config.EffectsConfig)),
      Upgrades(Make<Meta::MenuLoop::UpgradesSystem>(Screens, Storage, SoftCurrency, Sounds, Attention,
                                                    *Config.UpgradesConfig, *Config.EffectsConfig)),
      MenuLoop(Make<Meta::MenuLoop::MenuLoopSystem>(
          Screens, GameLoop, Storage, Heroes, SoftCurrency, Upgrades, Camera, Journey, Settings, PlayerInfo, Tutorial,
          Sounds, Attention, PlayerCards,
          Make<Meta::MenuLoop::SaveRepair>(*Config.PlayersConfig, *Config.PlayerInfoConfig, *Config.UpgradesConfig,
                                           *Config.GameLoopConfig, *Config.BuffsConfig),
          *Config.MenuConfig, *Config.HeroesConfig, *Config.PlayersConfig, *Config.TutorialConfig)) {}

// Pops from the back, so the services go in the reverse of the order in which they were made: the
// menu loop first, then the `SaveRepair` that it was given, and the screen manager last. A
// service's destructor can therefore still use its collaborators. The loop is needed because the
// standard does not fix the order in which a vector destroys its elements. The config, the
// container and the frame cycle are not in `_owned`, so they are left alone.
GameServices::~GameServices() {
  while (!_owned.empty()) _owned.pop_back();  // each before those that it was given
}

}  // namespace App

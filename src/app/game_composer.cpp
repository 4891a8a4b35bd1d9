#include "app/game_composer.h"

#include <optional>

#include "common/scene/scene_references.h"
#include "common/scene/simple_frame_cycle.h"
#include "common/screens/screen_manager.h"
#include "core/buffs/buff_system.h"
#include "core/camera/game_camera_system.h"
#include "core/character_statuses/character_status_system.h"
#include "core/cheats/cheat_system.h"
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

constexpr std::string_view GameSettingsConfigPath = "Configs/GameSettingsConfig";

ENGINE_COMPONENT(GameComposer);

/// Bound to its canvas from the start, since some services ask for a screen while they are being made.
struct GameScreenManager : Common::ScreenManager {
  explicit GameScreenManager(const Common::ScreensConfig& config) : ScreenManager(config) {
    Initialize(Common::CanvasWithKey::GameSceneCanvasKey);
  }
};

/// Each service stands below all that it takes. Those that listen to the frame cycle are called in this order too.
struct GameComposer::Graph {
  Graph(const GameSettingsConfig& config, Common::IGameContainer& gameContainer)
      : Config(config), GameContainer(gameContainer) {}

  const GameSettingsConfig& Config;
  Common::IGameContainer& GameContainer;
  Common::IFrameCycle& FrameCycle = Common::SimpleFrameCycle::CreateInstance();

  // Shared by all.
  GameScreenManager Screens{*Config.ScreensConfig};
  Common::MainCamera MainCamera;
  Core::Storage::DataStorageSystem Storage;
  Core::Storage::AddPlayerCardSystem PlayerCards{Storage};
  Meta::Sounds::SoundsSystem Sounds{*Config.SoundsOptionsConfig};
  Meta::Settings::SettingsSystem Settings{Screens, Sounds, Storage};
  Meta::Currencies::SoftCurrencySystem SoftCurrency{Screens, Storage, Sounds, *Config.CurrenciesConfig,
                                                    *Config.UpgradesConfig};
  Meta::Currencies::CoreGameCurrencySystem CoreGameCurrency{Screens, Storage, Sounds, *Config.CurrenciesConfig};
  Meta::Tutorial::TutorialSystem Tutorial{Screens, Storage, MainCamera, FrameCycle, *Config.TutorialConfig};

  // The battle.
  Core::Buffs::BuffSystem Buffs{
      Screens, CoreGameCurrency, Storage, Tutorial, Sounds, *Config.BuffsConfig, *Config.EffectsConfig};
  Core::Terrains::TerrainSpawner TerrainSpawner{GameContainer, *Config.TerrainsConfig};
  Core::CharacterStatuses::CharacterStatusSystem Statuses{Sounds, *Config.CharacterStatusesConfig};
  Core::DamageTexts::DamageTextSystem DamageTexts{*Config.DamageTextConfig};
  Core::Shooting::ShootingInput ShootingInput{FrameCycle};
  Core::DamageTexts::MultiKillCounter MultiKillCounter{DamageTexts, FrameCycle, *Config.MultiKillCounterConfig};
  Core::Shooting::ArrowSpawner ArrowSpawner{*Config.EffectsConfig};
  Core::Shooting::TrajectorySpawner TrajectorySpawner{*Config.ShootingConfig};
  Core::Players::PlayerHealer PlayerHealer;
  Core::Players::PlayerSpawner PlayerSpawner{Storage, *Config.PlayersConfig};
  Core::Players::PlayerSystem Player{PlayerSpawner,
                                     DamageTexts,
                                     ArrowSpawner,
                                     Storage,
                                     Statuses,
                                     PlayerHealer,
                                     Buffs,
                                     Sounds,
                                     *Config.PlayersConfig,
                                     *Config.CharactersConfig,
                                     *Config.UpgradesConfig,
                                     *Config.EffectsConfig};
  Core::Enemies::EnemySpawner EnemySpawner{PlayerSpawner, GameContainer, *Config.EnemiesConfig};
  Core::Enemies::EnemySystem Enemies{EnemySpawner,
                                     DamageTexts,
                                     FrameCycle,
                                     Player,
                                     Statuses,
                                     Storage,
                                     PlayerHealer,
                                     Sounds,
                                     MultiKillCounter,
                                     *Config.EnemiesConfig,
                                     *Config.EffectsConfig,
                                     *Config.CharactersConfig,
                                     *Config.CharacterStatusesConfig,
                                     *Config.ShootingConfig};
  Core::Traps::TrapSpawner TrapSpawner{PlayerSpawner, GameContainer, *Config.EffectsConfig};
  Core::Traps::TrapSystem Traps{
      MainCamera,    TrapSpawner,         CoreGameCurrency,       FrameCycle,           Enemies, Sounds, Storage, Buffs,
      PlayerSpawner, *Config.TrapsConfig, *Config.UpgradesConfig, *Config.EffectsConfig};
  Core::Camera::GameCameraSystem Camera{MainCamera, Traps, Enemies, Player, FrameCycle, *Config.GameCameraConfig};
  Core::Shooting::ShootingSystem Shooting{MainCamera,
                                          Camera,
                                          ShootingInput,
                                          ArrowSpawner,
                                          TrajectorySpawner,
                                          Screens,
                                          FrameCycle,
                                          Buffs,
                                          Player,
                                          PlayerSpawner,
                                          Tutorial,
                                          Sounds,
                                          Storage,
                                          *Config.ShootingConfig,
                                          *Config.CharactersConfig,
                                          *Config.EffectsConfig};
  Core::GameLoop::GameLoopSystem GameLoop{ArrowSpawner,
                                          TrajectorySpawner,
                                          Shooting,
                                          TerrainSpawner,
                                          GameContainer,
                                          Screens,
                                          EnemySpawner,
                                          Enemies,
                                          Buffs,
                                          Camera,
                                          TrapSpawner,
                                          Traps,
                                          PlayerSpawner,
                                          Player,
                                          CoreGameCurrency,
                                          SoftCurrency,
                                          Storage,
                                          Tutorial,
                                          Sounds,
                                          *Config.GameLoopConfig,
                                          *Config.PlayersConfig};

  // The menu.
  Meta::PlayerInfo::PlayerInfoSystem PlayerInfo{Storage, Screens, *Config.PlayerInfoConfig};
  Meta::MenuLoop::BottomPanelAttentionSystem Attention{
      Screens, Storage, SoftCurrency, PlayerCards, *Config.UpgradesConfig, *Config.PlayersConfig, *Config.MenuConfig};
  Meta::MenuLoop::JourneySystem Journey{
      Screens, Storage, GameLoop, Tutorial, Sounds, *Config.GameLoopConfig, *Config.MenuConfig, *Config.EnemiesConfig};
  Meta::MenuLoop::HeroesSystem Heroes{Screens,
                                      Storage,
                                      SoftCurrency,
                                      Tutorial,
                                      Sounds,
                                      PlayerCards,
                                      *Config.HeroesConfig,
                                      *Config.PlayersConfig,
                                      *Config.EffectsConfig};
  Meta::MenuLoop::UpgradesSystem Upgrades{
      Screens, Storage, SoftCurrency, Sounds, Attention, *Config.UpgradesConfig, *Config.EffectsConfig};
  Meta::MenuLoop::SaveRepair SaveRepair{*Config.PlayersConfig, *Config.PlayerInfoConfig, *Config.UpgradesConfig,
                                        *Config.GameLoopConfig, *Config.BuffsConfig};
  Meta::MenuLoop::MenuLoopSystem MenuLoop{Screens,
                                          GameLoop,
                                          Storage,
                                          Heroes,
                                          SoftCurrency,
                                          Upgrades,
                                          Camera,
                                          Journey,
                                          Settings,
                                          PlayerInfo,
                                          Tutorial,
                                          Sounds,
                                          Attention,
                                          PlayerCards,
                                          SaveRepair,
                                          *Config.MenuConfig,
                                          *Config.HeroesConfig,
                                          *Config.PlayersConfig,
                                          *Config.TutorialConfig};

  std::optional<Core::Cheats::CheatSystem> Cheats;

  GameServices Services{Config,
                        FrameCycle,
                        GameContainer,
                        Screens,
                        MainCamera,
                        Storage,
                        PlayerCards,
                        Sounds,
                        Settings,
                        SoftCurrency,
                        CoreGameCurrency,
                        Tutorial,
                        Buffs,
                        TerrainSpawner,
                        Statuses,
                        DamageTexts,
                        ShootingInput,
                        MultiKillCounter,
                        ArrowSpawner,
                        TrajectorySpawner,
                        PlayerHealer,
                        PlayerSpawner,
                        Player,
                        EnemySpawner,
                        Enemies,
                        TrapSpawner,
                        Traps,
                        Camera,
                        Shooting,
                        GameLoop,
                        PlayerInfo,
                        Attention,
                        Journey,
                        Heroes,
                        Upgrades,
                        MenuLoop};
};

GameComposer::GameComposer() = default;
GameComposer::~GameComposer() = default;

void GameComposer::Read(Engine::AssetReader& in) { in("_gameContainer", _gameContainer); }

// Here, a broken asset fails the scene's load.
void GameComposer::OnCreate() { _settings = &Engine::LoadConfig<GameSettingsConfig>(GameSettingsConfigPath); }

void GameComposer::Start() {
  _graph = std::make_unique<Graph>(*_settings, *_gameContainer);
  Graph& game = *_graph;
  Owner().Life().Own(game.MenuLoop.InitializeAsync());
  if (!_settings->IsCheatsEnabled) return;
  game.Cheats.emplace(game.SoftCurrency, game.Storage, game.GameLoop, game.PlayerCards, *_settings->CheatsConfig);
  game.Cheats->Initialize();
}

GameServices* GameComposer::Services() const { return _graph ? &_graph->Services : nullptr; }

}  // namespace App

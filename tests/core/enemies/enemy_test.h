#pragma once

#include <gmock/gmock.h>

#include "core/damage_texts/damage_text_panel.h"
#include "core/enemies/enemy_view.h"
#include "engine/scene/scenes.h"
#include "support/battle_game.h"

namespace Testing {

/// A run in which hits are dealt and the enemies' turn is called by hand. The goblin and the orc have round numbers
/// that no balancing changes. Any error that a test does not take out of the journal fails it.
class EnemyTest : public testing::Test {
 protected:
  static constexpr int HeroHealth = 100'000;

  void Start(std::vector<EnemyRow> enemies, RunFixture fixture = {}) {
    fixture.Waves = {{.Enemies = std::move(enemies)}, {}};
    fixture.Health = fixture.Health > 0 ? fixture.Health : HeroHealth;
    _game.reset();
    _game.reset(new BattleGame(BattleGame::InRun(fixture)));
    _wave = System().EnemiesData();
    _game->Journal.clear();
  }

  void StartWithDummies(std::vector<EnemyRow> enemies, RunFixture fixture = {}) {
    for (const auto& [name, defense] : {std::pair{"goblin", 0}, std::pair{"orc", 15}}) {
      fixture.Game.Patches[std::string("configs/enemies/") + name] = fmt::format(
          R"({{"_critChance": 0, "_moveDistance": 10, "_moveSpeed": 10, "_attackDistance": 2, "_deltaAttackDistance": 0,
               "_enemyLevelConfigsData": [
                 {{"_damage": 30, "_health": 100, "_defense": {}, "_softReward": 7, "_expReward": 3}}]}})",
          defense);
    }
    Start(std::move(enemies), std::move(fixture));
  }

  void TearDown() override {
    if (!_game) return;
    EXPECT_THAT(_game->Errors(), testing::IsEmpty());
  }

  Core::Enemies::IEnemySystem& System() const { return _game->Services().Enemies; }

  // By their place in the wave, dead or alive.
  Core::Enemies::EnemyView& View(int index = 0) const { return *_wave.at(index).View; }
  Core::Characters::CharacterData& Data(int index = 0) const { return *_wave.at(index).Data; }
  float X(int index = 0) const { return View(index).Body().Position().x; }
  void Hit(const Core::Characters::HitData& hit, int index = 0) const { View(index).TakeHit(hit, {0, 0}); }

  void Finish(const Engine::Task& turn) const {
    ASSERT_TRUE(_game->WaitUntil([&] { return !turn.IsRunning(); }));
    ASSERT_FALSE(turn.IsCancelled());
    System().PrepareEnemiesToPlayerTurn();
  }
  void PlayTurn() const { Finish(System().EnemyTurnAsync()); }

  int HeroLoss() const { return _game->Hero().MaxHealth - _game->Hero().Health; }

  /// How often a sound has played, in any of its variants.
  int Heard(std::string_view sound) const {
    const std::vector<std::string> clips = _game->Reported(Engine::JournalKind::Sound);
    return static_cast<int>(std::ranges::count_if(clips, [&](const auto& clip) { return clip.starts_with(sound); }));
  }

  /// Oldest first.
  static std::vector<std::string> FloatingTexts() {
    std::vector<std::string> texts;
    for (auto* panel : Engine::Scenes::FindAll<Core::DamageTexts::DamageTextPanel>()) {
      texts.push_back(panel->Owner().GetInChildren<Engine::Text>()->GetText());
    }
    return texts;
  }

  std::unique_ptr<BattleGame> _game;
  std::vector<Core::Enemies::Enemy> _wave;
  Engine::Tracked _listener;
};

}  // namespace Testing

/*
 * Runs the sound system in a headless engine, without a game around it. Sounds are asked for by
 * key or by an altered config row, time is moved on with Wait, and the outcome is read from the
 * journal of started sounds or from the audio sources found playing in the scene.
 */
#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "meta/sounds/sounds_system.h"
#include "meta/sounds/sounds_view.h"
#include "support/headless.h"

namespace Meta::Sounds {
namespace {

using Engine::AudioSource;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The order of the fields is the order of construction: the engine must be there before the config
// is loaded, and the config before the system that takes it.
class SoundsTest : public testing::Test {
 protected:
  SoundsTest() { sounds.Initialize(); }

  static std::vector<AudioSource*> Playing() {
    std::vector<AudioSource*> sources = Engine::Scenes::FindAll<AudioSource>();
    std::erase_if(sources, [](const AudioSource* source) { return !source->IsPlaying(); });
    return sources;
  }
  std::vector<std::string> Started() const { return engine.Reported(Engine::JournalKind::Sound); }
  const SoundOptionsConfigData& Row(SoundKey key) const { return *config.GetSoundOptionsConfigData(key); }

  Testing::Headless engine;
  const SoundsOptionsConfig& config = Engine::LoadConfig<SoundsOptionsConfig>("configs/sounds_options_config");
  SoundsSystem sounds{config};
};

TEST_F(SoundsTest, EveryKeySoundsAndAKeyWithNoRowIsLogged) {
  const std::size_t keyCount = Engine::EnumNames<SoundKey>.size();
  for (std::size_t key = 0; key < keyCount; ++key) sounds.PlaySound(static_cast<SoundKey>(key));
  sounds.StopSound(SoundKey::None);

  // None is among the keys but has no row, hence one sound fewer than keys. Playing it and
  // stopping it log two errors each, four in all.
  EXPECT_THAT(Started(), SizeIs(keyCount - 1));
  const std::string miss = "Не удалось получить конфига настроек звука по ключу None";
  EXPECT_THAT(engine.Errors(), ElementsAre(miss, "Невозможно проиграть звук, т.к. не найдены настройки", miss,
                                           "Невозможно остановить звук, т.к. не найдены настройки"));
}

TEST_F(SoundsTest, ADelayedSoundWaitsAndHitsComeInVariants) {
  // A copy, so the delay changes for this test and not in the shared config.
  SoundOptionsConfigData lateHit = Row(SoundKey::TakeHit);
  lateHit.Delay = 0.5f;
  for (int hit = 0; hit < 30; ++hit) sounds.PlaySound(lateHit);

  // 0.45 seconds fall short of the delay of 0.5; the 0.1 that follow pass it.
  engine.Wait(0.45f);
  EXPECT_THAT(Started(), IsEmpty());
  engine.Wait(0.1f);
  EXPECT_THAT(Started(), SizeIs(30));
  EXPECT_THAT(Started(), testing::IsSupersetOf({"take_hit_1", "take_hit_2", "take_hit_3"}));
}

TEST_F(SoundsTest, TunesCrossFadeAndANewOneFinishesTheRunningFade) {
  sounds.PlaySound(SoundKey::MusicLobby);
  engine.Wait(2);
  ASSERT_THAT(Playing(), SizeIs(1));
  const AudioSource& first = *Playing().front();

  sounds.PlaySound(SoundKey::MusicFight);
  engine.Wait(0.5f);
  ASSERT_THAT(Playing(), SizeIs(2));
  const AudioSource& second = *Playing().back();
  EXPECT_GT(first.Volume, 0);
  EXPECT_LT(first.Volume, Row(SoundKey::MusicLobby).Volume);
  EXPECT_GT(second.Volume, 0);

  // Asked for in the middle of a fade, the tune first brings that fade to its end at once: the old
  // source to 0, the new one to full volume. Then a new fade begins back to the first source, so
  // the two take turns.
  sounds.PlaySound(SoundKey::MusicFight);
  EXPECT_EQ(first.Volume, 0);
  EXPECT_EQ(second.Volume, Row(SoundKey::MusicFight).Volume);
  engine.Wait(60);
  EXPECT_THAT(Playing(), ElementsAre(&first));
  EXPECT_EQ(first.Volume, Row(SoundKey::MusicFight).Volume);

  // This tune is no longer playing, so stopping it must leave the other alone.
  sounds.StopSound(SoundKey::MusicLobby);
  engine.Wait(2);
  EXPECT_THAT(Playing(), SizeIs(1));
  sounds.StopSound(SoundKey::MusicFight);
  engine.Wait(2);
  EXPECT_THAT(Playing(), IsEmpty());
}

TEST_F(SoundsTest, LoopsShareAPoolThatGrowsOnlyWhenAllAreBusy) {
  // A second call, after the one in the constructor, must not make a second view.
  sounds.Initialize();
  ASSERT_THAT(Engine::Scenes::FindAll<SoundsView>(), SizeIs(1));
  const auto& pool = Engine::Scenes::FindFirst<SoundsView>()->LoopedPlayers;

  // Two loops at once need two players. The second round must find both free again, so the pool
  // stays at 2 instead of growing to 4.
  for (int round = 0; round < 2; ++round) {
    sounds.PlaySound(SoundKey::EnemyMovement);
    sounds.PlaySound(SoundKey::EnemyMovement);
    engine.Wait(5);
    ASSERT_THAT(pool, SizeIs(2));
    // One stop ends one loop, the earliest in the pool, so each play needs its own stop.
    sounds.StopSound(SoundKey::EnemyMovement);
    EXPECT_THAT(Playing(), ElementsAre(pool[1].Get()));
    sounds.StopSound(SoundKey::EnemyMovement);
    EXPECT_THAT(Playing(), IsEmpty());
  }
}

TEST_F(SoundsTest, AStopBeforeALoopsDelayCallsItOff) {
  SoundOptionsConfigData lateSteps = Row(SoundKey::EnemyMovement);
  lateSteps.Delay = 0.5f;
  sounds.PlaySound(lateSteps);
  sounds.PlaySound(lateSteps);
  engine.Wait(0.2f);
  // At 0.2 seconds neither loop has begun, and this stop must cancel one of the two that are
  // waiting.
  sounds.StopSound(SoundKey::EnemyMovement);
  engine.Wait(1);
  ASSERT_THAT(Playing(), SizeIs(1));  // only the second
  sounds.StopSound(SoundKey::EnemyMovement);
  engine.Wait(1);
  EXPECT_THAT(Playing(), IsEmpty());
}

TEST_F(SoundsTest, EachMuteSwitchSilencesItsOwnSourcesEvenThoseMadeLater) {
  for (const bool mutesSound : {true, false}) {
    sounds.SetMuteSound(mutesSound);
    sounds.SetMuteMusic(!mutesSound);
    for (const SoundKey key : {SoundKey::MusicLobby, SoundKey::MusicFight}) {
      sounds.PlaySound(key);
      sounds.PlaySound(SoundKey::EnemyMovement);
    }

    EXPECT_EQ(Engine::Scenes::FindFirst<SoundsView>()->SoundsPlayer->Mute, mutesSound);
    // Nothing waits between the calls, so both tunes are still cross-fading and count beside the
    // two loops of steps.
    ASSERT_THAT(Playing(), SizeIs(testing::Ge(4)));
    for (const AudioSource* source : Playing()) {
      const bool isSteps = source->Clip == Row(SoundKey::EnemyMovement).Clip();
      // With sound muted, steps must be mute and music not; with music muted, the reverse. The
      // second round also holds sources from the first, so the switches must reach those too.
      EXPECT_EQ(source->Mute, isSteps == mutesSound);
    }
  }
}

}  // namespace
}  // namespace Meta::Sounds

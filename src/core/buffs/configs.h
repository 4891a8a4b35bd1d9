#pragma once

#include <string>
#include <vector>

#include "common/ui/ui_animation_config.h"
#include "core/buffs/buff_type_data.h"
#include "engine/assets/config.h"
#include "engine/assets/sprite.h"

namespace Core::Buffs {

/// Chooses a card's look, and nothing else.
enum class BuffRarityType { None, Common, Rare, Legendary, Epic };

/// One card of the shop. What it does is in the subclass of its kind, where shares and chances are fractions of 1.
struct BuffConfig : Engine::Config {
  Buffs::BuffTypeData BuffTypeData;
  Buffs::BuffRarityType BuffRarityType = Buffs::BuffRarityType::None;
  int Cost = 0;
  Engine::Sprite IconSprite;
  std::string Description;  // shown as written: change it along with the numbers

  // The shop's marks on its offers. They are no part of the asset.
  mutable bool IsFree = false;
  mutable bool IsEnoughCurrency = false;

  void Read(Engine::AssetReader& in) override;
};

struct MultiShotBuffConfig : BuffConfig {
  int ArrowCount = 2;  // extra volleys for each shot
  float Delay = 0.1f;  // seconds between volleys

  void Read(Engine::AssetReader& in) override;
};

struct DoubleArrowBuffConfig : BuffConfig {
  int ArrowCount = 2;          // extra arrows in each volley
  float DeltaPosition = 0.3f;  // world units between them

  void Read(Engine::AssetReader& in) override;
};

struct IceArrowBuffConfig : BuffConfig {
  int TurnsDuration = 2;
  float SlowDownPercent = 0.2f;

  void Read(Engine::AssetReader& in) override;
};

struct FireArrowBuffConfig : BuffConfig {
  int TurnsDuration = 2;
  float DamagePercent = 0.1f;  // of the arrow's damage, at each burn

  void Read(Engine::AssetReader& in) override;
};

struct StunArrowBuffConfig : BuffConfig {
  int TurnsDuration = 2;
  float ChancePercent = 0.3f;

  void Read(Engine::AssetReader& in) override;
};

struct ExplosiveArrowBuffConfig : BuffConfig {
  float Range = 10;            // the radius, in world units
  float DamagePercent = 0.1f;  // of the arrow's damage

  void Read(Engine::AssetReader& in) override;
};

struct CritDamageBuffConfig : BuffConfig {
  float DamageMultiplier = 0.2f;  // added to the hero's

  void Read(Engine::AssetReader& in) override;
};

struct CritChanceBuffConfig : BuffConfig {
  float CritChance = 0.15f;  // added to the hero's

  void Read(Engine::AssetReader& in) override;
};

struct HitThroughBuffConfig : BuffConfig {
  int HitThroughCount = 1;  // further targets that an arrow passes

  void Read(Engine::AssetReader& in) override;
};

struct HealBuffConfig : BuffConfig {
  float HealPercent = 0.4f;  // of the maximum health, once

  void Read(Engine::AssetReader& in) override;
};

struct VampireBuffConfig : BuffConfig {
  float VampirePercent = 0.4f;  // of the damage dealt

  void Read(Engine::AssetReader& in) override;
};

struct CharacterStatBuffConfig : BuffConfig {
  float IncreasePercent = 0.2f;  // of the start value of maximum health, defense or damage, once

  void Read(Engine::AssetReader& in) override;
};

struct LightningStrikeBuffConfig : BuffConfig {
  float Chance = 0.4f;
  float DamagePercent = 0.4f;  // of the damage dealt

  void Read(Engine::AssetReader& in) override;
};

struct AddTrapsBuffConfig : BuffConfig {
  int Count = 2;  // random traps, at the next wave only

  void Read(Engine::AssetReader& in) override;
};

struct KnockbackArrowBuffConfig : BuffConfig {
  float Chance = 0.4f;
  float Distance = 1;  // world units

  void Read(Engine::AssetReader& in) override;
};

struct BuffRarityConfigData {
  BuffRarityType RarityType = BuffRarityType::None;
  Engine::Sprite BackSprite, IconBackSprite, RarityBackSprite;
  std::string Name;

  void Read(Engine::AssetReader& in);
};

/// How a bought card takes the stage. Times are seconds.
struct ChooseBuffScreenBoughtUIAnimationConfig : Common::BaseUIAnimationConfig {
  static constexpr std::string_view TypeName =
      "Core.Buffs.UIAnimations.Configs.ChooseBuffScreenBoughtUIAnimationConfig";

  float FadeInDuration = 0.5f;  // in which the offers fade away
  float MoveDuration = 1;
  float ScaleDuration = 1.3f;
  float Scale = 1.3f;
  float AfterMoveDelay = 1;
  float FadeOutDuration = 0.3f;

  void Read(Engine::AssetReader& in) override;
};

/// The catalogue, and the tuning of the shop.
struct BuffsConfig : Common::ConfigWithUIAnimations {
  float FreeBuffChance = 0.1f;  // that one offer of a draw is free
  int RefreshBuffsCost = 50;
  int RefreshBuffsCostStep = 50;  // how much more each further re-draw costs
  Engine::Sprite ActiveBuyButtonSprite, InactiveBuyButtonSprite;
  Engine::Color ActiveBuyButtonTextColor = Engine::Color::Clear();
  Engine::Color InactiveBuyButtonTextColor = Engine::Color::Clear();
  std::vector<const BuffConfig*> BuffConfigs;
  std::vector<BuffRarityConfigData> RarityConfigsData;
  std::vector<const BuffConfig*> TutorialBuffs;  // each must be among `BuffConfigs` too

  void Read(Engine::AssetReader& in) override;

  const BuffConfig* GetBuffConfig(BuffTypeData buffTypeData) const;
  const BuffRarityConfigData* GetBuffRarityConfigData(BuffRarityType type) const;
};

}  // namespace Core::Buffs

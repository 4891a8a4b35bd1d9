#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace Core::DamageTexts {

enum class DamageTextType { None, Enemy, Player, Heal, Headshot, PlayerHeadshot, EnemyCrit, MultiKill };

struct DamageTextData {
  std::string Text;
  Engine::Vec2 Position{0};  // in the world: the feet of whoever it is about
  DamageTexts::DamageTextType DamageTextType = DamageTexts::DamageTextType::None;
  bool IsCrit = false;
};

/// Shows the texts that pop up over characters, drift and fade.
class IDamageTextSystem : public Engine::Tracked {
 public:
  virtual void ShowText(const DamageTextData& textData) = 0;
  /// Shows them `delay` seconds apart. The list must come from `GetFreeDamageTextsDataList`, and is taken back.
  virtual void ShowTexts(std::vector<DamageTextData>& textsData, float delay) = 0;
  virtual std::vector<DamageTextData>& GetFreeDamageTextsDataList() = 0;
  /// Removes the texts that show, and drops those still to come.
  virtual void Clear() = 0;
};

/// Counts kills that follow each other quickly, and names the series when it ends.
class IMultiKillCounter : public Engine::Tracked {
 public:
  virtual void AddKill(Engine::Vec2 killPosition) = 0;
  virtual void ResetKills() = 0;
};

}  // namespace Core::DamageTexts

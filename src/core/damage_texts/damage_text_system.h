#pragma once

#include "common/utils/rect_stack.h"
#include "common/utils/simple_pool.h"
#include "core/damage_texts/configs.h"
#include "core/damage_texts/interfaces.h"
#include "engine/tasks/scope.h"

namespace Core::DamageTexts {

/// Makes a panel for each text, which lives as long as its animation.
class DamageTextSystem : public IDamageTextSystem {
 public:
  explicit DamageTextSystem(const DamageTextConfig& damageTextConfig) : _damageTextConfig(damageTextConfig) {}

  void ShowText(const DamageTextData& textData) override;
  void ShowTexts(std::vector<DamageTextData>& textsData, float delay) override;
  std::vector<DamageTextData>& GetFreeDamageTextsDataList() override { return _damageTextsDataPool.GetFreeElement(); }
  void Clear() override { _animations.End(); }

 private:
  void MakeRoomFor(DamageTextPanel& panel);

  const DamageTextConfig& _damageTextConfig;
  Common::SimplePool<std::vector<DamageTextData>> _damageTextsDataPool;
  std::vector<Engine::Ref<DamageTextPanel>> _latestPanels;  // newest first
  Common::RectStack _stack;
  Engine::Scope _animations;  // each cleans up after itself, also when it is cut short
};

}  // namespace Core::DamageTexts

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
  /// Newest first.
  using Group = std::vector<Engine::Ref<DamageTextPanel>>;

  Engine::Ref<DamageTextPanel> Show(const DamageTextData& textData, DamageTextPanel* above);
  void MakeRoomFor(DamageTextPanel& panel, DamageTextPanel* above);

  const DamageTextConfig& _damageTextConfig;
  Common::SimplePool<std::vector<DamageTextData>> _damageTextsDataPool;
  std::vector<Group> _latestGroups;  // newest first
  Common::RectStack _stack;
  Engine::Scope _animations;  // each cleans up after itself, also when it is cut short
};

}  // namespace Core::DamageTexts

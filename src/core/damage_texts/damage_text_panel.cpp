#include "core/damage_texts/damage_text_panel.h"

namespace Core::DamageTexts {

ENGINE_COMPONENT(DamageTextPanel);

void DamageTextPanel::Read(Engine::AssetReader& in) {
  in("_damageText", _damageText);
  in("_canvasGroup", CanvasGroup);
}

}  // namespace Core::DamageTexts

/*
 * Slides a text's label up inside a panel that drifts on its own. MarkPlace must come first, since
 * the later sums start from what it measures. Raise moves the recorded place at once but only
 * books the height, which Update then works off frame by frame.
 */
#include "core/damage_texts/damage_text_panel.h"

#include <algorithm>

namespace Core::DamageTexts {
namespace {

constexpr float RiseTime = 0.05f;  // seconds in which most of the way is done
constexpr float Margin = 12;       // pixels around the letters, for their outline

}  // namespace

ENGINE_COMPONENT(DamageTextPanel);

void DamageTextPanel::Read(Engine::AssetReader& in) {
  in("_damageText", _damageText);
  in("_canvasGroup", CanvasGroup);
}

void DamageTextPanel::MarkPlace() {
  const Engine::Rect ink = _damageText->InkRect();
  const Engine::Affine toWorld = _damageText->Owner().World();
  _place = {toWorld.Point(ink.Min - Margin), toWorld.Point(ink.Max + Margin)};
  // Read while the panel has its full size: Show sets the scale to 0 soon afterwards, and Update
  // divides by this value.
  _fullScale = Owner().WorldScale().y;
  _pixel = toWorld.Y.y;
  _startY = Owner().Position().y;
}

void DamageTextPanel::SitOn(DamageTextPanel& below, float overlap) {
  _below = &below;
  _overlap = overlap;
  Raise(below.Place().Max.y + below.Drift() - overlap - (_place.Min.y + Drift()));
}

void DamageTextPanel::Raise(float height) {
  _place.Min.y += height;
  _place.Max.y += height;
  _heightToRise += height;
}

void DamageTextPanel::Update(float deltaTime) {
  if (_below) Raise(_below->Place().Max.y + _below->Drift() - _overlap - (_place.Min.y + Drift()));
  if (_heightToRise == 0) return;
  // A share of what is left, so the slide slows down: 0.01 s covers a fifth. The cap keeps a long
  // frame from overshooting.
  const float step = _heightToRise * std::min(1.0f, deltaTime / RiseTime);
  _heightToRise -= step;
  Engine::Object& label = _damageText->Owner();
  label.SetAnchoredPosition(label.AnchoredPosition() + Engine::Vec2(0, step / _fullScale));
}

}  // namespace Core::DamageTexts

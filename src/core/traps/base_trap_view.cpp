/*
 * Gives the trap views their common tools for dealing with arrows, layers, effects and their own
 * removal. A derived view calls them from its own triggers and hits. Both ways of shrinking run as
 * tweens and destroy the object only when the tween completes, so the trap still exists for that
 * time.
 */
#include "core/traps/base_trap_view.h"

#include "core/shooting/arrow_view.h"
#include "engine/tween/tween.h"

namespace Core::Traps {

void BaseTrapView::Read(Engine::AssetReader& in) {
  in.Optional("_rigidbody", Rigidbody);
  in.Optional("_renderer", _renderer);
}

void BaseTrapView::SetSortingOrder(int order) {
  if (!_renderer) {
    Engine::Log::Error("Невозможно установить очереди сортировки рисования для объекта {0}", Owner().Name());
    return;
  }
  _renderer->SortingOrder = order;
}

Shooting::ArrowView* BaseTrapView::ArrowOf(const Engine::Collider& collider) {
  // The collider may sit on a child of the arrow, so the search goes up through the parents.
  return collider.Owner().GetInParents<Shooting::ArrowView>();
}

void BaseTrapView::TryArrowHitTrough(Shooting::ArrowView& arrow) {
  if (!arrow.CanHit(*this)) return;
  arrow.Strike(*this, Owner().GetInChildren<Engine::Collider>(), Owner(), _renderer ? _renderer->SortingOrder : 0);
}

void BaseTrapView::SetLayer(std::string_view layer, std::span<const Engine::Ref<Engine::Collider>> colliders) {
  Owner().SetLayer(layer);
  for (const auto& collider : colliders) collider->Owner().SetLayer(layer);
}

void BaseTrapView::ShowEffect(const Engine::Template<>& effectTemplate) const {
  // Placed under the trap's parent, since a child would shrink and be destroyed with the trap.
  effectTemplate.Instantiate(Owner().Parent(), Owner().Position());
}

void BaseTrapView::ShrinkAndDestroy(float duration) {
  Engine::TweenScale(Owner(), 0, duration).SetEase(Engine::Ease::InBack).OnComplete([this] { Owner().Destroy(); });
}

void BaseTrapView::ShrinkIntoPictureAndDestroy(float duration) {
  Engine::Object& object = Owner();
  const float from = object.LocalScale().x;
  // The starting scale is a divisor below, so 0 must not get through.
  if (!_renderer || from <= 0) return ShrinkAndDestroy(duration);

  // The object moves in as it shrinks, so that the picture's own place stays where it is.
  const Engine::Vec2 picture = _renderer->Owner().Position(), reach = object.Position() - picture;
  // With the object at 10 and the picture at 4, the reach is 6: at half the starting scale the
  // object stands at 7, and at 0 it arrives at 4. The picture's place is taken once, before the
  // object starts to move.
  Engine::TweenScale(object, 0, duration)
      .SetEase(Engine::Ease::InBack)
      .OnUpdate(
          [&object, picture, reach, from] { object.SetPosition(picture + reach * (object.LocalScale().x / from)); })
      .OnComplete([this] { Owner().Destroy(); });
}

}  // namespace Core::Traps

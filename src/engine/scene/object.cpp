/*
 * Keeps the tree of scene objects. Each parent owns its children, and changes run down from the
 * object where they were made: activity at once, with the stage told about the components
 * afterwards, but a pose only as a mark. `World` works the pose out when it is next wanted,
 * parents first, and remembers it. So whatever changes a pose must see that the object is marked
 * as moved, or the old one would live on.
 */
#include "engine/scene/object.h"

#include <utility>

#include "engine/scene/stage.h"

namespace Engine {

void Component::SetEnabled(bool value) {
  _isEnabled = value;
  _isLive = value && _owner->IsActive();
  Stage::Get().Notify(*this);
}

void Component::DestroyComponent() { Stage::Get().Doom(*this); }

Object::Object(std::string name) : _name(std::move(name)) {}

Object::~Object() {
  Expire();
  _life.End();
  // Last to first, and each is off the list before its destructor runs, so a search from inside
  // one does not find it half destroyed.
  while (!_components.empty()) {
    const auto last = std::move(_components.back());
    _components.pop_back();
  }
  _children.clear();  // while this one is still whole
}

Ref<Object> Object::Create(std::string name, Object* parent) {
  return &Stage::Get().BringToLife(std::unique_ptr<Object>(new Object(std::move(name))), parent, std::nullopt);
}

void Object::Destroy() { Stage::Get().Doom(*this); }

void Object::SetLayer(std::string_view layer) {
  if (_layer == layer) return;
  _layer = layer;
  for (const auto& component : _components) component->OnLayerChange();
}

void Object::SetActive(bool value) {
  if (_isActiveSelf == value) return;
  _isActiveSelf = value;
  RefreshActive();
}

void Object::RefreshActive() {
  const bool wasActive = _isActive;
  // The whole subtree's flags are set before the stage hears of the first component, so nothing it
  // calls can meet a half-switched tree.
  PropagateActive();
  if (_isActive == wasActive) return;
  for (Component* component : AllComponents()) Stage::Get().Notify(*component);
}

void Object::PropagateActive() {
  const bool isActive = _isActiveSelf && !_isDying && _parent && _parent->_isActive;
  // From above, children depend on this flag alone, so if it stays as it was, nothing below can
  // change either.
  if (_isActive == isActive) return;
  _isActive = isActive;
  for (const auto& component : _components) component->_isLive = isActive && component->_isEnabled;
  for (const auto& child : _children) child->PropagateActive();
}

std::vector<Component*> Object::AllComponents() const {
  std::vector<Component*> all;
  ForEach<Component>([&all](Component& component) { all.push_back(&component); });
  return all;
}

Object* Object::Parent() const { return _parent == &Stage::Get().Root() ? nullptr : _parent; }

Object& Object::Adopt(std::unique_ptr<Object> child) {
  child->_parent = this;
  child->MarkMoved();
  return *_children.emplace_back(std::move(child));
}

std::unique_ptr<Object> Object::Detach() {
  auto& siblings = _parent->_children;
  const auto entry = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
  std::unique_ptr<Object> self = std::move(*entry);
  siblings.erase(entry);
  _parent = nullptr;
  return self;
}

void Object::SetParent(Object* parent) {
  Object& newParent = parent ? *parent : Stage::Get().Root();
  if (&newParent == _parent) return;
  for (const Object* above = &newParent; above; above = above->_parent) {
    if (above == this) Panic("an object cannot be put below itself");
  }

  // Taken while the old parent still counts, so that the object stays where it is in the world.
  const Affine local = newParent.World().Inverse() * World();
  newParent.Adopt(Detach());
  _rotation = AngleOf(local.X);
  // A mirrored pose puts its sign on y: axes (2, 0) and (0, -3) give the scale (2, -3). Any skew
  // is lost.
  _scale = {glm::length(local.X), std::copysign(glm::length(local.Y), local.Determinant())};
  // This takes off the new parent's anchor point, so it has to come after `Adopt`.
  SetLocalPosition(local.Origin);

  RefreshActive();
  for (Component* component : AllComponents()) component->OnParentChange();
}

void Object::SetAsFirstSibling() {
  SetAsLastSibling();
  auto& siblings = _parent->_children;
  std::rotate(siblings.begin(), siblings.end() - 1, siblings.end());
}

void Object::SetAsLastSibling() {
  // Held here because `Detach` clears `_parent`.
  Object& parent = *_parent;
  parent.Adopt(Detach());
}

Object* Object::Find(std::string_view name) const {
  // Level by level, so the match nearest to the top wins; the object itself is not compared.
  std::vector<const Object*> queue{this};
  for (std::size_t next = 0; next < queue.size(); ++next) {
    for (const auto& child : queue[next]->_children) {
      if (child->_name == name) return child.get();
      queue.push_back(child.get());
    }
  }
  return nullptr;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
  component->_owner = this;
  _mayPresent |= component->_presents;
  return *_components.emplace_back(std::move(component));
}

Component& Object::AddLiving(std::unique_ptr<Component> component) {
  Component& added = Attach(std::move(component));
  added._isLive = _isActive;
  added._isCreated = true;
  added.OnCreate();
  Stage::Get().Notify(added);
  return added;
}

void Object::MarkMoved() {
  // What lies below a marked object is marked too, as `World` refreshes a parent before its child.
  if (_isMoved) return;
  _isMoved = true;
  for (const auto& child : _children) child->MarkMoved();
}

Vec2 Object::AnchorPoint() const {
  if (!_frame || !_parent) return Vec2(0);
  return _parent->LocalRect().At(glm::mix(_frame->AnchorMin, _frame->AnchorMax, _frame->Pivot));
}

const Affine& Object::World() const {
  if (!_isMoved) return _world;
  _world = Affine::From(LocalPosition(), _rotation, _scale);
  if (_parent) _world = _parent->World() * _world;
  if (_frame) {
    const Vec2 parentSize = _parent ? _parent->_rect.Size() : Vec2(0);
    // Anchors 0 and 1 in a parent 200 wide with a `Size` of -20 give 180, from -90 to 90 around a
    // pivot of 0.5.
    const Vec2 size = parentSize * (_frame->AnchorMax - _frame->AnchorMin) + _frame->Size;
    _rect = {-size * _frame->Pivot, size * (1.0f - _frame->Pivot)};
  }
  _isMoved = false;
  ++_poseVersion;
  return _world;
}

unsigned Object::PoseVersion() const {
  // Brings a pending move into the count; several moves between two reads count once.
  World();
  return _poseVersion;
}

const Rect& Object::LocalRect() const {
  World();
  return _rect;
}

Vec2 Object::LocalPosition() const { return AnchorPoint() + _position; }

void Object::SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }

void Object::SetAnchoredPosition(Vec2 position) {
  if (std::exchange(_position, position) != position) MarkMoved();
}

void Object::SetLocalRotation(float degrees) {
  if (std::exchange(_rotation, degrees) != degrees) MarkMoved();
}

void Object::SetLocalScale(Vec2 scale) {
  if (std::exchange(_scale, scale) != scale) MarkMoved();
}

void Object::SetFrame(const Frame& frame) {
  if (std::exchange(_frame, frame) != frame) MarkMoved();
}

void Object::SetPosition(Vec2 position) {
  SetLocalPosition(_parent ? _parent->World().Inverse().Point(position) : position);
}

void Object::SetRight(Vec2 direction) {
  if (direction == Vec2(0)) return;
  const Vec2 local = _parent ? _parent->World().Inverse().Vector(direction) : direction;
  // A mirrored x axis points backwards: for (1, 0) with no parent the angle becomes 180, which
  // turns it to the right again.
  SetLocalRotation(AngleOf(_scale.x < 0 ? -local : local));
}

}  // namespace Engine

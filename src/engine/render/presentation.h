#pragma once

#include <optional>
#include <vector>

#include "engine/scene/object.h"

namespace Engine {

class Camera;
class Presentation;
class Renderer;

/// How an object is drawn and touched. It starts as its parent's, and each of its components has a say.
struct DrawState {
  Presentation* Out = nullptr;
  bool IsOnScreen = false;  // under a screen canvas
  bool IsInCanvas = false;
  bool IsTouchable = false;
  int Order = 0;
  Color Tint;
  Affine Nudge;  // moves the picture, but not the object: a pressed button sinks
  std::optional<Rect> Clip;
};

/// Everything that shows or can be touched right now, from back to front. It is good until the scene next changes.
class Presentation {
 public:
  struct Item {
    Component* Source;
    Renderer* Picture;          // null for what is only touched
    std::optional<Rect> Touch;  // in its object's own space
    DrawState State;
  };

  void Gather();
  const std::vector<Item>& Items() const { return _items; }

  // For `Component::Present`.
  void Show(Renderer& renderer);
  void Touch(Component& component, const Rect& area) { _items.push_back({&component, nullptr, area, {}}); }

  const Engine::Camera* Camera = nullptr;

 private:
  void Gather(const Object& object, DrawState state);

  std::vector<Item> _items;
};

}  // namespace Engine

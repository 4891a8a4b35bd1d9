#include "engine/platform/screen.h"
#include "engine/scene/object.h"

namespace Common {

/// Fits its object, once, to the part of the screen that no notch covers.
class SafeArea : public Engine::Component {
 public:
  void OnCreate() override {
    if (Owner().HasFrame()) return;
    Engine::Log::Error("Cannot apply safe area - no RectTransform found on {}", Owner().Name());
    SetEnabled(false);
    Owner().Destroy();
  }

  void Start() override {
    const Engine::Rect safeArea = Engine::Screen::SafeArea();
    Engine::Frame frame = Owner().GetFrame();
    frame.AnchorMin = safeArea.Min / Engine::Screen::Size();
    frame.AnchorMax = safeArea.Max / Engine::Screen::Size();
    Owner().SetFrame(frame);
  }
};

ENGINE_COMPONENT(SafeArea);

}  // namespace Common

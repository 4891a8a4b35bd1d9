/*
 * Makes screens from the config's templates when they are first asked for, and keeps those shown
 * on a stack whose back is the top. `Show` and `Hide` both find their screen through `Get`, so an
 * instance is switched on and off and used again. `Initialize` has to come before the first `Get`,
 * because new screens are placed under the canvas that it finds.
 */
#include "common/screens/screen_manager.h"

#include "common/scene/scene_references.h"
#include "common/utils/lookup.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"

namespace Common {

void ScreenManager::Initialize(std::string_view canvasKey) {
  const auto canvases = Engine::Scenes::FindAll<CanvasWithKey>();
  const CanvasWithKey* found = FindRowOrLog(canvases, &SceneKey::Key, canvasKey, "Не найден холст с ключом {0}");
  _canvasTransform = found ? &found->Owner() : nullptr;
}

BaseScreen* ScreenManager::Get(Kind kind) {
  for (const auto& screen : _screenInstances) {
    if (kind.Matches(screen)) return screen;
  }

  const auto* screenTemplate = FindRowIf(_screensConfig.ScreenTemplates,
                                         [&](const auto& candidate) { return kind.Matches(candidate.Prototype()); });
  if (!screenTemplate) {
    Engine::Log::Error("Не найден экран {0} в списке префабов экранов", kind.TypeName);
    return nullptr;
  }

  const Engine::Ref<BaseScreen> screen = screenTemplate->Instantiate(_canvasTransform);
  // Listed before the event is raised, so a listener that asks for this screen gets this instance
  // and does not make a second.
  _screenInstances.push_back(screen);
  screen->SetActive(false);
  OnCreateScreen.Raise(*screen);
  return screen;
}

BaseScreen* ScreenManager::Show(Kind kind, bool showAsSingle, ScreenShowType showType) {
  BaseScreen* screen = Get(kind);
  if (!screen) {
    Engine::Log::Error("Не возможно показать экран T");
    return nullptr;
  }

  // With screens 1 and 2 shown, showing 1 alone hides both and leaves just 1; showing 1 on top
  // takes it out of its old place and leaves 2, 1.
  if (showAsSingle) {
    while (!_currentScreens.empty()) HideTop();
  } else {
    // Pushed twice, a screen would stay on the stack after it was closed.
    std::erase_if(_currentScreens, [screen](const BaseScreen* shown) { return shown == screen; });
    // Keeps the order of the canvas's children in step with the stack.
    screen->Owner().SetAsLastSibling();
  }
  _currentScreens.emplace_back(screen);
  screen->SetActive(true);
  if (showType == ScreenShowType::FromZero) GrowFromZero(*screen);
  return screen;
}

void ScreenManager::Hide(Kind kind) {
  if (!Get(kind)) {
    Engine::Log::Error("Не возможно скрыть экран T, т.к. он не найден");
  } else if (!kind.Matches(GetCurrentScreen())) {
    // An empty stack ends here too, since a null current screen matches no class.
    Engine::Log::Error("Не возможно скрыть экран T, т.к. он не последний в очереди показа");
  } else {
    HideTop();
  }
}

// The stack must not be empty. The reference is copied first, because `pop_back` destroys the one
// on the stack.
void ScreenManager::HideTop() {
  const Engine::Ref<BaseScreen> screen = _currentScreens.back();
  _currentScreens.pop_back();
  screen->SetActive(false);
}

void ScreenManager::GrowFromZero(BaseScreen& screen) const {
  const auto* config = _screensConfig.GetUIAnimationConfig<ShowScreenFromZeroUIAnimationConfig>();
  // Without this config the screen simply appears at full size.
  if (!config) return;
  Engine::Object& target = screen.SafeAreaTransform ? *screen.SafeAreaTransform : screen.Owner();
  target.SetLocalScale(0);
  // `OutBack` overshoots full size a little before it settles at 1.
  Engine::TweenScale(target, 1, config->AnimationDuration).SetEase(Engine::Ease::OutBack);
}

}  // namespace Common

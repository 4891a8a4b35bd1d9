#pragma once

#include <string_view>
#include <vector>

#include "common/screens/base_screen.h"
#include "engine/core/event.h"

namespace Common {

enum class ScreenShowType { None, FromZero };

/// Makes each screen when it is first asked for, and keeps the stack of those shown. Screens live as long as the scene.
class IScreenManager : public Engine::Tracked {
 public:
  using Screens = std::vector<Engine::Ref<BaseScreen>>;

  /// Once for each screen, while it is still inactive.
  Engine::Event<BaseScreen&> OnCreateScreen;

  /// In the order of their creation.
  virtual const Screens& ScreenInstances() const = 0;
  /// Bottom first.
  virtual const Screens& ShownScreens() const = 0;

  virtual void Initialize(std::string_view canvasKey) = 0;

  /// Null, after an error, when the config has no template of it.
  template <class T>
  T* GetScreen() {
    return static_cast<T*>(Get(KindOf<T>()));
  }

  /// Null while nothing is shown.
  BaseScreen* GetCurrentScreen() const { return ShownScreens().empty() ? nullptr : ShownScreens().back().Get(); }

  /// Alone, or on top of what is shown.
  template <class T>
  T* ShowScreen(bool showAsSingle = true, ScreenShowType showType = ScreenShowType::None) {
    return static_cast<T*>(Show(KindOf<T>(), showAsSingle, showType));
  }

  /// Only the top screen can be hidden.
  template <class T>
  void HideScreen() {
    Hide(KindOf<T>());
  }

  /// Calls the method with every screen so far, and with each later one as it is made.
  template <class Owner>
  void Decorate(Owner* owner, void (Owner::*method)(BaseScreen&)) {
    OnCreateScreen.Add(owner, method);
    for (const auto& screen : Screens(ScreenInstances())) (owner->*method)(*screen);
  }

 protected:
  /// A class of screens, its subclasses included.
  struct Kind {
    std::string_view TypeName;
    bool (*Matches)(const BaseScreen*);
  };

  virtual BaseScreen* Get(Kind kind) = 0;
  virtual BaseScreen* Show(Kind kind, bool showAsSingle, ScreenShowType showType) = 0;
  virtual void Hide(Kind kind) = 0;

 private:
  template <class T>
  static Kind KindOf() {
    return {T::TypeName, [](const BaseScreen* screen) { return dynamic_cast<const T*>(screen) != nullptr; }};
  }
};

}  // namespace Common

#pragma once

#include <vector>

#include "engine/ui/button.h"

namespace Common {
class BaseScreen;
}

namespace Meta::MenuLoop {

/// `MainMenu` is the journey.
enum class MenuScreenType { None, MainMenu, Heroes, Upgrades };

/// One tab of the bottom bar.
class BottomPanelButton : public Engine::Component {
 public:
  MenuScreenType ButtonType = MenuScreenType::None;
  Engine::Ref<Engine::Object> IconImageTransform;
  Engine::Ref<Engine::Object> AttentionTransform;
  Engine::Event<MenuScreenType> OnButtonClick;

  void Read(Engine::AssetReader& in) override;
  void Start() override;

  void SetActive(bool value) { _go->SetActive(value); }
  void SetActiveText(bool value) { _textGO->SetActive(value); }
  void SetButtonImage(Engine::Sprite sprite) { _button->SetSprite(sprite); }

 private:
  Engine::Ref<Engine::Object> _go;
  Engine::Ref<Engine::Button> _button;
  Engine::Ref<Engine::Object> _textGO;
};

/// The bar of tabs. Every menu screen has a copy of its own.
class BottomPanel : public Engine::Component {
 public:
  std::vector<Engine::Ref<BottomPanelButton>> Buttons;

  void Read(Engine::AssetReader& in) override;

 private:
  Engine::Ref<Engine::Object> _panelGO;
};

/// Null unless it is a menu screen with a bar.
BottomPanel* BottomPanelOf(const Common::BaseScreen& screen);

}  // namespace Meta::MenuLoop

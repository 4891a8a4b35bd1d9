/*
 * Describes the cheat panel and its two kinds of entry, with and without a number. Each entry
 * hides its engine button and offers an event instead, so listeners subscribe to the entries and
 * never deal with parsing. The entries link to their buttons in Start, so clicks are passed on
 * only after it has run.
 */
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"

namespace Core::Cheats {

// A cheat that needs no value: the click is the whole request.
class ButtonCheatView : public Engine::Component {
 public:
  Engine::Event<> OnButtonClick;

  void Read(Engine::AssetReader& in) override;
  void Start() override;

 private:
  Engine::Ref<Engine::Button> _button;
};

/// A cheat that takes a whole number, typed beside its button.
class InputFieldCheatView : public Engine::Component {
 public:
  // Carries the number typed, and is not raised when the text is not a valid one.
  Engine::Event<int> OnButtonClick;

  void Read(Engine::AssetReader& in) override;
  void Start() override;

 private:
  void Submit();

  Engine::Ref<Engine::InputField> _inputField;
  Engine::Ref<Engine::Button> _button;
};

/// All the cheats, folded away behind one small button.
class CheatsView : public Engine::Component {
 public:
  Engine::Ref<InputFieldCheatView> AddSoftCurrencyInputField, AddPlayerLevelInputField, SetPlayerLevelInputField;
  Engine::Ref<ButtonCheatView> ClearUpgradesDataButton, ClearAllDataButton;
  Engine::Ref<InputFieldCheatView> AddHeroesCardsInputField;
  Engine::Ref<ButtonCheatView> WinButton, LoseButton;
  Engine::Ref<ButtonCheatView> DefaultTimeScaleButton1, DefaultTimeScaleButton2, DefaultTimeScaleButton3;
  Engine::Ref<ButtonCheatView> CompleteTutorial;

  void Read(Engine::AssetReader& in) override;
  void Start() override;

 private:
  Engine::Ref<Engine::Button> _switchShownCheatsPanel;
  Engine::Ref<Engine::Object> _cheatsPanelGO;
};

}  // namespace Core::Cheats

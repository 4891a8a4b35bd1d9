#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Meta::Tutorial {

/// The view of one hint. It types its text in real time, so that a slowed shot does not slow the reading.
class TypeWriter : public Engine::Component {
 public:
  Engine::Ref<Engine::Object> FadedBackTransform;
  Engine::Ref<Engine::Object> PointerRoot;
  Engine::Ref<Engine::Object> TextPanelRoot;

  Engine::Event<> OnSkipButtonClick;

  void Read(Engine::AssetReader& in) override;
  void Start() override { _transparentButtonSkipButton->OnClick.Relay(this, OnSkipButtonClick); }
  void Update(float) override;

  void ShowHint(std::string text);
  void ShowTestText() { ShowHint(_testText); }
  void SetActiveTransparentSkipButton(bool value) { _transparentButtonSkipButton->Owner().SetActive(value); }

 private:
  void TypeNextLetter();

  Engine::Ref<Engine::Text> _textComponent;
  float _typingSpeed = 0.05f;  // seconds for each letter
  std::string _testText;
  Engine::Ref<Engine::Button> _transparentButtonSkipButton;

  std::string _fullText;
  std::size_t _typedBytes = 0;
  double _nextLetterTime = 0;
};

}  // namespace Meta::Tutorial

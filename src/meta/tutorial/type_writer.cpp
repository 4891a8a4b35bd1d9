/*
 * Reveals a hint letter by letter, driven by Update against the unscaled clock. ShowHint resets
 * the progress and types the first letter at once; each later letter waits for its due time.
 */
#include "meta/tutorial/type_writer.h"

#include "engine/core/time.h"

namespace Meta::Tutorial {

ENGINE_COMPONENT(TypeWriter);

void TypeWriter::Read(Engine::AssetReader& in) {
  in("_fadedBackTransform", FadedBackTransform);
  in("textComponent", _textComponent);
  in("typingSpeed", _typingSpeed);
  in("_testText", _testText);
  in("_pointerRoot", PointerRoot);
  in("_transparentButtonSkipButton", _transparentButtonSkipButton);
  in("_textPanelRoot", TextPanelRoot);
}

void TypeWriter::ShowHint(std::string text) {
  _fullText = std::move(text);
  _typedBytes = 0;
  _nextLetterTime = Engine::Time::UnscaledNow();
  TypeNextLetter();
}

void TypeWriter::Update(float) {
  while (_typedBytes < _fullText.size() && Engine::Time::UnscaledNow() >= _nextLetterTime) TypeNextLetter();
}

void TypeWriter::TypeNextLetter() {
  // Tags take no time: they come with the letter after them.
  for (int tagDepth = 0; _typedBytes < _fullText.size();) {
    const char byte = _fullText[_typedBytes++];
    if (byte == '<') ++tagDepth;
    if (tagDepth == 0) break;
    // Depth drops only after the check above, so a closing bracket does not end the loop. With
    // "<b>Hi" the first call stops after "<b>H", four bytes.
    if (byte == '>') --tagDepth;
  }
  // The rest of a UTF-8 letter.
  while (_typedBytes < _fullText.size() && (_fullText[_typedBytes] & 0xC0) == 0x80) ++_typedBytes;

  _textComponent->SetText(_fullText.substr(0, _typedBytes));
  // Counted from the last due time, not from now, so a long frame catches up: at 0.05 a 0.2 second
  // frame owes about four letters.
  _nextLetterTime += _typingSpeed;
}

}  // namespace Meta::Tutorial

/*
 * Edits a short text and shows it through a label, with a bar at its end while focused.
 */
#include "engine/ui/input_field.h"

#include "engine/ui/ui_input.h"

namespace Engine {
namespace {

constexpr std::size_t MaxLength = 12;

}  // namespace

ENGINE_COMPONENT(InputField);

void InputField::Read(AssetReader& in) {
  in("label", _label);
  in("text", _text);
}

void InputField::Layout(float) { _label->SetText(UiInput::Get().FocusedField() == this ? _text + "|" : _text); }

void InputField::Present(DrawState& state) { state.Out->Touch(*this, Owner().LocalRect()); }

void InputField::Type(std::string_view text) {
  for (const char letter : text) {
    // A '\b' lies below ' ', so the next test never appends it; on empty text it does nothing.
    if (letter == '\b' && !_text.empty()) _text.pop_back();
    if (letter >= ' ' && letter <= '~' && _text.size() < MaxLength) _text += letter;
  }
}

}  // namespace Engine

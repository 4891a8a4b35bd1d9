#pragma once

#include <string>

#include "engine/ui/text.h"

namespace Engine {

/// One line of typed text. It takes the keyboard when it is tapped, until something else is.
class InputField : public Component {
 public:
  void Read(AssetReader& in) override;
  void Layout(float) override;
  void Present(DrawState& state) override;

  const std::string& GetText() const { return _text; }
  /// Appends what is plain ASCII in the text; a '\b' in it takes back one letter.
  void Type(std::string_view text);

 private:
  Ref<Text> _label;   // "label"
  std::string _text;  // "text"
};

}  // namespace Engine

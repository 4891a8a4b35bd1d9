#pragma once

#include "engine/scene/object.h"

namespace Common {

class BaseTopPanel;

/// The component on the root of a screen's template. A screen that can be asked for has a `TypeName` for the log.
class BaseScreen : public Engine::Component {
 public:
  // Both are optional.
  Engine::Ref<BaseTopPanel> TopPanel;
  Engine::Ref<Engine::Object> SafeAreaTransform;

  void Read(Engine::AssetReader& in) override;

  void SetActive(bool value) { Owner().SetActive(value); }
};

}  // namespace Common

#pragma once

#include "common/screens/base_screen.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Meta::MenuLoop {

/// Asks whether to go on with an interrupted run.
class ContinueGameLoopDialogScreen : public Common::BaseScreen {
 public:
  static constexpr std::string_view TypeName = "Meta.MenuLoop.UI.ContinueGameLoopDialogScreen";

  Engine::Event<> OnContinueLevelButtonClick;
  Engine::Event<> OnRejectLevelButtonClick;

  void Read(Engine::AssetReader& in) override;
  void Start() override;

  /// Takes ids, and shows them counted from 1.
  void SetLocationLevelText(int location, int level);

 private:
  Engine::Ref<Engine::Text> _locationLevelInfoText;
  Engine::Ref<Engine::Button> _continueLevelButton;
  Engine::Ref<Engine::Button> _rejectLevelButton;
};

}  // namespace Meta::MenuLoop

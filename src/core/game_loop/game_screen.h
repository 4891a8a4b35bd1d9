/*
 * Gives the game loop the parts of the wave screen that it drives. The banner and the boss alert
 * are open for it to animate, while the text is set through a method.
 */
#pragma once

#include "core/game_loop/base_game_screen.h"
#include "core/shooting/shooting_panel.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Core::GameLoop {

/// What lies over the field during a wave.
class GameScreen : public BaseGameScreen {
 public:
  static constexpr std::string_view TypeName = "Core.GameLoop.UI.GameScreen";

  Engine::Event<> OnInspectLocationButtonClick;

  Engine::Ref<Shooting::ShootingPanel> ShootingPanel;
  Engine::Ref<Engine::Object> WaveInfoPanelTransform;
  Engine::Ref<Engine::Button> InspectLocationButton;
  Engine::Ref<Engine::Object> BossWaveAlertGO;

  void Read(Engine::AssetReader& in) override;
  // Uses the button, so Read must have bound it by now. Listeners can then subscribe to the
  // screen's own event instead of the button's.
  void Start() override { InspectLocationButton->OnClick.Relay(this, OnInspectLocationButtonClick); }

  void SetWaveText(std::string text) { _waveInfoText->SetText(std::move(text)); }
  void SetInspectLocationButtonActive(bool value) { InspectLocationButton->Owner().SetActive(value); }

 private:
  Engine::Ref<Engine::Text> _waveInfoText;
};

}  // namespace Core::GameLoop

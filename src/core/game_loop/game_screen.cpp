/*
 * Binds the wave screen's parts to the keys of its asset, after the base screen has read its own.
 */
#include "core/game_loop/game_screen.h"

namespace Core::GameLoop {

ENGINE_COMPONENT(GameScreen);

void GameScreen::Read(Engine::AssetReader& in) {
  BaseGameScreen::Read(in);
  in("_shootingPanel", ShootingPanel);
  in("_waveInfoPanelTransform", WaveInfoPanelTransform);
  in("_waveInfoText", _waveInfoText);
  in("_inspectLocationButton", InspectLocationButton);
  in("_bossWaveAlertGO", BossWaveAlertGO);
}

}  // namespace Core::GameLoop

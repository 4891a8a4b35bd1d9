/*
 * Ties the settings screen to the sounds system and the saved progress. It holds only references,
 * so the three services must outlive it; the mute flags live in the progress record and the sounds
 * system, not here.
 */
#pragma once

#include "common/screens/interfaces.h"
#include "core/storage/interfaces.h"
#include "meta/settings/interfaces.h"
#include "meta/sounds/interfaces.h"

namespace Meta::Settings {

class SettingsSystem : public ISettingsSystem {
 public:
  SettingsSystem(Common::IScreenManager& screenManager, Sounds::ISoundsSystem& soundsSystem,
                 Core::Storage::IDataStorageSystem& dataStorageSystem)
      : _screenManager(screenManager), _soundsSystem(soundsSystem), _dataStorageSystem(dataStorageSystem) {}

  void Initialize() override;

 private:
  void BindSettingsButton(Common::BaseScreen& screen);
  // Runs at Initialize and again on OnClearAll.
  void ApplySavedChoice();
  void Show();
  void Hide();
  void SwitchSound();
  void SwitchMusic();
  Core::Storage::MetaStorageData& Progress() const;

  Common::IScreenManager& _screenManager;
  Sounds::ISoundsSystem& _soundsSystem;
  Core::Storage::IDataStorageSystem& _dataStorageSystem;
};

}  // namespace Meta::Settings

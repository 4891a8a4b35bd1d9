/*
 * Opens and closes the settings screen, and keeps the mute choice the same in the progress record,
 * the sounds system and the switches. Initialize readies the sounds system, applies the saved
 * choice, and only then subscribes to the screen. A switch click takes the opposite of the current
 * flag, saves it, and then applies it.
 */
#include "meta/settings/settings_system.h"

#include "common/ui/top_panel.h"
#include "meta/settings/settings_screen.h"

namespace Meta::Settings {

using Core::Storage::MetaStorageData;

void SettingsSystem::Initialize() {
  _screenManager.Decorate(this, &SettingsSystem::BindSettingsButton);

  // Comes before the first mute call, as SetMuteSound and SetMuteMusic reach into the view that
  // this creates.
  _soundsSystem.Initialize();
  ApplySavedChoice();
  // Applies the stored flags again after a clear, so that the sources and switches do not keep the
  // old choice.
  _dataStorageSystem.OnClearAll.Add(this, &SettingsSystem::ApplySavedChoice);

  auto* screen = _screenManager.GetScreen<SettingsScreen>();
  if (!screen) return;
  screen->OnCloseButtonClick.Add(this, &SettingsSystem::Hide);
  screen->SoundSwitcher->OnSwitchButtonClick.Add(this, &SettingsSystem::SwitchSound);
  screen->MusicSwitcher->OnSwitchButtonClick.Add(this, &SettingsSystem::SwitchMusic);
}

void SettingsSystem::ApplySavedChoice() {
  _soundsSystem.SetMuteSound(Progress().MuteSound);
  _soundsSystem.SetMuteMusic(Progress().MuteMusic);

  auto* screen = _screenManager.GetScreen<SettingsScreen>();
  if (!screen) return;
  screen->SetSoundSwitcherActive(Progress().MuteSound);
  screen->MusicSwitcher->SetActive(Progress().MuteMusic);
}

void SettingsSystem::BindSettingsButton(Common::BaseScreen& screen) {
  if (screen.TopPanel) screen.TopPanel->SettingsButton->OnSettingsButtonClick.Add(this, &SettingsSystem::Show);
}

void SettingsSystem::Show() {
  Sounds::PlayButtonFeedback(_soundsSystem);
  _screenManager.ShowScreen<SettingsScreen>(false);
}

void SettingsSystem::Hide() {
  Sounds::PlayButtonFeedback(_soundsSystem);
  _screenManager.HideScreen<SettingsScreen>();
}

void SettingsSystem::SwitchSound() {
  Sounds::PlayButtonFeedback(_soundsSystem);
  // The new value comes from the sounds system, not from the record: with MuteSound() false, true
  // is stored, saved and then applied.
  Progress().MuteSound = !_soundsSystem.MuteSound();
  _dataStorageSystem.Save<MetaStorageData>();
  _soundsSystem.SetMuteSound(Progress().MuteSound);
}

void SettingsSystem::SwitchMusic() {
  Sounds::PlayButtonFeedback(_soundsSystem);
  Progress().MuteMusic = !_soundsSystem.MuteMusic();
  _dataStorageSystem.Save<MetaStorageData>();
  _soundsSystem.SetMuteMusic(Progress().MuteMusic);
}

MetaStorageData& SettingsSystem::Progress() const { return _dataStorageSystem.GetStorageData<MetaStorageData>(); }

}  // namespace Meta::Settings

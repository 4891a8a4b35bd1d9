/*
 * Opens the first device that can rumble, and gives each kind of feedback its own strength and
 * length. Without a device, playing only leaves an entry in the journal.
 */
#include "engine/platform/haptics.h"

#include <SDL.h>

#include "engine/platform/host.h"
#include "engine/platform/rumble.h"

namespace Engine {

Rumble::~Rumble() {
  if (_device) SDL_HapticClose(_device);
  if (_isSubsystemOpen) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void Rumble::Open() {
  // A failed start leaves the flag unset, so a later call tries again and the destructor has
  // nothing to quit.
  if (_isSubsystemOpen || SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
  _isSubsystemOpen = true;
  for (int index = 0; index < SDL_NumHaptics() && !_device; ++index) {
    _device = SDL_HapticOpen(index);
    // A device that opens but cannot rumble is closed, and the next one is tried.
    if (!_device || SDL_HapticRumbleInit(_device) == 0) continue;
    SDL_HapticClose(_device);
    _device = nullptr;
  }
}

void Rumble::Play(float strength, unsigned milliseconds) {
  if (_device) SDL_HapticRumblePlay(_device, strength, milliseconds);
}

void Haptics::Initialize() {
  if (Host::Get().UsesDevices) Rumble::Get().Open();
}

void Haptics::Play(Kind kind) {
  Report(JournalKind::Haptic, EnumName(kind));
  switch (kind) {
    case Kind::MediumImpact: return Rumble::Get().Play(0.5f, 30);
    case Kind::Success: return Rumble::Get().Play(0.7f, 70);
    case Kind::Warning: return Rumble::Get().Play(1, 140);
  }
}

}  // namespace Engine

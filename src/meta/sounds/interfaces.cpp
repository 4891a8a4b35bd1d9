/*
 * Requests the tap sound, then a medium haptic, with no look at the mute flags.
 */
#include "meta/sounds/interfaces.h"

#include "engine/platform/haptics.h"

namespace Meta::Sounds {

void PlayButtonFeedback(ISoundsSystem& soundsSystem) {
  soundsSystem.PlaySound(SoundKey::ButtonTap);
  Engine::Haptics::Play(Engine::Haptics::Kind::MediumImpact);
}

}  // namespace Meta::Sounds

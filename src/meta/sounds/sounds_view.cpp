/*
 * Fills the view's sources from its asset, and rejects a view without a looped source, since
 * SoundsSystem models new ones on the first.
 */
#include "meta/sounds/sounds_view.h"

namespace Meta::Sounds {

ENGINE_COMPONENT(SoundsView);

void SoundsView::Read(Engine::AssetReader& in) {
  in("_soundsPlayer", SoundsPlayer);
  in.Required("_musicPlayer", MusicPlayer);
  in.Required("_ambientPlayer", AmbientPlayer);
  in("_loopedPlayers", LoopedPlayers);
  if (LoopedPlayers.empty()) in.Fail("_loopedPlayers", "the pool needs one source to copy");
}

}  // namespace Meta::Sounds

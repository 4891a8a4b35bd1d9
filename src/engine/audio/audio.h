#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/assets/asset_reader.h"
#include "engine/audio/mixer.h"
#include "engine/core/module.h"

namespace Engine {

class Speaker;

struct AudioClipAsset {
  std::string Name;
  double Seconds = 0;
  Engine::Recording Recording;  // stays empty while the game runs silent
};

/// Where the mix goes.
enum class SoundOutput {
  None,  // the game runs silent
  Card,  // the machine's sound card
  /// Whoever calls `Output()->Render`, at the pace of the game's clock. Each clip is decoded as it loads, so that the
  /// same game always sounds the same to the sample.
  Recorder,
};

/// The application's clips and where they are heard. The card is opened with the first clip, so that the first picture
/// does not wait for it.
class Audio : public Module<Audio> {
 public:
  explicit Audio(SoundOutput output);
  ~Audio();

  /// The clip that `in` names. Only the file's ends are read here; the rest is decoded in the background.
  const AudioClipAsset& LoadClip(const AssetReader& in);
  /// Null while the game runs silent.
  Mixer* Output() const;

 private:
  SoundOutput _output;
  bool _hasOpened = false;
  std::map<std::string, AudioClipAsset> _clips;
  std::unique_ptr<Speaker> _speaker;  // its threads use the clips, so it must die first
};

}  // namespace Engine

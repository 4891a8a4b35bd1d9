#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <queue>
#include <string>
#include <thread>

#include "engine/audio/mixer.h"

namespace Engine {

/// The sound card, playing what a `Mixer` renders, and a thread that decodes clips for it.
class Speaker {
 public:
  /// Null, after a line in the log, when the machine has no sound.
  static std::unique_ptr<Speaker> Open();
  /// A mixer that its owner renders, in place of the card. Its `Decode` returns only once the clip is ready.
  static std::unique_ptr<Speaker> OpenWithoutCard();
  ~Speaker();

  Mixer& Input() { return _mixer; }
  /// Returns at once. The recording must outlive the speaker; that of a damaged file is silent. A tune is kept as its
  /// file, and decoded as it plays.
  void Decode(std::string path, Recording& recording, bool isTune);

 private:
  struct Job {
    std::string Path;
    Engine::Recording* Recording;
    bool IsTune;
  };

  Speaker();
  void DecodeUntilStopped(const std::stop_token& stop);

  Mixer _mixer;
  bool _hasSdlAudio = false;
  std::uint32_t _device = 0;  // SDL's number for the card, once it is open
  std::mutex _jobsMutex;
  std::condition_variable_any _hasJobs;
  std::queue<Job> _jobs;
  std::jthread _decoder;
};

}  // namespace Engine

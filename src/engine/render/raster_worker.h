#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/render/bitmap.h"

namespace Engine {

/// Rasterises sprites on a thread of its own, and packs them there, so that no frame waits for art.
class RasterWorker {
 public:
  struct Job {
    const SpriteAsset* Sprite;
    float Density;
    PackedBitmap Result;
  };

  /// An urgent job goes before those that only warm things up.
  void Add(const SpriteAsset& sprite, float density, bool isUrgent);
  std::optional<Job> TakeFinished();

 private:
  void Work(const std::stop_token& stop);

  std::mutex _mutex;
  std::condition_variable_any _hasWork;
  std::deque<Job> _waiting, _finished;
  std::jthread _thread{[this](const std::stop_token& stop) { Work(stop); }};
};

}  // namespace Engine

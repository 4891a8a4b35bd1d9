/*
 * Two queues behind one mutex link the callers to the worker's thread: jobs wait in one, and come
 * back with their bitmap in the other.
 */
#include "engine/render/raster_worker.h"

namespace Engine {

void RasterWorker::Add(const SpriteAsset& sprite, float density, bool isUrgent) {
  const std::lock_guard lock(_mutex);
  _waiting.insert(isUrgent ? _waiting.begin() : _waiting.end(), {&sprite, density, {}});
  _hasWork.notify_one();
}

std::optional<RasterWorker::Job> RasterWorker::TakeFinished() {
  const std::lock_guard lock(_mutex);
  if (_finished.empty()) return std::nullopt;
  Job job = std::move(_finished.front());
  _finished.pop_front();
  return job;
}

void RasterWorker::Work(const std::stop_token& stop) {
  std::unique_lock lock(_mutex);
  while (_hasWork.wait(lock, stop, [this] { return !_waiting.empty(); }) && !stop.stop_requested()) {
    Job job = std::move(_waiting.front());
    _waiting.pop_front();
    // The lock is free while the art is made, so `Add` and `TakeFinished` need not wait for a
    // whole picture.
    lock.unlock();
    job.Result = PackedBitmap(Rasterize(*job.Sprite, job.Density));
    lock.lock();
    _finished.push_back(std::move(job));
  }
}

}  // namespace Engine

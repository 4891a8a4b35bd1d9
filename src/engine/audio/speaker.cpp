#include "engine/audio/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace Engine {
namespace {

constexpr int BufferFrames = 512;  // 16 ms

void RenderInto(void* mixer, Uint8* stream, int byteCount) {
  static_cast<Mixer*>(mixer)->Render({reinterpret_cast<std::int16_t*>(stream), byteCount / sizeof(std::int16_t)});
}

void DecodeFile(const std::string& path, Recording& recording) {
  const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(path.c_str()), &Mix_FreeChunk);
  if (!chunk) return;
  // A chunk is always stereo. Of a mono clip, one side is enough.
  const std::span samples(reinterpret_cast<const std::int16_t*>(chunk->abuf), chunk->alen / sizeof(std::int16_t));
  const std::size_t stride = recording.IsStereo ? 1 : 2;
  recording.Samples.resize(samples.size() / stride);
  for (std::size_t index = 0; index < recording.Samples.size(); ++index) {
    recording.Samples[index] = samples[index * stride];
  }
}

/// Tunes are written at the mixer's rate. One that is not is decoded whole, which converts it.
bool KeepFile(const std::string& path, Recording& recording) {
  try {
    std::string file = Files::ReadText(path);
    const auto stream = VorbisStream::Open(file);
    if (!stream || stream->Rate() != Mixer::Rate) return false;
    recording.OggFile = std::move(file);
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}

}  // namespace

std::unique_ptr<Speaker> Speaker::Open() {
  const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  constexpr int NoFormatChanges = 0;
  if (hasDriver && Mix_OpenAudioDevice(Mixer::Rate, AUDIO_S16SYS, 2, BufferFrames, nullptr, NoFormatChanges) == 0) {
    return std::unique_ptr<Speaker>(new Speaker());
  }
  Log::Info("No sound: {}", SDL_GetError());
  if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return nullptr;
}

Speaker::Speaker() {
  Mix_HookMusic(&RenderInto, &_mixer);
  _decoder = std::jthread([this](const std::stop_token& stop) { DecodeUntilStopped(stop); });
}

Speaker::~Speaker() {
  _decoder.request_stop();
  _decoder.join();
  Mix_HookMusic(nullptr, nullptr);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::Decode(std::string path, Recording& recording, bool isTune) {
  const std::scoped_lock lock(_jobsMutex);
  _jobs.push({std::move(path), &recording, isTune});
  _hasJobs.notify_one();
}

void Speaker::DecodeUntilStopped(const std::stop_token& stop) {
  std::vector<Recording*> decoded;
  std::unique_lock lock(_jobsMutex);
  while (_hasJobs.wait(lock, stop, [this] { return !_jobs.empty(); }) && !stop.stop_requested()) {
    const Job job = std::move(_jobs.front());
    _jobs.pop();
    lock.unlock();
    if (!job.IsTune || !KeepFile(job.Path, *job.Recording)) DecodeFile(job.Path, *job.Recording);
    decoded.push_back(job.Recording);
    lock.lock();

    // SDL_mixer holds up the card while it decodes, so a tune that started before the last clip would stutter.
    if (!_jobs.empty()) continue;
    for (Recording* recording : decoded) recording->IsReady = true;
    decoded.clear();
  }
}

}  // namespace Engine

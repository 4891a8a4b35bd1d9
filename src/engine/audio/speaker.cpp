/*
 * Connects a mixer to SDL's audio device and fills recordings from their files. With a device
 * open, `Decode` queues a job for the decoding thread; with none, it does the work before it
 * returns. Both ways go through `Load` and then mark the recording ready, which lets the mixer's
 * voices read it. The queue is shared under its mutex, while SDL calls `RenderInto` on a thread of
 * its own.
 */
#include "engine/audio/speaker.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace Engine {
namespace {

constexpr Uint16 BufferFrames = 512;  // 16 ms

// SDL counts bytes, the mixer samples: 512 stereo frames come as 2048 bytes and make 1024 samples.
void RenderInto(void* mixer, Uint8* stream, int byteCount) {
  static_cast<Mixer*>(mixer)->Render({reinterpret_cast<std::int16_t*>(stream), byteCount / sizeof(std::int16_t)});
}

/// Brings samples at another rate to the mixer's.
std::vector<std::int16_t> Converted(const std::vector<std::int16_t>& samples, int channels, int rate) {
  const auto channelCount = static_cast<Uint8>(channels);
  const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter(
      SDL_NewAudioStream(AUDIO_S16SYS, channelCount, rate, AUDIO_S16SYS, channelCount, Mixer::Rate),
      &SDL_FreeAudioStream);
  const auto bytes = static_cast<int>(samples.size() * sizeof(std::int16_t));
  // Without the flush the converter would hold back the clip's last samples, waiting for more.
  if (!converter || SDL_AudioStreamPut(converter.get(), samples.data(), bytes) != 0 ||
      SDL_AudioStreamFlush(converter.get()) != 0) {
    return {};
  }
  std::vector<std::int16_t> converted(static_cast<std::size_t>(SDL_AudioStreamAvailable(converter.get())) / 2);
  const int got = SDL_AudioStreamGet(converter.get(), converted.data(), static_cast<int>(converted.size() * 2));
  // A failed read gives -1, which becomes an empty recording.
  converted.resize(static_cast<std::size_t>(std::max(got, 0)) / 2);
  return converted;
}

/// Fills in the recording: a tune at the mixer's rate keeps its file, to be decoded as it plays; all else is decoded
/// whole, one side of it for a mono clip. Of a damaged file, what can be decoded is kept.
void Load(const std::string& path, bool isTune, Recording& recording) {
  std::string file;
  try {
    file = Files::ReadText(path);
  } catch (const std::system_error&) {
    // The recording stays empty but is still marked ready by the caller, so a voice that plays it
    // ends at once and does not wait for ever.
    return;
  }
  const auto stream = VorbisStream::Open(file);
  if (!stream) return;
  if (isTune && stream->Rate() == Mixer::Rate) {
    // The open stream reads these very bytes, so nothing may be decoded from it after the move.
    recording.OggFile = std::move(file);
    return;
  }

  const int channels = recording.IsStereo ? 2 : 1;
  // The last channel serves as the right side, as it does when a voice decodes its own stream.
  const int right = stream->Channels() - 1;
  std::vector<std::int16_t> samples;
  while (const std::int16_t* frame = stream->NextFrame(false)) {
    samples.push_back(frame[0]);
    if (channels == 2) samples.push_back(frame[right]);
  }
  recording.Samples = stream->Rate() == Mixer::Rate ? std::move(samples) : Converted(samples, channels, stream->Rate());
}

}  // namespace

std::unique_ptr<Speaker> Speaker::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Info("No sound: {}", SDL_GetError());
    return nullptr;
  }
  std::unique_ptr<Speaker> speaker(new Speaker());
  // Set before the device is opened, so that if that fails, the destructor still gives the audio
  // subsystem back.
  speaker->_hasSdlAudio = true;
  const SDL_AudioSpec wanted{.freq = Mixer::Rate,
                             .format = AUDIO_S16SYS,
                             .channels = 2,
                             .samples = BufferFrames,
                             .callback = &RenderInto,
                             .userdata = &speaker->_mixer};
  constexpr int NoFormatChanges = 0;  // SDL converts whatever the card wants
  speaker->_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, NoFormatChanges);
  if (speaker->_device == 0) {
    Log::Info("No sound: {}", SDL_GetError());
    return nullptr;
  }
  // SDL opens a device paused; the callbacks begin here.
  SDL_PauseAudioDevice(speaker->_device, 0);
  return speaker;
}

std::unique_ptr<Speaker> Speaker::OpenWithoutCard() { return std::unique_ptr<Speaker>(new Speaker()); }

// The thread is the last member, so the mutex, the condition and the queue exist before it starts
// to use them.
Speaker::Speaker() : _decoder([this](const std::stop_token& stop) { DecodeUntilStopped(stop); }) {}

// The stop request also wakes a thread that waits for jobs. A clip being decoded is finished
// first, and those still queued are dropped. The device is closed while the mixer still exists,
// because its callback renders from it.
Speaker::~Speaker() {
  _decoder.request_stop();
  _decoder.join();
  if (_device != 0) SDL_CloseAudioDevice(_device);
  if (_hasSdlAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::Decode(std::string path, Recording& recording, bool isTune) {
  if (_device == 0) {  // whoever renders the mixer is not kept waiting
    Load(path, isTune, recording);
    recording.IsReady = true;
    return;
  }
  const std::scoped_lock lock(_jobsMutex);
  _jobs.push({std::move(path), &recording, isTune});
  _hasJobs.notify_one();
}

void Speaker::DecodeUntilStopped(const std::stop_token& stop) {
  std::unique_lock lock(_jobsMutex);
  // The wait also returns true when a stop is requested with jobs left, hence the second check.
  while (_hasJobs.wait(lock, stop, [this] { return !_jobs.empty(); }) && !stop.stop_requested()) {
    const Job job = std::move(_jobs.front());
    _jobs.pop();
    // Decoding can take long, and `Decode` must be able to add jobs meanwhile.
    lock.unlock();
    Load(job.Path, job.IsTune, *job.Recording);
    // Comes after all writes to the recording: a thread that sees the flag set also sees the
    // finished samples.
    job.Recording->IsReady = true;
    lock.lock();
  }
}

}  // namespace Engine

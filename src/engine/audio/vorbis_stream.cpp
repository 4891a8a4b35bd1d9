/*
 * Decodes Ogg Vorbis bytes through vorbisfile, which reads them by callbacks as though they were a
 * file on disk. `NextFrame` hands out one frame after another from a buffer, and has `Refill`
 * decode more once that is used up. The decoder keeps the address of its `File`, which therefore
 * lives on the heap and never moves.
 */
#include "engine/audio/vorbis_stream.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cstring>

namespace Engine {

struct VorbisStream::File {
  std::string_view Bytes;
  std::size_t Position = 0;
  OggVorbis_File Decoder{};
  bool IsOpen = false;

  // After a failed opening vorbisfile has already cleaned up, so only an open decoder is cleared.
  ~File() {
    if (IsOpen) ov_clear(&Decoder);
  }

  // Behaves like `fread`: with 10 bytes left and 4096 asked for, it copies 10, and at the end it
  // returns 0. `Position` never passes the end, as `Seek` sees to, so the subtraction cannot wrap.
  static std::size_t Read(void* into, std::size_t size, std::size_t count, void* file) {
    auto& self = *static_cast<File*>(file);
    const std::size_t bytes = std::min(size * count, self.Bytes.size() - self.Position);
    std::memcpy(into, self.Bytes.data() + self.Position, bytes);
    self.Position += bytes;
    return size == 0 ? 0 : bytes / size;
  }

  static int Seek(void* file, ogg_int64_t offset, int from) {
    auto& self = *static_cast<File*>(file);
    const auto base = from == SEEK_SET   ? 0
                      : from == SEEK_CUR ? static_cast<ogg_int64_t>(self.Position)
                                         : static_cast<ogg_int64_t>(self.Bytes.size());
    // The end itself is a valid place, since vorbisfile seeks there to learn the length. A refused
    // seek leaves the position as it was.
    if (base + offset < 0 || base + offset > static_cast<ogg_int64_t>(self.Bytes.size())) return -1;
    self.Position = static_cast<std::size_t>(base + offset);
    return 0;
  }

  static long Tell(void* file) { return static_cast<long>(static_cast<File*>(file)->Position); }
};

namespace {

constexpr std::size_t ChunkSamples = 4096;  // about 64 ms of stereo at the mixer's rate
constexpr int BigEndian = std::endian::native == std::endian::big ? 1 : 0;
constexpr int SampleBytes = 2, Signed = 1;

}  // namespace

VorbisStream::VorbisStream() : _file(std::make_unique<File>()), _decoded(ChunkSamples) {}

VorbisStream::~VorbisStream() = default;

std::unique_ptr<VorbisStream> VorbisStream::Open(std::string_view file) {
  std::unique_ptr<VorbisStream> stream(new VorbisStream());
  File& source = *stream->_file;
  source.Bytes = file;
  // There is no close callback, because the bytes belong to the caller.
  const ov_callbacks callbacks{&File::Read, &File::Seek, nullptr, &File::Tell};
  if (ov_open_callbacks(&source, &source.Decoder, nullptr, 0, callbacks) != 0) return nullptr;
  source.IsOpen = true;
  const vorbis_info* info = ov_info(&source.Decoder, -1);
  if (!info || info->channels < 1) return nullptr;
  stream->_channels = info->channels;
  stream->_rate = static_cast<int>(info->rate);
  return stream;
}

// The pointer leads into the buffer and holds only until the next call, which may refill it.
const std::int16_t* VorbisStream::NextFrame(bool loops) {
  if (_next == _filled && !Refill()) {
    // Once round is enough to tell an empty file from the end of a full one.
    if (!loops || ov_raw_seek(&_file->Decoder, 0) != 0 || !Refill()) return nullptr;
  }
  const std::int16_t* frame = &_decoded[_next];
  _next += static_cast<std::size_t>(_channels);
  return frame;
}

bool VorbisStream::Refill() {
  const std::size_t frameBytes = SampleBytes * static_cast<std::size_t>(_channels);
  // Rounded down to whole frames: with 3 channels a frame takes 6 bytes, and 8192 becomes 8190.
  const int wanted = static_cast<int>(ChunkSamples * SampleBytes / frameBytes * frameBytes);
  int section = 0;
  long bytes = OV_HOLE;
  // A hole is a stretch of damaged pages that the decoder has already stepped over.
  while (bytes == OV_HOLE) {
    bytes = ov_read(&_file->Decoder, reinterpret_cast<char*>(_decoded.data()), wanted, BigEndian, SampleBytes, Signed,
                    &section);
  }
  // Zero is the end and less is an error. `_next` still equals `_filled` then, so a later call
  // tries to refill again.
  if (bytes <= 0) return false;
  // One read often gives less than was asked for, so the count comes from its result and not from
  // the buffer's size.
  _filled = static_cast<std::size_t>(bytes) / SampleBytes / static_cast<std::size_t>(_channels) *
            static_cast<std::size_t>(_channels);
  _next = 0;
  return _filled > 0;
}

}  // namespace Engine

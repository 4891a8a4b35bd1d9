#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

/// Decodes an Ogg Vorbis file that is held whole in memory, a few thousand samples at a time, so that a long tune
/// costs the size of its file and not ten times that.
class VorbisStream {
 public:
  /// Null if the bytes are not Ogg Vorbis. They must outlive the stream.
  static std::unique_ptr<VorbisStream> Open(std::string_view file);
  ~VorbisStream();
  VorbisStream(const VorbisStream&) = delete;
  VorbisStream& operator=(const VorbisStream&) = delete;

  int Channels() const { return _channels; }
  int Rate() const { return _rate; }
  /// The next frame's samples, one for each channel; null at the end, or where the file is damaged. One that loops
  /// goes on from its start with no gap.
  const std::int16_t* NextFrame(bool loops);

 private:
  struct File;

  VorbisStream();
  bool Refill();

  std::unique_ptr<File> _file;
  int _channels = 0;
  int _rate = 0;
  std::vector<std::int16_t> _decoded;
  std::size_t _filled = 0;  // samples in `_decoded`
  std::size_t _next = 0;
};

}  // namespace Engine

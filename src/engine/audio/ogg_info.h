#pragma once

#include <optional>
#include <string>

namespace Engine {

struct OggInfo {
  int Channels = 0;
  double Seconds = 0;
};

/// Reads the first and the last page of an Ogg Vorbis file, and decodes nothing. Empty for any other file.
std::optional<OggInfo> ReadOggInfo(const std::string& path);

}  // namespace Engine

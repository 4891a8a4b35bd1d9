/*
 * Works out a clip's length from the two ends of its file: the first page gives the channels and
 * the rate, the last one the number of frames so far, and frames over rate are the seconds.
 */
#include "engine/audio/ogg_info.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string_view>

namespace Engine {
namespace {

// The length is given because the mark ends in a zero, at which a plain C string would stop.
constexpr std::string_view PageMark{"OggS\0", 5};
constexpr std::string_view VorbisMark = "\1vorbis";
// A header of 27 bytes, 255 segment sizes and 255 segments of 255 bytes, so a tail this long has
// room for any last page.
constexpr std::streamoff LongestPage = 65307;

// Offsets in bytes: within the first page, and within any page.
constexpr std::size_t VorbisMarkAt = 28, ChannelsAt = 39, RateAt = 40, HeadSize = 44;
constexpr std::size_t FlagsAt = 5, FramesSoFarAt = 6, FramesSoFarSize = 8;
constexpr char LastPageFlag = 4;

// Goes from the last byte to the first: 00 7D 00 00 gives 0x7D00, or 32000.
std::uint64_t LittleEndian(std::string_view bytes) {
  std::uint64_t value = 0;
  for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) value = value << 8 | static_cast<unsigned char>(*byte);
  return value;
}

}  // namespace

std::optional<OggInfo> ReadOggInfo(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::string head(HeadSize, 0);
  if (!file.read(head.data(), HeadSize)) return std::nullopt;
  if (!head.starts_with(PageMark) || head.substr(VorbisMarkAt, VorbisMark.size()) != VorbisMark) return std::nullopt;

  const std::streamoff tailSize = std::min<std::streamoff>(file.seekg(0, std::ios::end).tellg(), LongestPage);
  std::string tail(tailSize, 0);
  file.seekg(-tailSize, std::ios::end).read(tail.data(), tailSize);
  // A match must leave 14 bytes from its start, enough for the flags and the frame count. The head
  // was read, so the file has at least 44 bytes and the subtraction cannot wrap.
  const std::size_t lastPage = tail.rfind(PageMark, tail.size() - FramesSoFarAt - FramesSoFarSize);
  const std::uint64_t rate = LittleEndian(head.substr(RateAt));
  if (lastPage == std::string::npos || rate == 0) return std::nullopt;
  if (!(tail[lastPage + FlagsAt] & LastPageFlag)) return std::nullopt;  // cut short

  const std::uint64_t frames = LittleEndian(tail.substr(lastPage + FramesSoFarAt, FramesSoFarSize));
  return OggInfo{.Channels = head[ChannelsAt], .Seconds = static_cast<double>(frames) / static_cast<double>(rate)};
}

}  // namespace Engine

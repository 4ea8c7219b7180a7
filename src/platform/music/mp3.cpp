#include "platform/music/mp3.h"

namespace platform {
namespace {

constexpr size_t kTagHeaderBytes = 10;
/// The encoder's summary lies this early in the first frame.
constexpr size_t kSummaryReach = 44;
/// Tag editors leave the summary a little out of date.
constexpr double kLeastShare = 0.98;

uint32_t BigEndian(std::string_view bytes, int bitsPerByte = 8) {
  uint32_t value = 0;
  for (const unsigned char byte : bytes) value = value << bitsPerByte | byte;
  return value;
}

std::string_view WithoutTags(std::string_view bytes) {
  while (bytes.size() >= kTagHeaderBytes && bytes.starts_with("ID3")) {
    bytes.remove_prefix(std::min(bytes.size(), kTagHeaderBytes + BigEndian(bytes.substr(6, 4), 7)));
  }
  return bytes;
}

/// 0 when the stream does not tell its size.
size_t AnnouncedBytes(std::string_view stream) {
  constexpr uint32_t kHasFrames = 1, kHasBytes = 2;
  const std::string_view start = stream.substr(0, kSummaryReach);
  const size_t summary = std::min(start.find("Xing"), start.find("Info"));
  if (summary == std::string_view::npos || stream.size() < summary + 16) return 0;
  const uint32_t flags = BigEndian(stream.substr(summary + 4, 4));
  if (!(flags & kHasBytes)) return 0;
  return BigEndian(stream.substr(summary + (flags & kHasFrames ? 12 : 8), 4));
}

}  // namespace

engine::Result<> CheckMp3(std::string_view bytes) {
  constexpr uint32_t kFrameSync = 0xffe0;
  const std::string_view stream = WithoutTags(bytes);
  if (BigEndian(stream.substr(0, 2)) < kFrameSync) return engine::Failure{"it is not an MP3 file"};
  if (static_cast<double>(bytes.size()) <
      kLeastShare * static_cast<double>(AnnouncedBytes(stream))) {
    return engine::Failure{"the file is cut off"};
  }
  return {};
}

}  // namespace platform

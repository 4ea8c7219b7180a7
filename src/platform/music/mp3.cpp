#include "platform/music/mp3.h"

#include "engine/audio/sound_tags.h"

namespace platform {
namespace {

/// The encoder's summary lies this early in the first frame.
constexpr size_t kSummaryReach = 44;
/// Tag editors leave the summary a little out of date.
constexpr double kLeastShare = 0.98;

uint32_t BigEndian(std::string_view bytes) {
  uint32_t value = 0;
  for (const unsigned char byte : bytes) value = value << 8 | byte;
  return value;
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
  const std::string_view stream = engine::WithoutLeadingTags(bytes);
  if (BigEndian(stream.substr(0, 2)) < kFrameSync) return engine::Failure{"it is not an MP3 file"};
  if (static_cast<double>(bytes.size()) <
      kLeastShare * static_cast<double>(AnnouncedBytes(stream))) {
    return engine::Failure{"the file is cut off"};
  }
  return {};
}

}  // namespace platform

#pragma once

#include <theora/theoradec.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/owned.h"
#include "engine/render/bitmap.h"

namespace engine {

/// Reads the frames of a 4:2:0 Theora video, one after another.
class VideoDecoder {
 public:
  /// Null when the bytes are no such video.
  static std::unique_ptr<VideoDecoder> Open(std::string_view bytes);

  VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  ~VideoDecoder();

  int Width() const { return static_cast<int>(info_.pic_width); }
  int Height() const { return static_cast<int>(info_.pic_height); }
  float FrameRate() const;

  void Rewind();
  /// False past the last frame.
  bool NextFrame();
  /// Writes the current frame into a bitmap of the video's size.
  void Paint(Bitmap& into) const;

 private:
  ogg_packet Packet(size_t index);

  std::vector<std::string> packets_;
  size_t firstFrame_ = 0;
  size_t next_ = 0;
  th_info info_{};
  th_setup_info* setup_ = nullptr;
  Owned<th_dec_ctx, th_decode_free> context_;
};

}  // namespace engine

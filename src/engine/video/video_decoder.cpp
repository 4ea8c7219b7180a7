/*
 * Decodes a Theora video held in memory as Ogg. Open splits the bytes into packets, feeds the
 * headers to the decoder and keeps the index of the first frame's packet; NextFrame then decodes
 * one packet at a time and Paint converts the latest picture to RGBA. Rewind makes a new decoding
 * context from the stored headers, so the setup data is kept until destruction.
 */
#include "engine/video/video_decoder.h"

#include <algorithm>

namespace engine {
namespace {

constexpr uint32_t kLargestSide = 4096;

/// The packets of the file's first stream.
std::vector<std::string> ReadPackets(std::string_view bytes) {
  ogg_sync_state sync;
  ogg_sync_init(&sync);
  if (char* buffer = ogg_sync_buffer(&sync, std::ssize(bytes))) {
    std::ranges::copy(bytes, buffer);
    ogg_sync_wrote(&sync, std::ssize(bytes));
  }

  std::vector<std::string> packets;
  ogg_page page;
  if (ogg_sync_pageout(&sync, &page) == 1) {
    ogg_stream_state stream;
    ogg_stream_init(&stream, ogg_page_serialno(&page));
    do {
      // Pages with another serial number are refused by this call, which keeps other streams out
      // of the list.
      ogg_stream_pagein(&stream, &page);
      for (ogg_packet packet; ogg_stream_packetout(&stream, &packet) == 1;) {
        // Copied, because libogg may reuse the packet's memory on the next call.
        packets.emplace_back(reinterpret_cast<const char*>(packet.packet), packet.bytes);
      }
    } while (ogg_sync_pageout(&sync, &page) == 1);
    ogg_stream_clear(&stream);
  }
  ogg_sync_clear(&sync);
  return packets;
}

/// BT.601, studio range.
uint32_t ToRgba(int y, int cb, int cr) {
  // Fixed point with 8 fractional bits; 128 rounds to nearest. With neutral chroma, y = 16 gives
  // 128 >> 8 = 0, and y = 235 gives 65390 >> 8 = 255.
  const auto channel = [luma = 298 * (y - 16) + 128](int chroma) {
    return static_cast<uint32_t>(std::clamp((luma + chroma) >> 8, 0, 255));
  };
  cb -= 128;
  cr -= 128;
  return channel(409 * cr) | channel(-100 * cb - 208 * cr) << 8 | channel(516 * cb) << 16 |
         0xff000000;
}

}  // namespace

VideoDecoder::VideoDecoder() { th_info_init(&info_); }

VideoDecoder::~VideoDecoder() {
  th_setup_free(setup_);
  th_info_clear(&info_);
}

std::unique_ptr<VideoDecoder> VideoDecoder::Open(std::string_view bytes) {
  auto decoder = std::make_unique<VideoDecoder>();
  decoder->packets_ = ReadPackets(bytes);
  th_info& info = decoder->info_;
  th_comment comment;
  th_comment_init(&comment);
  int status = -1;
  for (size_t& index = decoder->firstFrame_; index < decoder->packets_.size(); ++index) {
    ogg_packet packet = decoder->Packet(index);
    status = th_decode_headerin(&info, &comment, &decoder->setup_, &packet);
    // Positive means a header was read, zero that this packet is the first frame, negative an
    // error. Breaking before the increment leaves `firstFrame_` on that frame.
    if (status <= 0) break;
  }
  th_comment_clear(&comment);

  // Paint halves the chroma coordinates, which holds for 4:2:0 alone, and FrameRate divides by the
  // denominator.
  const bool usable = status == 0 && info.pixel_fmt == TH_PF_420 && info.fps_denominator > 0 &&
                      std::min(info.pic_width, info.pic_height) > 0 &&
                      std::max(info.frame_width, info.frame_height) <= kLargestSide;
  if (usable) decoder->Rewind();
  return decoder->context_ ? std::move(decoder) : nullptr;
}

ogg_packet VideoDecoder::Packet(size_t index) {
  return {.packet = reinterpret_cast<unsigned char*>(packets_[index].data()),
          .bytes = std::ssize(packets_[index]),
          .b_o_s = index == 0,
          .granulepos = -1};
}

float VideoDecoder::FrameRate() const {
  return std::min(static_cast<float>(info_.fps_numerator) / info_.fps_denominator, 120.f);
}

void VideoDecoder::Rewind() {
  context_.reset(th_decode_alloc(&info_, setup_));
  next_ = firstFrame_;
}

bool VideoDecoder::NextFrame() {
  if (next_ >= packets_.size()) return false;
  const ogg_packet packet = Packet(next_++);
  // A repeated frame returns a positive code and counts as success.
  return th_decode_packetin(context_.get(), &packet, nullptr) >= 0;
}

void VideoDecoder::Paint(Bitmap& into) const {
  th_ycbcr_buffer planes;
  if (th_decode_ycbcr_out(context_.get(), planes) != 0) return;
  // The picture may start inside the larger coded frame, so rows and columns are offset by its
  // corner.
  const int left = static_cast<int>(info_.pic_x), top = static_cast<int>(info_.pic_y);
  for (int y = 0; y < into.height; ++y) {
    const auto row = [&](int plane, int shift) {
      return planes[plane].data + static_cast<ptrdiff_t>((top + y) >> shift) * planes[plane].stride;
    };
    const unsigned char *luma = row(0, 0), *cb = row(1, 1), *cr = row(2, 1);
    uint32_t* pixel = into.Row(y);
    for (int x = left; x < left + into.width; ++x) *pixel++ = ToRgba(luma[x], cb[x / 2], cr[x / 2]);
  }
}

}  // namespace engine

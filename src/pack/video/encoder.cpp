/*
 * Renders a film frame by frame and returns it as the bytes of an Ogg Theora file held in memory.
 * Encode writes the stream headers first, then for each frame draws on the canvas, converts its
 * pixels to Y'CbCr planes and feeds them to the encoder, whose packets go into the Ogg stream. One
 * canvas serves all frames and isn't cleared between them, so a film's draw function has to cover
 * the whole picture.
 */
#include "pack/video/encoder.h"

#include <theora/theoraenc.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace pack {
namespace {

constexpr int kQuality = 56;  // Of 63: anything less bands the dark gradients.

class OggWriter {
 public:
  OggWriter() { ogg_stream_init(&stream_, 1); }
  OggWriter(const OggWriter&) = delete;
  ~OggWriter() { ogg_stream_clear(&stream_); }

  void WritePage(ogg_packet& packet) {
    ogg_stream_packetin(&stream_, &packet);
    // Flushing gives every packet pages of its own, as the first header needs. A long packet takes
    // several, hence the loop.
    for (ogg_page page; ogg_stream_flush(&stream_, &page) != 0;) {
      bytes.append(page.header, page.header + page.header_len);
      bytes.append(page.body, page.body + page.body_len);
    }
  }

  std::string bytes;

 private:
  ogg_stream_state stream_;
};

/// A frame as Theora takes it: studio-range Y'CbCr, with the colour at half size.
class Planes {
 public:
  Planes(int width, int height) {
    for (int i = 0; i < 3; ++i) {
      const int shift = i > 0;
      samples_[i].resize(size_t(width >> shift) * (height >> shift));
      buffer[i] = {width >> shift, height >> shift, width >> shift, samples_[i].data()};
    }
  }

  void Fill(std::span<const uint32_t> pixels, int width, int height) {
    for (int y = 0; y < height; y += 2) {
      for (int x = 0; x < width; x += 2) {
        int blue = 0, red = 0;
        for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
          const uint32_t pixel = pixels[(y + dy) * width + x + dx];
          const int r = pixel >> 16 & 0xff, g = pixel >> 8 & 0xff, b = pixel & 0xff;
          // White gives 16 + (56228 >> 8) = 235 and black 16, the ends of the studio range.
          At(0, x + dx, y + dy) = 16 + ((66 * r + 129 * g + 25 * b + 128) >> 8);
          blue += -38 * r - 74 * g + 112 * b;
          red += 112 * r - 94 * g - 18 * b;
        }
        // The sum covers four pixels, so the shift is 8 + 2 bits and 512 rounds it. Pure blue
        // gives 128 + 112 = 240, and any grey 128.
        At(1, x / 2, y / 2) = 128 + ((blue + 512) >> 10);
        At(2, x / 2, y / 2) = 128 + ((red + 512) >> 10);
      }
    }
  }

  th_ycbcr_buffer buffer;

 private:
  unsigned char& At(int plane, int x, int y) {
    return samples_[plane][y * buffer[plane].stride + x];
  }

  std::array<std::vector<unsigned char>, 3> samples_;
};

th_info Describe(const Film& film) {
  th_info info;
  th_info_init(&info);
  info.pic_width = film.width;
  info.pic_height = film.height;
  // Theora codes blocks of 16 pixels: a width of 540 becomes 544, and Fill leaves the four extra
  // columns at zero.
  info.frame_width = (film.width + 15) / 16 * 16;
  info.frame_height = (film.height + 15) / 16 * 16;
  info.fps_numerator = film.framesPerSecond;
  info.fps_denominator = 1;
  info.pixel_fmt = TH_PF_420;
  info.quality = kQuality;
  return info;
}

}  // namespace

Result<std::string> Encode(const Film& film) {
  const th_info info = Describe(film);
  const std::unique_ptr<th_enc_ctx, decltype(&th_encode_free)> encoder(th_encode_alloc(&info),
                                                                       th_encode_free);
  const Failure failure{fmt::format("cannot encode the video {}", film.name)};
  if (!encoder) return failure;

  OggWriter ogg;
  ogg_packet packet;
  th_comment noComments{};
  while (th_encode_flushheader(encoder.get(), &noComments, &packet) > 0) ogg.WritePage(packet);

  Canvas canvas(film.width, film.height);
  Planes planes(info.frame_width, info.frame_height);
  // 2.88 s at 50 frames a second make 144 frames. Rounding keeps a product just under a whole
  // number from losing one.
  const long frames = std::lround(film.seconds * film.framesPerSecond);
  for (long frame = 0; frame < frames; ++frame) {
    film.draw(canvas, double(frame) / film.framesPerSecond);
    planes.Fill(canvas.Pixels(), film.width, film.height);
    if (th_encode_ycbcr_in(encoder.get(), planes.buffer) != 0) return failure;
    // The flag on the last frame marks the end of the stream.
    while (th_encode_packetout(encoder.get(), frame + 1 == frames, &packet) > 0) {
      ogg.WritePage(packet);
    }
  }
  return ogg.bytes;
}

}  // namespace pack

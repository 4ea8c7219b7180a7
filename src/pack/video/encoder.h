#pragma once

#include "pack/common.h"
#include "pack/video/canvas.h"

namespace pack {

struct Film {
  std::string_view name;
  int width;  ///< Even, as is `height`.
  int height;
  int framesPerSecond;
  double seconds;
  void (*draw)(Canvas& canvas, double time);
};

/// An Ogg Theora file, 4:2:0 and without sound.
Result<std::string> Encode(const Film& film);

}  // namespace pack

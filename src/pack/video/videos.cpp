#include "pack/video/videos.h"

#include "pack/video/encoder.h"
#include "pack/video/scenes.h"

namespace pack {
namespace {

// The videos have no source but the code: raise the number when a scene changes.
constexpr std::string_view kRecipe = "video 1";

// The guides are played at 0.6 of their speed, which leaves 30 frames a second.
constexpr Film kFilms[] = {
    {"guide_line", 560, 960, 50, kGuideSeconds, DrawLineGuide},
    {"guide_snake", 560, 960, 50, kGuideSeconds, DrawSnakeGuide},
    {"house_ad", 540, 960, 30, kAdSeconds, DrawHouseAd},
};

}  // namespace

void AddVideos(Build& build) {
  for (const Film& film : kFilms) {
    const std::string digest = Digest({kRecipe, film.name});
    build.Add(fmt::format("data/videos/{}.ogv", film.name), digest,
              build.Cached(digest, [&film] { return Encode(film); }));
  }
}

}  // namespace pack

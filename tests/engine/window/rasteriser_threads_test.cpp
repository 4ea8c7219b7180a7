/*
 * Checks how many rasteriser threads a screen size and core count give, and that the choice is
 * passed on through LP_NUM_THREADS without replacing a value already set.
 */
#include "engine/window/rasteriser_threads.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace engine {
namespace {

TEST(RasteriserThreads, OneForEach540By960OfTheScreenAndNoMoreThanTheCores) {
  // Areas round up: 954 × 1696 is 3.12 times 540 × 960, so 4. The cores cap that, and no pixels or
  // no cores still give 1.
  const struct {
    glm::ivec2 pixels;
    int cores;
    int threads;
  } cases[] = {
      {{540, 960}, 16, 1},  {{541, 960}, 16, 2},   {{607, 1080}, 16, 2}, {{954, 1696}, 16, 4},
      {{1215, 2160}, 4, 4}, {{1215, 2160}, 16, 6}, {{0, 0}, 16, 1},      {{954, 1696}, 0, 1},
  };
  for (const auto& [pixels, cores, threads] : cases) {
    EXPECT_EQ(RasteriserThreadsFor(pixels, cores), threads)
        << pixels.x << "×" << pixels.y << " on " << cores;
  }
}

TEST(RasteriserThreads, ThePlayersOwnChoiceStands) {
  setenv("LP_NUM_THREADS", "7", 1);
  ChooseRasteriserThreads();
  EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "7");
  unsetenv("LP_NUM_THREADS");
  ChooseRasteriserThreads();
  ASSERT_NE(std::getenv("LP_NUM_THREADS"), nullptr);
  EXPECT_GE(std::atoi(std::getenv("LP_NUM_THREADS")), 1);
  unsetenv("LP_NUM_THREADS");
}

}  // namespace
}  // namespace engine

#include "engine/window/gl_backend.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Deferred replays need no context until they are made, and these never are.
TEST(GlBackendDeathTest, AFrameMustBeReplayedBeforeTheFrameAfterTheNextIsRendered) {
  GlBackend backend({.deferReplay = true});
  DrawList list;
  list.Reset(kBlack);
  const auto render = [&] { backend.Render(list, {0, 0}, {16, 16}, {16, 16}); };
  render();
  render();
  // Its plan would go where the first frame's, still waiting, is.
  EXPECT_DEBUG_DEATH(render(), "replayed");
}

}  // namespace
}  // namespace engine

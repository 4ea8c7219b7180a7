#include "engine/window/gl_renderer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Kept calls need no context until they are made, and these never are.
TEST(GlRendererDeathTest, AFramesCallsMustBeMadeBeforeTheFrameAfterTheNextIsRendered) {
  GlRenderer renderer({.deferCalls = true});
  DrawList list;
  list.Reset(kBlack);
  const auto render = [&] { renderer.Render(list, {0, 0}, {16, 16}, {16, 16}); };
  render();
  render();
  // Its vertices would go where the first frame's, still waiting, are.
  EXPECT_DEBUG_DEATH(render(), "made");
}

}  // namespace
}  // namespace engine

#include "engine/render/texture_cache.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void Fill(Texture& texture, int top, int bottom, uint32_t pixel) {
  Bitmap& bitmap = texture.Edit(top, bottom);
  std::fill(bitmap.Row(top), bitmap.Row(bottom), pixel);
}

/// The uploads that a plan asks for, each with the pixels that it sends.
struct Sent {
  std::vector<FrameStep> steps;
  std::vector<std::vector<uint32_t>> rows;
};

Sent Uploads(const FramePlan& plan) {
  Sent sent;
  for (const FrameStep& step : plan.steps) {
    sent.steps.push_back(step);
    if (const auto* update = std::get_if<TextureUpdate>(&step)) {
      const auto* first = plan.pixels.data() + update->firstPixel;
      sent.rows.emplace_back(first, first + (update->bottom - update->top) * update->width);
    }
  }
  return sent;
}

TEST(TextureCache, ATextureIsOpaqueOnlyWhileEveryRowThatTheCardHoldsIs) {
  TextureCache textures;
  FramePlan plan;
  const auto texture = std::make_shared<Texture>(4, 4);
  // Readied, the card has room for it and none of its rows.
  textures.Ready(texture, plan);
  Fill(*texture, 0, 1, 0xff102030);
  EXPECT_TRUE(textures.Upload(texture, plan));
  EXPECT_FALSE(textures.KnownOpaque(*texture));
  Fill(*texture, 0, 4, 0xff102030);
  EXPECT_TRUE(textures.Upload(texture, plan));
  EXPECT_TRUE(textures.KnownOpaque(*texture));
  EXPECT_FALSE(textures.Upload(texture, plan));
  // A row sent with a pixel that lets light through.
  Fill(*texture, 2, 3, 0x80102030);
  EXPECT_TRUE(textures.Upload(texture, plan));
  EXPECT_FALSE(textures.KnownOpaque(*texture));

  // Emptied, as the atlas empties a full texture, it loses its room: given pixels again, all of
  // them are sent, though no row was written since.
  (void)std::exchange(texture->Edit(0, 0), Bitmap());
  textures.ForgetFreed(plan);
  (void)std::exchange(texture->Edit(0, 0), Bitmap(4, 4));
  EXPECT_TRUE(textures.Upload(texture, plan));
}

TEST(TextureCache, EachUploadIsAskedForInThePlanWithTheRowsThatItSends) {
  TextureCache textures;
  FramePlan plan;
  const auto first = std::make_shared<Texture>(2, 3), second = std::make_shared<Texture>(2, 1);
  Fill(*first, 0, 3, 0xff000001);
  // New, it gets room and all of its rows.
  textures.Upload(first, plan);
  Fill(*first, 1, 2, 0xff000002);
  textures.Upload(first, plan);
  Fill(*second, 0, 1, 0xff000003);
  textures.Upload(second, plan);
  const uint32_t one = textures.Number(*first), two = textures.Number(*second);
  EXPECT_NE(one, two);
  // Freed, it gives its room back, and its number to the next texture made.
  (void)std::exchange(first->Edit(0, 0), Bitmap());
  textures.ForgetFreed(plan);
  const auto third = std::make_shared<Texture>(1, 1);
  textures.Ready(third, plan);

  const Sent sent = Uploads(plan);
  EXPECT_EQ(sent.steps, (std::vector<FrameStep>{
                            TextureCreate{one, {2, 3}},
                            TextureUpdate{one, 0, 3, 2, 0},
                            TextureUpdate{one, 1, 2, 2, 6},
                            TextureCreate{two, {2, 1}},
                            TextureUpdate{two, 0, 1, 2, 8},
                            TextureDestroy{one},
                            TextureCreate{one, {1, 1}},
                        }));
  EXPECT_EQ(sent.rows, (std::vector<std::vector<uint32_t>>{
                           std::vector<uint32_t>(6, 0xff000001),
                           {0xff000002, 0xff000002},
                           {0xff000003, 0xff000003},
                       }));
}

}  // namespace
}  // namespace engine

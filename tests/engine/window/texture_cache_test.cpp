#include "engine/window/texture_cache.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

/// Kept calls need no context until they are made, and these never are.
struct Cache {
  GlCalls gl{true};
  TextureCache textures{gl};
};

void Fill(Texture& texture, int top, int bottom, uint32_t pixel) {
  Bitmap& bitmap = texture.Edit(top, bottom);
  std::fill(bitmap.Row(top), bitmap.Row(bottom), pixel);
}

TEST(TextureCache, ATextureIsOpaqueOnlyWhileEveryRowThatTheCardHoldsIs) {
  Cache cache;
  const auto texture = std::make_shared<Texture>(4, 4);
  // Readied, the card has room for it and none of its rows.
  cache.textures.Ready(texture);
  Fill(*texture, 0, 1, 0xff102030);
  EXPECT_TRUE(cache.textures.Bind(texture));
  EXPECT_FALSE(cache.textures.KnownOpaque(*texture));
  Fill(*texture, 0, 4, 0xff102030);
  EXPECT_TRUE(cache.textures.Bind(texture));
  EXPECT_TRUE(cache.textures.KnownOpaque(*texture));
  EXPECT_FALSE(cache.textures.Bind(texture));
  // A row sent with a pixel that lets light through.
  Fill(*texture, 2, 3, 0x80102030);
  EXPECT_TRUE(cache.textures.Bind(texture));
  EXPECT_FALSE(cache.textures.KnownOpaque(*texture));

  // Emptied, as the atlas empties a full texture, it loses its room: given pixels again, all of
  // them are sent, though no row was written since.
  (void)std::exchange(texture->Edit(0, 0), Bitmap());
  cache.textures.ForgetFreed();
  (void)std::exchange(texture->Edit(0, 0), Bitmap(4, 4));
  EXPECT_TRUE(cache.textures.Bind(texture));
}

}  // namespace
}  // namespace engine

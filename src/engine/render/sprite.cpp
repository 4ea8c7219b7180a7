/*
 * Keeps a picture as PNG bytes with a row of copies, each half the size of the one before, and
 * puts a copy into the shared atlas when `Region` is asked for it. The atlas may have dropped a
 * copy since, so `Region` checks each time and adds it again, from kept pixels if there are some,
 * else by decoding the PNG. A sprite made from a texture has no PNG and one fixed region.
 */
#include "engine/render/sprite.h"

#include <algorithm>
#include <bit>
#include <map>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/render/atlas.h"

namespace engine {

SpriteRef Sprite::Load(std::string_view name) {
  static std::map<std::string, SpriteRef, std::less<>> loaded;
  // A null is remembered too, so a missing file is not read again.
  if (const auto known = loaded.find(name); known != loaded.end()) return known->second;
  auto bytes = ReadFile(Assets::Folder() / "sprites" / (std::string(name) + ".png"));
  return loaded[std::string(name)] =
             bytes ? FromPng(std::string(name), *std::move(bytes)) : nullptr;
}

SpriteRef Sprite::FromPng(std::string name, std::string bytes) {
  const auto size = Bitmap::PngSize(bytes);
  if (!size) return nullptr;
  const auto sprite = std::make_shared<Sprite>();
  sprite->name_ = std::move(name);
  sprite->size_ = *size;
  sprite->png_ = std::move(bytes);
  // Each copy is half the one before, down to about 16 pixels.
  const int halvings = std::bit_width(static_cast<unsigned>(std::max(size->x, size->y))) - 5;
  // A longest side of 256 has a bit width of 9, so 4 halvings and 5 copies: 256, 128, 64, 32 and
  // 16. Below 32 there is just the picture itself.
  sprite->copies_.resize(std::max(halvings, 0) + 1);
  return sprite;
}

SpriteRef Sprite::Decoded(std::string name, std::string bytes) {
  auto decoded = Bitmap::DecodePng(bytes);
  if (!decoded) return nullptr;
  const auto sprite = std::const_pointer_cast<Sprite>(FromPng(std::move(name), std::move(bytes)));
  if (!sprite) return nullptr;
  Bitmap bitmap = *std::move(decoded);
  for (Copy& copy : sprite->copies_) {
    // Halved first, because the next line may move the pixels away. With a side of 1024, the
    // copies of 1024 and 512 stay empty and those from 256 down are kept.
    Bitmap halved = bitmap.Halved();
    if (std::max(bitmap.width, bitmap.height) <= kKeptSide) copy.pixels = std::move(bitmap);
    bitmap = std::move(halved);
  }
  return sprite;
}

SpriteRef Sprite::FromTexture(std::shared_ptr<Texture> texture) {
  const auto sprite = std::make_shared<Sprite>();
  sprite->size_ = {texture->Pixels().width, texture->Pixels().height};
  sprite->copies_.push_back({{std::move(texture), {{0, 0}, {1, 1}}}});
  return sprite;
}

const TextureRegion& Sprite::Region(float scale) const {
  size_t level = 0;
  // Picks the smallest copy that need not be enlarged: a scale of 0.2 becomes 0.4, then 0.8, and
  // stops at level 2, a quarter of the full size.
  for (; level + 1 < copies_.size() && scale <= 0.5f; scale *= 2) ++level;
  Copy& wanted = copies_[level];
  if (png_.empty()) return wanted.region;
  Atlas& atlas = Atlas::Instance();
  const auto gone = [&atlas](const Copy& copy) {
    return atlas.StandingOf(copy.region) == Atlas::Standing::Gone;
  };
  if (!gone(wanted)) {
    atlas.Move(wanted.region);
    return wanted.region;
  }
  if (!wanted.pixels.pixels.empty()) {
    // The kept copies are all those below it too.
    for (size_t i = level; i < copies_.size(); ++i) {
      if (gone(copies_[i])) copies_[i].region = atlas.Add(copies_[i].pixels);
    }
    return wanted.region;
  }

  auto decoded = Bitmap::DecodePng(png_);
  if (!decoded) Log::Warning("The picture {} is damaged: {}", name_, decoded.Reason());
  // A picture that cannot be decoded becomes a single pixel, so the caller still gets a region.
  Bitmap bitmap = decoded ? *std::move(decoded) : Bitmap(1, 1);
  // The smaller copies come too: they cost little, and a sprite that shrinks will want them.
  for (size_t i = 0; i < copies_.size(); ++i, bitmap = bitmap.Halved()) {
    // Copies larger than the wanted one are only passed through on the way down.
    if (i >= level && gone(copies_[i])) copies_[i].region = atlas.Add(bitmap);
  }
  return copies_[level].region;
}

}  // namespace engine

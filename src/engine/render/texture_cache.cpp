/*
 * Turns changes to textures into steps of a frame's plan. `Upload` copies the changed rows into
 * the plan, first asking for room if the texture has no entry, and `ForgetFreed` ends the entries
 * of textures that are gone. Entries hold weak pointers, so the cache keeps no texture alive.
 * `Number` needs an entry, so `Ready` or `Upload` must come before it.
 */
#include "engine/render/texture_cache.h"

#include <algorithm>

namespace engine {

void TextureCache::Ready(const std::shared_ptr<Texture>& texture, FramePlan& plan) {
  if (!Find(*texture)) Create(texture, plan);
}

bool TextureCache::Upload(const std::shared_ptr<Texture>& texture, FramePlan& plan) {
  const Bitmap& bitmap = texture->Pixels();
  auto [top, bottom] = texture->TakeChangedRows();
  Uploaded* sent = Find(*texture);
  if (!sent) {
    // A new texture is sent whole, whatever rows were marked as changed.
    sent = &Create(texture, plan);
    top = 0;
    bottom = bitmap.height;
  }
  if (top == bottom) return false;
  // Rows that the card has never had are not known to be opaque.
  const bool whole = top == 0 && bottom == bitmap.height;
  // Changed rows can end the opaque state, but only a full upload can bring it back, as the other
  // rows are not looked at.
  if (whole || sent->opaque) {
    sent->opaque = std::all_of(bitmap.Row(top), bitmap.Row(bottom),
                               [](uint32_t pixel) { return pixel >> 24 == 0xff; });
  }
  // The offset is read before the pixels are appended, so it points at the first of these rows.
  plan.steps.push_back(TextureUpdate{sent->number, top, bottom, bitmap.width, plan.pixels.size()});
  plan.pixels.insert(plan.pixels.end(), bitmap.Row(top), bitmap.Row(bottom));
  return true;
}

uint32_t TextureCache::Number(const Texture& texture) { return Find(texture)->number; }

bool TextureCache::KnownOpaque(const Texture& texture) {
  const Uploaded* known = Find(texture);
  return known && known->opaque;
}

void TextureCache::ForgetFreed(FramePlan& plan) {
  std::erase_if(uploaded_, [&](const Uploaded& each) {
    const auto texture = each.texture.lock();
    if (texture && !texture->Pixels().pixels.empty()) return false;
    plan.steps.push_back(TextureDestroy{each.number});
    // The destroy step is already in the plan by now, so it precedes any create step that uses the
    // number again.
    freeNumbers_.push_back(each.number);
    return true;
  });
}

TextureCache::Uploaded* TextureCache::Find(const Texture& texture) {
  // An expired entry gives null here, so it cannot match a new texture at the same address.
  const auto known = std::ranges::find(
      uploaded_, &texture, [](const Uploaded& each) { return each.texture.lock().get(); });
  return known == uploaded_.end() ? nullptr : &*known;
}

TextureCache::Uploaded& TextureCache::Create(const std::shared_ptr<Texture>& texture,
                                             FramePlan& plan) {
  uint32_t number = nextNumber_;
  if (freeNumbers_.empty()) {
    ++nextNumber_;
  } else {
    number = freeNumbers_.back();
    freeNumbers_.pop_back();
  }
  plan.steps.push_back(TextureCreate{number, {texture->Pixels().width, texture->Pixels().height}});
  return uploaded_.emplace_back(Uploaded{texture, number});
}

}  // namespace engine

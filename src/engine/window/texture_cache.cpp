/*
 * Keeps GL textures in step with `Texture` objects, by commands given to `gl_`. A texture is
 * looked up in `uploaded_` by identity, or gets an entry and empty storage there, and `Bind` then
 * sends its changed rows. The commands capture copies and a shared name, so they need neither the
 * entry nor the bitmap when they run.
 */
#include "engine/window/texture_cache.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace engine {

void TextureCache::Ready(const std::shared_ptr<Texture>& texture) {
  if (!BindKnown(texture)) BindNew(texture);
}

bool TextureCache::Bind(const std::shared_ptr<Texture>& texture) {
  const Bitmap& bitmap = texture->Pixels();
  auto [top, bottom] = texture->TakeChangedRows();
  if (!BindKnown(texture)) {
    BindNew(texture);
    top = 0;
    bottom = bitmap.height;
  }
  if (top == bottom) return false;
  // Looked up only now, since `BindNew` may have moved the entries as it added one.
  Uploaded& sent = *Find(*texture);
  // Rows that the card has never had are not known to be opaque.
  const bool whole = top == 0 && bottom == bitmap.height;
  // Part of an opaque texture needs only its new rows checked; one that is not stays so until sent
  // whole. Of 64 rows, if row 10 gets an alpha of 0x80, sending rows 10 to 12 again does not
  // restore it, but 0 to 64 can.
  if (whole || sent.opaque) {
    sent.opaque = std::all_of(bitmap.Row(top), bitmap.Row(bottom),
                              [](uint32_t pixel) { return pixel >> 24 == 0xff; });
  }
  gl_([rows = std::vector<uint32_t>(bitmap.Row(top), bitmap.Row(bottom)), top, bottom,
       width = bitmap.width] {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, width, bottom - top, GL_RGBA, GL_UNSIGNED_BYTE,
                    rows.data());
  });
  return true;
}

bool TextureCache::KnownOpaque(const Texture& texture) {
  const Uploaded* known = Find(texture);
  return known && known->opaque;
}

void TextureCache::ForgetFreed() {
  std::erase_if(uploaded_, [this](const Uploaded& each) {
    const auto texture = each.texture.lock();
    if (texture && !texture->Pixels().pixels.empty()) return false;
    gl_([name = each.name] { glDeleteTextures(1, name.get()); });
    return true;
  });
}

// A dead texture's entry locks to null and matches nothing, even when a new texture takes its
// address.
TextureCache::Uploaded* TextureCache::Find(const Texture& texture) {
  const auto known = std::ranges::find(
      uploaded_, &texture, [](const Uploaded& each) { return each.texture.lock().get(); });
  return known == uploaded_.end() ? nullptr : &*known;
}

bool TextureCache::BindKnown(const std::shared_ptr<Texture>& texture) {
  const Uploaded* known = Find(*texture);
  if (!known) return false;
  gl_([name = known->name] { glBindTexture(GL_TEXTURE_2D, *name); });
  return true;
}

void TextureCache::BindNew(const std::shared_ptr<Texture>& texture) {
  // Holds 0 until the command below fills it, so other commands read it only as they run.
  const auto name = std::make_shared<unsigned>(0);
  uploaded_.push_back({texture, name});
  gl_([name, width = texture->Pixels().width, height = texture->Pixels().height] {
    glGenTextures(1, name.get());
    glBindTexture(GL_TEXTURE_2D, *name);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  });
}

}  // namespace engine

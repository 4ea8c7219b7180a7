/*
 * Keeps a renderer's entry in `RendererIndex` in step with its being enabled, disabled, moved or
 * resized.
 */
#include "engine/render/renderer.h"

#include "engine/input/input.h"
#include "engine/render/renderer_index.h"

namespace engine {

void Renderer::BoundsChanged() {
  if (Running()) RendererIndex::Loosen(*this);
}

float Renderer::PixelSize() const { return belowCanvas_ ? 1 : 1 / kPixelsPerUnit; }

void Renderer::OnEnable() {
  // Makes the next `Loosen` look for a `DrawRoot` above anew.
  reparentingsSeen_ = -1;
  BoundsChanged();
}

void Renderer::OnDisable() { RendererIndex::Remove(*this); }

}  // namespace engine

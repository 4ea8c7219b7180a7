/*
 * Decides which renderers a camera paints, and in what order. `Loosen` puts a renderer on a loose
 * list, whose bounds are asked for again at every draw; once it has kept still, `Draw` moves it to
 * a Box2D tree with the bounds that it had then. `Draw` gathers what is in view from both, sorts
 * it and paints it. The slot and proxy numbers in each renderer tell where it lies, so `Remove`
 * needs no search.
 */
#include "engine/render/renderer_index.h"

#include <box2d/b2_dynamic_tree.h>

#include <algorithm>
#include <tuple>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Counted in calls of `Draw`: two cameras drawn each frame would settle a renderer in four frames.
constexpr int kFramesToSettle = 8;
constexpr Rect kKnownWorld{{-1e8f, -1e8f}, {1e8f, 1e8f}};

struct InView {
  std::tuple<int, float, int> order;
  Renderer* renderer;
};

struct Index {
  b2DynamicTree settled;
  std::vector<Renderer*> loose;
  std::vector<InView> inView;
};

[[clang::no_destroy]] Index all;

b2AABB ToBox2d(const Rect& r) { return {{r.min.x, r.min.y}, {r.max.x, r.max.y}}; }

}  // namespace

struct RendererIndex::Search {
  void Consider(Renderer& renderer) const {
    // Higher z is farther away: z 5 gives the key -5, which sorts before the -2 of z 2 and so is
    // painted first.
    const float z = renderer.Owner().Position().z;
    if (z < nearestZ || !mask.Contains(renderer.Owner().GetLayer())) return;
    all.inView.push_back({{renderer.sortingOrder, -z, renderer.serial_}, &renderer});
  }

  bool QueryCallback(int proxy) const {
    Consider(*static_cast<Renderer*>(all.settled.GetUserData(proxy)));
    // True keeps the query going to the next hit.
    return true;
  }

  LayerMask mask;
  float nearestZ;
};

void RendererIndex::Loosen(Renderer& renderer) {
  renderer.stillFrames_ = 0;
  // The walk up the parents is repeated only if some object has changed parents since the last
  // look.
  if (std::exchange(renderer.reparentingsSeen_, World::Reparentings()) != World::Reparentings()) {
    renderer.belowCanvas_ = renderer.Owner().GetInParents<DrawRoot>() != nullptr;
  }
  // One that is loose already only needed its count reset; one now below a canvas must still be
  // taken out.
  if (renderer.looseSlot_ >= 0 && !renderer.belowCanvas_) return;
  Remove(renderer);
  if (renderer.belowCanvas_) return;
  renderer.looseSlot_ = static_cast<int>(all.loose.size());
  all.loose.push_back(&renderer);
}

void RendererIndex::Remove(Renderer& renderer) {
  if (renderer.proxy_ >= 0) all.settled.DestroyProxy(std::exchange(renderer.proxy_, -1));
  if (renderer.looseSlot_ < 0) return;
  // The last one takes the freed slot. When that is this renderer itself, the -1 written next must
  // win, so this line comes first.
  all.loose.back()->looseSlot_ = renderer.looseSlot_;
  all.loose[std::exchange(renderer.looseSlot_, -1)] = all.loose.back();
  all.loose.pop_back();
}

void RendererIndex::Draw(Painter& painter, const Camera& camera) {
  // A box around the whole screen in world space, so a turned camera considers somewhat more than
  // it shows.
  const Rect view = camera.View().Inverse().Bounds(Rect::Around({0, 0}, kScreenSize));
  Search search{camera.cullingMask, camera.Owner().Position().z};
  all.inView.clear();
  all.settled.Query(&search, ToBox2d(view));

  // From the back, since settling moves the last one into the place that it leaves.
  for (size_t i = all.loose.size(); i-- > 0;) {
    Renderer& renderer = *all.loose[i];
    const Rect bounds = renderer.Owner().ToWorld().Bounds(renderer.Bounds());
    if (bounds.Overlaps(view)) search.Consider(renderer);
    if (++renderer.stillFrames_ < kFramesToSettle) continue;
    Remove(renderer);
    // One that reaches outside goes to neither place, and is not drawn again until `Loosen` takes
    // it in.
    if (kKnownWorld.Contains(bounds.min) && kKnownWorld.Contains(bounds.max)) {
      renderer.proxy_ = all.settled.CreateProxy(ToBox2d(bounds), &renderer);
    }
  }

  std::ranges::sort(all.inView, {}, &InView::order);
  painter.SetView(camera.View());
  for (const InView& each : all.inView) {
    painter.SetTransform(each.renderer->Owner().ToWorld());
    painter.SetBlend(Blend::Normal);
    painter.SetOpacity(1);
    each.renderer->Draw(painter);
  }
}

}  // namespace engine

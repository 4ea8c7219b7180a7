/*
 * Collects layout requests and works them off in batches. `Flush` replaces each request by the
 * outermost group that arranges it, so that a tree with many changes is laid out once per pass.
 * `Fit` then descends through `Measure`, which calls `Fit` for the items, and sizes a rectangle
 * before placing its content.
 */
#include "engine/ui/layouter.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

constexpr float kNoLimit = 1e6f;
constexpr float kScreenMargin = 36;
/// A parent no wider than a new rectangle only holds its children, and does not confine them.
constexpr float kHolderWidth = 100;
/// Resizing one rectangle can queue others that are anchored in it.
constexpr int kMostPasses = 8;

// Handles, tested before use, as a rectangle may be gone by the time its turn comes.
std::vector<Handle<RectTransform>> requested;
std::vector<Handle<RectTransform>> outermost;

/// How large a rectangle that no layout group arranges may grow.
Vec2 FreeRoom(const RectTransform& rect) {
  Vec2 room{kScreenSize.x - 2 * kScreenMargin, kNoLimit};
  const Object* parent = rect.Owner().Parent();
  const RectTransform* around = parent ? parent->Get<RectTransform>() : nullptr;
  if (!around) return room;
  if (parent->Get<ScrollView>()) return Vec2(kNoLimit);
  if (const float width = around->Width(); width > kHolderWidth) {
    // The margin shrinks with the parent: at half the screen's width it takes 36 in all, not 72.
    room.x = width - 2 * kScreenMargin * std::min(1.f, width / kScreenSize.x);
  }
  if (around->Size() == kScreenSize) room.y = kScreenSize.y - 2 * kScreenMargin;
  return room;
}

LayoutContent* ContentOf(const Object& object) {
  // A disabled group ends the search, since it is itself a `LayoutContent`.
  auto* group = object.Get<LayoutGroup>();
  if (group) return group->Enabled() ? group : nullptr;
  return object.Get<LayoutContent>();
}

}  // namespace

void Layouter::Request(RectTransform& rect) {
  if (!std::exchange(rect.queued_, true)) requested.push_back(rect);
}

void Layouter::Flush() {
  for (int pass = 0; pass < kMostPasses && !requested.empty(); ++pass) {
    // The flags are cleared first because the next loop uses them again, to list each outermost
    // rectangle once.
    for (const auto& rect : requested) {
      if (rect) rect->queued_ = false;
    }
    outermost.clear();
    for (const auto& rect : requested) {
      if (!rect || !rect->Owner().ActiveInHierarchy()) continue;
      RectTransform& top = Outermost(*rect);
      if (!std::exchange(top.queued_, true)) outermost.push_back(top);
    }
    requested.clear();
    for (const auto& rect : outermost) {
      if (!rect) continue;
      // Cleared before the run, so that a change during it can queue this again for the next pass.
      rect->queued_ = false;
      Run(*rect);
    }
  }
}

void Layouter::Run(RectTransform& rect) {
  RectTransform& top = Outermost(rect);
  if (ContentOf(top.Owner())) Fit(top, FreeRoom(top), {false, false});
}

void Layouter::Fit(RectTransform& rect, Vec2 room, glm::bvec2 exact) {
  LayoutContent* content = ContentOf(rect.Owner());
  const glm::bvec2 fit{content && rect.hints_.fitWidth && !exact.x,
                       content && rect.hints_.fitHeight && !exact.y};
  const auto choose = [](glm::bvec2 first, Vec2 a, Vec2 b) {
    return Vec2(first.x ? a.x : b.x, first.y ? a.y : b.y);
  };
  // Per axis, `exact` takes the room, a fitted axis the measured size, and the rest stay as they
  // are. With only `fitWidth`, a size of 200 by 50 and a room 400 wide, the content is measured
  // within (400, 50) and just its width is used.
  Vec2 size = choose(exact, room, rect.size_);
  if (content) size = choose(fit, content->Measure(choose(fit, room, size), fit), size);
  if (size != rect.size_) {
    // Set directly, since `SetSizeDelta` would request another layout.
    rect.sizeDelta_ = size - (rect.anchorMax_ - rect.anchorMin_) * rect.ParentRect().Size();
    rect.Resolve(true);
  }
  // Needed even at an unchanged size, as the items may have changed within it.
  if (content) content->Place();
}

RectTransform* Layouter::Arranger(const RectTransform& rect) {
  const Object* parent = rect.Owner().Parent();
  if (!parent || rect.hints_.ignore) return nullptr;
  const auto* group = parent->Get<LayoutGroup>();
  return group && group->Enabled() ? &group->GetRect() : nullptr;
}

RectTransform& Layouter::Outermost(RectTransform& rect) {
  RectTransform* arranger = Arranger(rect);
  return arranger ? Outermost(*arranger) : rect;
}

}  // namespace engine

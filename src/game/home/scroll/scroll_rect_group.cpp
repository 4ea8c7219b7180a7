/*
 * Scrolls two nested views with one drag, one fling and one wheel glide. Drags and flings act on
 * `currentSR`, which Drag and CarryFling switch between the views. The wheel adds to `glide_`
 * instead, and Update spends that across both. Join comes first, since it sets the views that the
 * rest works on.
 */
#include "game/home/scroll/scroll_rect_group.h"

namespace game {
namespace {

/// Of exponential approach, per second.
constexpr float kGlideRate = 16;

float Scrolled(const ScrollView& view) { return view.content->AnchoredPosition().y; }

/// How much further down the view can scroll.
float Remaining(const ScrollView& view) {
  const float window = (view.viewport ? *view.viewport : view.GetRect()).Height();
  // Content of 3000 in a window of 1800, scrolled by 1000, has 200 left; content shorter than the
  // window counts as having no room.
  return std::max(view.content->Height() - window, 0.f) - Scrolled(view);
}

/// Scrolls down by as much of `pixels` as there is room for, and gives the rest.
float ScrollBy(ScrollView& view, float pixels) {
  // With 200 left, 500 moves by 200 and returns 300; when scrolled by 100, -300 moves by -100 and
  // returns -200.
  const float moved = std::max(std::min(pixels, Remaining(view)), -Scrolled(view));
  view.content->SetAnchoredPosition(view.content->AnchoredPosition() + Vec2(0, moved));
  return pixels - moved;
}

}  // namespace

void ScrollRectGroup::Join(ScrollView& outer, ScrollView& inner) {
  currentSR = sr = outer;
  srchild = inner;
  outer.elastic = false;
  for (ScrollView* view : {&outer, &inner}) {
    view->takesDrags = false;
    view->onWheel.Add(*this, [this](float pixels) {
      // Halt() clears `glide_`, so the new total is worked out before it.
      const float glide = glide_ - pixels;
      Halt();
      glide_ = glide;
    });
  }
}

void ScrollRectGroup::BeginDrag(const Pointer& pointer) {
  Halt();
  currentSR->BeginDrag(pointer);
}

void ScrollRectGroup::Drag(const Pointer& pointer) {
  currentSR->Drag(pointer);
  const bool onOuter = currentSR == sr;
  if (pointer.delta.y < 0) {
    const bool listAtTop = srchild->VerticalPosition() >= 1;
    if (onOuter && !listAtTop) HandOver(*srchild, pointer);
    if (!onOuter && listAtTop) {
      // Puts the list exactly at its top before the page takes over.
      srchild->SetVerticalPosition(1);
      HandOver(*sr, pointer);
    }
  } else {
    // Half a pixel of tolerance lets a page that stops just short count as being at its bottom.
    const bool pageAtBottom = Remaining(*sr) < 0.5f;
    if (onOuter && pageAtBottom) HandOver(*srchild, pointer);
    if (!onOuter && !pageAtBottom) HandOver(*sr, pointer);
  }
}

void ScrollRectGroup::HandOver(ScrollView& next, const Pointer& pointer) {
  // The finger may lift at once, and its fling should not be lost.
  const Vec2 velocity = currentSR->velocity;
  currentSR->EndDrag(pointer);
  currentSR->StopMovement();
  currentSR = next;
  next.BeginDrag(pointer);
  next.velocity = velocity;
}

void ScrollRectGroup::Halt() {
  glide_ = 0;
  sr->StopMovement();
  srchild->StopMovement();
}

void ScrollRectGroup::Update() {
  if (currentSR->Dragging()) return;
  CarryFling();
  if (glide_ != 0) Glide();
}

void ScrollRectGroup::CarryFling() {
  const Vec2 velocity = currentSR->velocity;
  const float step = velocity.y * Time::Delta();
  // At 3000 pixels a second, a 0.02 s frame steps 60; with 50 left, the page snaps to its bottom
  // and the list goes on at 3000.
  const bool leavesPage = currentSR == sr && step > 0 && step >= Remaining(*sr);
  const bool leavesList = currentSR == srchild && step < 0 && -step >= Scrolled(*srchild);
  if (!leavesPage && !leavesList) return;
  currentSR->SetVerticalPosition(leavesPage ? 0 : 1);
  currentSR = leavesPage ? srchild : sr;
  currentSR->velocity = velocity;
}

void ScrollRectGroup::Glide() {
  // The exponential makes the pace independent of the frame rate. Below one pixel the whole
  // remainder is taken, so that the glide reaches exactly zero.
  const float step =
      std::abs(glide_) < 1 ? glide_ : glide_ * (1 - std::exp(-kGlideRate * Time::Delta()));
  const auto [first, second] = step > 0 ? std::pair(sr, srchild) : std::pair(srchild, sr);
  const float rest = ScrollBy(*second, ScrollBy(*first, step));
  // A rest means that neither view has room left, so the glide ends.
  glide_ = rest == 0 ? glide_ - step : 0;
}

}  // namespace game

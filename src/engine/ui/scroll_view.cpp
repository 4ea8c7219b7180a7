/*
 * Scrolls by moving the content's anchored position within the range that `Travel` computes. A
 * drag sets the position from the pointer, while `LateUpdate` measures the speed; after the
 * release, `Coast` carries the content on with that speed, or along a glide from `Nudge`. Whatever
 * moved the content, `LateUpdate` reports it, at most once per call.
 */
#include "engine/ui/scroll_view.h"

#include "engine/base/game_time.h"
#include "engine/input/input.h"
#include "engine/ui/layouter.h"

namespace engine {
namespace {

// Rates of exponential change, per second.
constexpr float kFriction = 2.4f;
constexpr float kEdgeFriction = 28;
constexpr float kSpringRate = 12;
constexpr float kGlideRate = 16;
constexpr float kVelocitySmoothing = 18;

constexpr float kSlowest = 12;
constexpr float kFastest = 9000;
/// Nearer than this many pixels, the content snaps to where it is heading.
constexpr float kSnap = 0.3f;

// The exponential makes the motion independent of the frame rate: two half steps cover as much as
// a whole one. A rate of 12 over 1/60 s gives about 0.18.
float ShareOfStep(float rate) { return 1 - std::exp(-rate * Time::Delta()); }

/// How far the content follows a finger that is `pull` beyond an end: ever less.
float RubberBand(float pull, float window) {
  // The result starts at 0.55 of the pull and never reaches half the window. In a window of 400, a
  // pull of 100 gives 55 * 200 / 255, about 43.
  const float reach = std::max(window, 1.f) / 2;
  return pull * 0.55f * reach / (reach + std::abs(pull) * 0.55f);
}

Vec2 InParentSpace(const RectTransform& rect, Vec2 screenPoint) {
  return rect.Owner().Parent()->ToWorld().Inverse().Point(screenPoint / kPixelsPerUnit);
}

}  // namespace

Vec2 ScrollView::NormalizedPosition() const {
  if (!content) return {0, 1};
  const Rect travel = Travel();
  // 0 stands for `travel.max` and 1 for `travel.min`, which is the left end across and the top end
  // upwards. Content that has no room to travel reports left and top.
  const Vec2 toEnd = travel.max - content->AnchoredPosition();
  return {travel.Width() > 0 ? toEnd.x / travel.Width() : 0,
          travel.Height() > 0 ? toEnd.y / travel.Height() : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  SetHorizontalPosition(position.x);
  SetVerticalPosition(position.y);
}

void ScrollView::SetVerticalPosition(float position) {
  if (vertical) SetAxisPosition(1, position);
}

void ScrollView::SetHorizontalPosition(float position) {
  if (horizontal) SetAxisPosition(0, position);
}

void ScrollView::StopMovement() { velocity = glide_ = Vec2(0); }

void ScrollView::Nudge(float pixels) {
  velocity = Vec2(0);
  // Glides add up, so quick nudges in a row go the whole distance. A positive one heads for the
  // top, or for the right end if only `horizontal` is set.
  glide_ += vertical ? Vec2(0, -pixels) : Vec2(pixels, 0);
}

bool ScrollView::TakesDrag(Vec2 direction) const {
  return takesDrags && (std::abs(direction.x) > std::abs(direction.y) ? horizontal : vertical);
}

void ScrollView::BeginDrag(const Pointer& pointer) {
  if (!content) return;
  StopMovement();
  dragging_ = true;
  // Keeps the grabbed point under the finger. The offset is taken in the parent's space, where the
  // anchored position is measured.
  grabOffset_ = content->AnchoredPosition() - InParentSpace(*content, pointer.position);
  onBeginDrag(pointer);
}

void ScrollView::Drag(const Pointer& pointer) {
  if (!content || !dragging_) return;
  const Rect travel = Travel();
  const Vec2 wanted = grabOffset_ + InParentSpace(*content, pointer.position);
  const Vec2 allowed = glm::clamp(wanted, travel.min, travel.max);
  Vec2 position = content->AnchoredPosition();
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? horizontal : vertical)) continue;
    // Without `elastic` there is no pull, and the content stops dead at the end.
    const float pull = elastic ? wanted[axis] - allowed[axis] : 0;
    position[axis] = allowed[axis] + RubberBand(pull, Window().Size()[axis]);
  }
  content->SetAnchoredPosition(position);
  onDrag(pointer);
}

void ScrollView::EndDrag(const Pointer& pointer) {
  // Does nothing if the drag is already over, as after `OnDisable`.
  if (!std::exchange(dragging_, false)) return;
  if (!inertia) StopMovement();
  onEndDrag(pointer);
}

void ScrollView::OnDisable() {
  dragging_ = false;
  StopMovement();
}

void ScrollView::LateUpdate() {
  if (!content) return;
  // Pending layouts may still resize the content, and `Travel` needs the final size.
  Layouter::Flush();
  const Rect travel = Travel();
  Vec2 position = content->AnchoredPosition();
  if (dragging_) {
    // Smoothed over several frames, so that one uneven step does not decide the speed at release.
    const Vec2 now = glm::clamp((position - lastPosition_) / Time::Delta(), -kFastest, kFastest);
    velocity = Lerp(velocity, now, ShareOfStep(kVelocitySmoothing));
  } else {
    if (horizontal) position.x = Coast(0, position.x, travel);
    if (vertical) position.y = Coast(1, position.y, travel);
    content->SetAnchoredPosition(position);
    position = content->AnchoredPosition();
  }

  // The range is compared too: content that grows changes its normalized position without moving.
  if (position == lastPosition_ && travel == lastTravel_) return;
  lastPosition_ = position;
  lastTravel_ = travel;
  onValueChanged(NormalizedPosition());
}

Rect ScrollView::Travel() const {
  const Object& object = content->Owner();
  const RectTransform& view = Window();
  // The window in the space of the content's parent, even if the content is not its direct child.
  const Rect window = object.Parent() == &view.Owner()
                          ? view.LocalRect()
                          : object.Parent()->ToWorld().Inverse().Bounds(view.WorldRect());
  // Where the content would lie at an anchored position of 0. Distances from there to the window
  // are therefore anchored positions themselves.
  const Vec2 anchorPoint = Vec2(object.LocalPosition()) - content->AnchoredPosition();
  const Rect resting =
      Affine::From(anchorPoint, 0, object.LocalScale()).Bounds(content->LocalRect());
  const Vec2 overflow = glm::max(resting.Size() - window.Size(), 0.f);
  // Whole pixels, so that rounding errors cannot keep the ends moving.
  const Vec2 start = glm::round(Vec2(window.min.x - resting.min.x, window.max.y - resting.max.y));
  // Content 1000 high in a window of 400 travels from `start`, its top in view, to `start` + 600.
  // Content that fits has equal ends and stays at the top left.
  return {start - Vec2(std::round(overflow.x), 0), start + Vec2(0, std::round(overflow.y))};
}

void ScrollView::SetAxisPosition(int axis, float normalized) {
  if (!content) return;
  // Sizes changed just now must count, for instance when scrolling to an item just added.
  content->LayoutNow();
  const Rect travel = Travel();
  Vec2 position = content->AnchoredPosition();
  position[axis] = Lerp(travel.max[axis], travel.min[axis], normalized);
  content->SetAnchoredPosition(position);
  velocity[axis] = glide_[axis] = 0;
}

float ScrollView::Coast(int axis, float position, const Rect& travel) {
  const auto confined = [&](float p) { return std::clamp(p, travel.min[axis], travel.max[axis]); };
  float& speed = velocity[axis];
  float& glide = glide_[axis];

  if (glide != 0) {
    // Cut off at the end of the range, so that no glide remains that could not be carried out.
    glide = confined(position + glide) - position;
    const float move = std::abs(glide) < kSnap ? glide : glide * ShareOfStep(kGlideRate);
    glide -= move;
    return position + move;
  }

  position += speed * Time::Delta();
  const float beyond = position - confined(position);
  // Beyond an end, the speed drops by about 37% in 1/60 s, instead of 4% within the range.
  speed *= 1 - ShareOfStep(beyond == 0 ? kFriction : kEdgeFriction);
  if (std::abs(speed) < kSlowest || (!elastic && beyond != 0)) speed = 0;
  if (!elastic || std::abs(beyond) < kSnap) return confined(position);
  // The spring takes back a share of the overshoot each step; the snap above finishes what it
  // would only approach.
  return position - beyond * ShareOfStep(kSpringRate);
}

}  // namespace engine

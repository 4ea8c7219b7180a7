/*
 * Animates objects by writing the scale and opacity that they are drawn with, apart from `Spin`,
 * which rotates the object itself. The components assign these values outright, so two that run on
 * one object overwrite each other instead of combining. Those that change the scale put it back to
 * 1 when disabled, so an object hidden halfway does not stay distorted.
 */
#include "kit/motion.h"

#include "engine/anim/curve.h"
#include "engine/base/game_time.h"
#include "kit/hooks.h"

namespace kit {
namespace {

constexpr float kDipSeconds = 0.06f;
constexpr float kRiseSeconds = 0.14f;
/// A control dips by this share of its size, and a large one by no more than this many pixels.
constexpr float kDipShare = 0.08f;
constexpr float kDipPixels = 30;
constexpr float kPunchSeconds = 0.25f;

/// One swell of its object. It stays on the object, disabled, for the next.
class Swell final : public InRect<Component> {
 public:
  // Starts over if a swell is still running, so quick changes do not add up.
  void Play(float amount) {
    amount_ = amount;
    progress_ = 0;
    SetEnabled(true);
  }

 private:
  void OnDisable() override { GetRect().drawScale = 1; }
  void Update() override {
    progress_ += Time::Delta() / kPunchSeconds;
    // The easing puts the peak early, at about 0.07 of the 0.25 seconds, for a fast rise and a
    // slower return. Disabling at the end resets the scale through `OnDisable`.
    GetRect().drawScale = 1 + amount_ * std::sin(kPi * ease::OutQuad(Clamp01(progress_)));
    if (progress_ >= 1) SetEnabled(false);
  }

  float amount_ = 0;
  float progress_ = 0;
};

}  // namespace

void Appear::Play() {
  if (!Running()) return;
  // Counting from below zero makes the delay: progress is clamped to 0 until it has passed. The
  // pose is set at once so that the object does not flash at full opacity first.
  elapsed_ = -delay;
  playing_ = true;
  Pose(0);
}

void Appear::OnCreate() {
  if (auto* canvas = Owner().GetInParents<Canvas>()) canvas->onShown.Add(*this, &Appear::Play);
}

void Appear::Update() {
  if (!playing_) return;
  elapsed_ += Time::Delta();
  // The last step poses at exactly 1 however far the frame overran. With `seconds` at 0 and no
  // delay this also avoids the division.
  playing_ = elapsed_ < seconds;
  Pose(playing_ ? Clamp01(elapsed_ / seconds) : 1);
}

void Appear::Pose(float progress) {
  RectTransform& rect = GetRect();
  rect.drawOpacity = ease::OutQuad(progress);
  // `OutBack` runs past 1 before it settles, so the object grows slightly beyond its size and
  // comes back. A `fromScale` of 1 cancels the term and leaves a plain fade.
  rect.drawScale = 1 + (fromScale - 1) * (1 - ease::OutBack(progress));
}

void Pulse::Update() {
  phase_ = std::fmod(phase_ + Time::Delta() / period, 1.f);
  GetRect().drawScale = 1 + amount * (1 - std::cos(2 * kPi * phase_)) / 2;
}

void Spin::Update() { Owner().Rotate(degreesPerSecond * Time::Delta()); }

PressFeedback& PressFeedback::AddTo(Control& control) {
  // Returning the existing one keeps the listeners from being added twice, which would double the
  // click sound.
  if (auto* existing = control.Owner().Get<PressFeedback>()) return *existing;
  RectTransform& rect = control.GetRect();
  auto& feedback = control.Owner().Add<PressFeedback>();
  control.onPress.Add(feedback, [&feedback] {
    feedback.held_ = true;
    // Even the shortest tap is seen.
    feedback.depth_ = std::max(feedback.depth_, 0.6f);
  });
  control.onRelease.Add(feedback, [&feedback] { feedback.held_ = false; });
  control.onClick.Add(feedback, [&feedback] {
    if (!feedback.silent && Hooks::playClick) Hooks::playClick();
  });
  control.onInteractableChanged.Add(feedback, [&feedback, &rect](bool interactable) {
    rect.drawOpacity = interactable ? 1 : feedback.lockedOpacity;
  });
  return feedback;
}

void PressFeedback::OnDisable() {
  held_ = false;
  // Resets the scale only if a dip was under way, so as not to disturb another animation.
  if (std::exchange(depth_, 0) > 0) GetRect().drawScale = 1;
}

void PressFeedback::LateUpdate() {
  if (!held_ && depth_ == 0) return;
  depth_ = Clamp01(depth_ + Time::Delta() / (held_ ? kDipSeconds : -kRiseSeconds));
  RectTransform& rect = GetRect();
  // The pixel limit takes over above 375: a control 200 wide dips by 16, one 940 wide by 30
  // instead of 75. The 1 guards against dividing by zero.
  const float dip = std::min(kDipShare, kDipPixels / std::max({rect.Width(), rect.Height(), 1.f}));
  rect.drawScale = 1 - dip * ease::InOut(depth_);
}

void Punch(Object& object, float amount) {
  if (!object.ActiveInHierarchy()) return;
  RectTransform::Of(object);
  object.GetOrAdd<Swell>().Play(amount);
}

}  // namespace kit

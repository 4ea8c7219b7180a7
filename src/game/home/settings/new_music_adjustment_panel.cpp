#include "game/home/settings/new_music_adjustment_panel.h"

namespace game {
namespace {

/// The playhead runs in from above the track for this long before the first sound.
constexpr float kLeadInSeconds = 1;

}  // namespace

float SnapDelay(float seconds) {
  // Adding zero turns a negative zero into the plain one.
  return std::trunc((seconds + (seconds > 0 ? 0.001f : -0.001f)) * 100) / 100 + 0.f;
}

std::string DelayText(float seconds) { return fmt::format("{:+.2f}s", seconds + 0.f); }

void NewMusicAdjustmentPanel::Setup(std::function<float()> get, std::function<void(float)> set,
                                    std::function<void()> shown, std::function<void()> closed) {
  getDelay = std::move(get);
  setDelay = std::move(set);
  onShow = std::move(shown);
  onClose = std::move(closed);
  clipLen = clip ? clip->Length() : 0;
  audioSource = Owner().Add<AudioSource>();
  audioSource->SetClip(clip);
  audioSource->SetLoop(true);
  Log::Warning("clipLen:{}", clipLen);
  viewportSize = viewport->Size();
  AddDelay(0);
}

void NewMusicAdjustmentPanel::Show() {
  playing = false;
  onShow();
  Owner().SetActive(true);
  audioSource->Stop();
  preLine->Owner().SetActive(false);
  UpdateLine(-kLeadInSeconds);
}

void NewMusicAdjustmentPanel::Close() {
  onClose();
  Owner().SetActive(false);
}

void NewMusicAdjustmentPanel::AddDelay(float value) {
  UpdateDelay(defaultTime - (getDelay() + value));
}

void NewMusicAdjustmentPanel::UpdateDelay(float nowClipTime) {
  const float delay = SnapDelay(defaultTime - nowClipTime);
  delayText->SetText(DelayText(delay));
  setDelay(delay);
  PlaceAt(*content, nowClipTime);
}

void NewMusicAdjustmentPanel::StartMusic() {
  audioSource->Stop();
  audioSource->PlayDelayed(kLeadInSeconds);
  timeCount = -kLeadInSeconds;
  playing = true;
}

void NewMusicAdjustmentPanel::Update() {
  if (!playing) return StartMusic();
  // A tap is delivered at the start of its step, so it is marked before the clock moves on.
  if (Input::TouchBegan() && !Ui::Selected()) UpdateClickLine(timeCount);
  timeCount += Time::Delta();
  if (timeCount > clipLen) timeCount -= clipLen;
  UpdateLine(timeCount);
}

void NewMusicAdjustmentPanel::UpdateClickLine(float clipTime) {
  PlaceAt(*preLine, defaultTime - SnapDelay(defaultTime - clipTime));
  preLine->Owner().SetActive(true);
  kit::Punch(preLine->Owner(), 0.06f);
}

void NewMusicAdjustmentPanel::PlaceAt(RectTransform& mark, float clipTime) const {
  const float y = clipLen > 0 ? -clipTime / clipLen * viewportSize.y : 0;
  mark.SetAnchoredPosition({mark.AnchoredPosition().x, y});
}

}  // namespace game

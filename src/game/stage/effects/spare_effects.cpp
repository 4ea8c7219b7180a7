/*
 * Plays small effects: popping texts, sprites that spread, a star, and an image that pulses
 * without end. PerfectHint leaves its timing to its base class; the other timed ones reset a clock
 * in their play method, and Update returns them to their pool when it runs out.
 */
#include "game/stage/effects/spare_effects.h"

#include "game/core/facade.h"
#include "game/localization/simple_localization.h"

namespace game {

void PerfectHint::PlayAnim(Vec2 position, float rotation, int combo) {
  ScaleAndColorAnim::PlayAnim(Vec3(position, 0), rotation);
  const std::string word = SimpleLocalization::GetTextFixArabic("Perfect");
  if (Facade::LogEnabled()) Log::Error("{}", word);
  // A combo of 1 shows the word alone.
  textMesh->SetText(combo > 1 ? fmt::format("{} x{}", word, combo) : word);
}

void GotScoreHintAnim::PlayAnim(Vec2 position, float rotation) {
  BeginPop();
  textMesh->color = PosePop(0);
  Owner().SetAngle(rotation);
  if (SimpleLocalization::Instance().Language() == SystemLanguage::Japanese) {
    // Right() follows the angle set above, so the shift runs along the tilted text.
    position += Owner().Right() * (Owner().Angle() > 100 ? -0.3f : 0.3f);
  }
  Owner().SetPosition(Vec3(position, 0));
}

void GotScoreHintAnim::PlayAnim(Vec2 position, float rotation, const std::string& text) {
  textMesh->SetText(text);
  PlayAnim(position, rotation);
}

void GotScoreHintAnim::Update() {
  if (!playing) return;
  if (AdvancePop()) {
    textMesh->color = PosePop(timeCount / time);
  } else {
    HandBack();
  }
}

void BurstSpreadBySprireAndRight::OnCreate() {
  // Play relies on these places matching `srArray` index by index.
  for (const auto& sprite : srArray) startPos.emplace_back(sprite->Owner().LocalPosition());
}

void BurstSpreadBySprireAndRight::Play(float direction) {
  rightDir = direction;
  time = 0;
}

void BurstSpreadBySprireAndRight::Update() {
  if (!isPlaying()) return;
  time += Time::Delta();
  const float f = time / maxTime;
  for (size_t i = 0; i < srArray.size(); ++i) {
    Object& sprite = srArray[i]->Owner();
    srArray[i]->color = gradient.Evaluate(f);
    // -1 flips only the x part: a right of (0.6, 0.8) becomes (-0.6, 0.8).
    sprite.SetLocalPosition(startPos[i] + sprite.Right() * Vec2(rightDir, 1) * distance *
                                              distanceCurve.Evaluate(f));
  }
  // The frame that passes the end is still drawn, with `f` slightly above 1, and then recycled
  // once, as the check at the top stops later updates.
  if (!isPlaying()) Recycle();
}

void DotStar::Play(Vec2 position, Vec3 scale) {
  startTime = Time::Now();
  playing = true;
  Owner().SetPosition(Vec3(position, 0));
  Owner().SetLocalScale(scale);
  animator->Play("DotStar", 0.01f);
  ps->Play();
}

void DotStar::Update() {
  if (!playing || Time::Now() - startTime <= playTime) return;
  playing = false;
  HandBack();
}

void EndlessProgressAnim::OnStart() {
  image = Owner().Get<Image>();
  color = image->color;
}

void EndlessProgressAnim::Update() {
  // Swings between 0.5 and 1, replacing the image's own opacity; at speed 4 a pulse takes about
  // 1.6 s.
  image->color = color.WithAlpha(0.75f + 0.25f * std::sin(Time::Now() * speed));
}

}  // namespace game

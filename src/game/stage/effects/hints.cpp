/*
 * Plays short effects at the place of a tap: a word with a combo, a rising or missed score text,
 * and a ripple with sparks. Two of them take their timing from Pop and hand themselves back when
 * it ends, while GotScoreHit measures its age from the moment it was enabled.
 */
#include "game/stage/effects/hints.h"

namespace game {
namespace {

/// Between the word and the number, and the room that a digit is given.
constexpr float kWordGap = 0.08f;
constexpr float kDigitWidth = 0.2f;
/// A longer word is set smaller, so that the hint stays on the screen.
constexpr float kWidestWord = 1.45f;
constexpr float kWordSize = 66;

}  // namespace

void NewPerfectHint::OnLanguageChange(SystemLanguage) {
  TextStyle style{.size = kWordSize, .align = TextAlign::Left};
  // Measured at full size first, so that an earlier, smaller setting does not distort the result.
  sr->SetStyle(style);
  sr->SetText(SimpleLocalization::GetTextFixArabic("Perfect"));
  // A word 2 units wide gives 66 * 0.725, rounded down to 47.
  style.size = std::floor(kWordSize * std::min(1.f, kWidestWord / sr->Bounds().Width()));
  sr->SetStyle(style);
}

void NewPerfectHint::PlayAnim(Vec2 position, const std::string& showText, int dir) {
  if (sr->GetText().empty()) OnLanguageChange(SimpleLocalization::Instance().Language());
  textMesh->SetText(showText);
  const float width = sr->Bounds().Width() + kWordGap;
  // For -1, three characters and a width of 1.28 start at -1.88, so the digits' room ends at zero.
  const float left = dir < 0 ? -(kDigitWidth * showText.size() + width) : 0;
  sr->Owner().SetLocalPosition(Vec2(left, 0.025f));
  textMesh->Owner().SetLocalPosition(Vec2(left + width, 0.025f));
  // The angle comes first because Right() below depends on it.
  Owner().SetAngle(Camera::Main()->Owner().Angle());
  Owner().SetPosition(Vec3(position - Owner().Right() * (0.8f * dir), 0));
  BeginPop();
  Pose();
}

void NewPerfectHint::Update() {
  if (playing) AdvancePop() ? Pose() : HandBack();
}

void NewPerfectHint::Pose() {
  sr->color = PosePop(timeCount);
  textMesh->color = sr->color * kit::kGold;
}

Handle<GotScoreHit> GotScoreHit::Show(Vec2 position, const std::string& str) {
  textMesh->SetText(str);
  textMesh->color = kColor;
  Owner().SetPosition(position);
  return this;
}

Handle<GotScoreHit> GotScoreHit::Show(Vec2 position, int score, float rotation) {
  Owner().SetAngle(rotation);
  return Show(position, fmt::format("+{}", score));
}

void GotScoreHit::Update() {
  if (Time::Now() - startTime > lifeTime) Recycle();
}

void SnakeTouchAnim::PlayAnim(Vec2 position) {
  BeginPop();
  sr->color = PosePop(0);
  Owner().SetPosition(Vec3(position, 0));
  sparks->Play();
}

void SnakeTouchAnim::Update() {
  if (!playing) return;
  if (AdvancePop()) {
    // The curve takes a 0 to 1 share here, but seconds in NewPerfectHint.
    sr->color = PosePop(timeCount / time);
  } else {
    HandBack();
  }
}

}  // namespace game

/*
 * Shows a tap target and grades the crossing of it. OnHitPoint turns the figure's height into a
 * share of `m_ly`, updates the combo and finishes the target; only an ungrouped one goes on to
 * score. IsMiss tells when the figure has passed an unfinished target, and PlayMiss queues a blink
 * that ends by setting the section's `missPlayEnd`. OnCreate must come first, as the other methods
 * use the renderers and collider it looks up.
 */
#include "game/stage/line/beat_point.h"

#include "game/core/shortcuts.h"
#include "game/services/vibration.h"
#include "game/stage/draw_order.h"
#include "game/stage/effects/hints.h"
#include "game/stage/line/beat_point_group.h"
#include "game/stage/line/break_line_stage_controller.h"
#include "game/stage/line/line_rules.h"
#include "game/stage/stage_manager.h"

namespace game {
namespace {

constexpr float kBarWidth = 0.203125f;
constexpr float kFrameWidth = 0.375f;
constexpr float kFrameMargin = 0.154688f;
constexpr float kBlinkSeconds = 0.15f;
constexpr int kBlinks = 7;

}  // namespace

void BeatPoint::OnCreate() {
  srGlow = Owner().Get<PillRenderer>();
  srGlow->color = defaultColor;
  // The bar has to be the first child; the glow sits on this object itself.
  sr = Owner().Child(0)->Get<PillRenderer>();
  mCollider = Owner().Get<EdgeCollider>();
  m_ly = sr->Size().y;
}

void BeatPoint::SetHitDir(int hitDir) {
  hitDir_ = hitDir;
  sr->color = hitDir == 1 ? BeatPointConst::defaultColor : BeatPointConst::comboColor;
}

void BeatPoint::SetLen(float len) {
  m_ly = len;
  SetBarSize(len, kFrameMargin);
}

void BeatPoint::SetBarSize(float length, float frameMargin) {
  sr->SetSize({kBarWidth, length});
  srGlow->SetSize({kFrameWidth, length + frameMargin});
  // The collider keeps its own points, so each change of the bar's length must be copied to it.
  SyncCollider();
}

void BeatPoint::SyncCollider() {
  const float half = sr->Size().y / 2;
  mCollider->SetPoints({{0, half}, {0, -half}});
}

void BeatPoint::Init() {
  // Call this after SetHitDir, and once: a second call would add another dot. Bouncing targets
  // keep `dotSr` null.
  if (hitDir_ != 1) return;
  Object& dot = sr->Owner().AddChild("Dot");
  dot.SetLocalScale(0.68f);
  dotSr = dot.Add<SpriteRenderer>("spr_line_dot");
  dotSr->sortingOrder = draw_order::kDot;
}

bool BeatPoint::OnHitPoint(BreakLineStageController& blsc, float y, bool inited) {
  // Returns before the combo, the index or `finish` change, so the target can still be hit.
  if (inited) {
    Report(blsc, y, 0, ScoreHintType::NORMAL);
    return false;
  }
  Facade& facade = Game();
  // The share runs from 0 at the lower end to 1 at the upper: a bar of length 0.4 at height 3,
  // crossed at 3.1, gives (3.1 - 2.8) / 0.4 = 0.75.
  const Crossing crossing = GradeCrossing((y - (Owner().Position().y - m_ly / 2)) / m_ly);
  const bool perfect = crossing.grade == ScoreHintType::PERFECT;
  mHitType = crossing.grade;
  facade.UpdateStageCombo(perfect ? blsc.stageManager->combo + 1 : 0);
  // Saved because Finish sets the flag. A second crossing must neither advance `beatPointIndex`
  // again nor score again.
  const bool finishedBefore = finish;
  if (!finishedBefore) ++blsc.beatPointIndex;
  Finish();

  if (group) {
    // Grouped targets keep the combo but score nothing.
    facade.PlayLineStageHitLineEffect(blsc.position, blsc.l_r, sr->color);
    return group->HandleChildHitEvent(groupID);
  }
  if (finishedBefore) return false;
  if (!blsc.isMiss) {
    Report(blsc, y, crossing.baseScore + LineComboBonus(blsc.stageManager->combo), mHitType);
  }
  if (perfect) {
    facade.PlayLineStageHitLineEffectPerfect(blsc.position, sr->color, false);
    if (blsc.skinGO) EventHandler::ExecuteEvent(*blsc.skinGO, EventConst::SkinPerfect);
    Vibration::VibrateDelay(15, delay4Vibration);
  } else {
    facade.PlayLineStageHitLineEffect(blsc.position, blsc.l_r, sr->color);
  }
  return true;
}

void BeatPoint::Report(BreakLineStageController& blsc, float y, int score,
                       ScoreHintType grade) const {
  // `l_r` gives the side, and the minus puts the text on the opposite one, at 0.8 of `pathLenX`
  // from `xOffset`.
  const Vec2 behindFigure(blsc.xOffset + blsc.pathLenX * blsc.l_r * -0.8f, y + 0.3f);
  blsc.ScoreUp(score, behindFigure, blsc.l_r * -4.f, grade);
}

// Measured with the grading length, which can differ from the visible bar after SetBarSize. The
// upper end itself is not yet a miss.
bool BeatPoint::IsMiss(float y) const { return !finish && y > Owner().Position().y + m_ly / 2; }

void BeatPoint::PlayMiss(BreakLineStageController& blsc) {
  Facade& facade = Game();
  const Handle<GotScoreHit> hint = facade.ShowLineStageMissHint(
      {blsc.xOffset - blsc.pathLenX * blsc.l_r, Owner().Position().y - 0.1876f});
  for (const auto& tab : blsc.tabArray) tab->SetActive(false);
  facade.actionQueue.PushAction(
      *this, [this, hint, section = Handle(blsc), seconds = 0.f](float deltaTime) mutable {
        if (!section || section->missPlayEnd) return true;
        seconds += deltaTime;
        // Even counts show, odd ones hide: 0.2 s gives 1, hidden. Count 7, at 1.05 s, ends it with
        // bar and text shown.
        const int blink = static_cast<int>(seconds / kBlinkSeconds);
        section->missPlayEnd = blink >= kBlinks;
        const bool shown = section->missPlayEnd || blink % 2 == 0;
        sr->SetEnabled(shown);
        hint->textMesh->color = shown ? GotScoreHit::kColor : kClear;
        return section->missPlayEnd;
      });
}

void BeatPoint::Finish() {
  finish = true;
  if (tapGo) tapGo->SetActive(false);
  ShowBar(false);
}

void BeatPoint::OnRevive() {
  finish = false;
  ShowBar(true);
  if (group) group->OnRevive();
}

void BeatPoint::ShowBar(bool shown) {
  // The glow frame only fades, so a finished target still leaves its outline on the path.
  srGlow->color = shown ? defaultColor : finishColor;
  sr->SetEnabled(shown);
  if (dotSr) dotSr->SetEnabled(shown);
}

void BeatPoint::UpdateColor(const StageColorConfig::Data& data) {
  // Goes by the group and not by the hit direction, so a member must be attached before the theme
  // is applied.
  sr->color = group ? data.lineComboPointColor : data.lineNormalPointColor;
}

void BeatPoint::Attach2Group(BeatPointGroup& owner, int id) {
  group = owner;
  groupID = id;
}

}  // namespace game

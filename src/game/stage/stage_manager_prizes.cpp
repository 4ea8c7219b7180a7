/*
 * Keeps what the player sees of a run's progress: the bar, the crowns and cups, and the colour
 * theme. A pickup raises a total and its tmp share together; ClearTmpCrownAndCup then keeps it for
 * good, while the two revive resets take the share back and put the items out again.
 * Update2NextStageColor picks a theme and starts the animation, whose action, set in
 * InitStageManager, leads to ChangeStageColor.
 */
#include "game/core/shortcuts.h"
#include "game/data/stage.h"
#include "game/stage/effects/color_transition_anim.h"
#include "game/stage/items/collectibles.h"
#include "game/stage/snake/snake_stage_creater.h"
#include "game/stage/stage_manager.h"
#include "game/stage/stage_rules.h"

namespace game {
namespace {

/// The themes from this one on are for the festival.
constexpr int kFirstFestivalTheme = 5;

/// The laps offer the cups 0 and 2 and then 1, and the HUD fills from the left.
int CupSlot(int cupID) { return cupID == 1 ? 2 : cupID == 2 ? 1 : cupID; }

// The ids 15 to 18 count even without a Stage; other ids need one marked for Christmas.
bool IsFestivalStage(int stageID) {
  const Stage* stage = Game().GetStageByID(stageID);
  return (stageID >= 15 && stageID <= 18) || (stage && stage->festival == Festival::Christmas);
}

}  // namespace

void StageManager::UpdateProgress() {
  const bool gameSong = Game().ClipType == ClipType::Game;
  std::optional<float> progress;
  if (gameMode == GameMode::Normal) {
    if (gameSong && !pkMode) progress = CrownProgress(crownTimePoint, clipTimeCount);
  } else if (isFinish > 0) {
    progress = CupProgress(crownTimePoint, clipTimeCount, isFinish);
  } else if (gameSong) {
    progress = CrownProgress(crownTimePoint, clipTimeCount);
  } else {
    // A bool turned into 0 or 1: the bar is empty until the third crown's time and full from then
    // on.
    progress = crownTimePoint.size() > 3 && clipTimeCount >= crownTimePoint[3];
  }
  // No value means too few crowns for thirds, or a mode that does not use them; the share of the
  // song stands in.
  const float share = Clamp01(progress.value_or(stageProgressValue()));
  Game().UpdateStagePanelProgress(static_cast<int>(share * 100));
}

void StageManager::GetCrown(Crown& taken) {
  ++tmpCrown;
  ++crown;
  gotCrownList.push_back(taken);
  EventHandler::ExecuteEvent(EventConst::OnGotCrown, crownIDMap[&taken], true);
}

void StageManager::GetCup(Cup& taken) {
  ++tmpCup;
  ++gotCupCount;
  gotCupList.push_back(taken.Owner());
  EventHandler::ExecuteEvent(EventConst::OnGotCup, CupSlot(cupIDMap[&taken.Owner()]), true);
}

void StageManager::ClearTmpCrownAndCup() {
  tmpCrown = tmpCup = 0;
  gotCrownList.clear();
  gotCupList.clear();
}

void StageManager::ResetCrownOnRevive() {
  // exchange empties the list before any event goes out, so a second call finds nothing to give
  // back.
  for (const auto& taken : std::exchange(gotCrownList, {})) {
    taken->Owner().SetActive(true);
    taken->Change(true);
    EventHandler::ExecuteEvent(EventConst::OnGotCrown, crownIDMap[taken.Get()], false);
  }
  crown -= std::exchange(tmpCrown, 0);
}

void StageManager::ResetCupOnRevive() {
  for (const auto& taken : std::exchange(gotCupList, {})) {
    EventHandler::ExecuteEvent(EventConst::OnGotCup, CupSlot(cupIDMap[taken.Get()]), false);
    taken->SetActive(true);
  }
  gotCupCount -= std::exchange(tmpCup, 0);
}

ColorTransitionAnim& StageManager::ColorTransition() {
  if (!colorTransitionAnim) {
    colorTransitionAnim =
        Instantiate<ColorTransitionAnim>("pfb_ColorTransitionAnim", &Camera::Main()->Owner());
  }
  return *colorTransitionAnim;
}

void StageManager::ChangeStageColor(int startIndex, int targetIndex, float f) {
  const auto blend = [&](Color StageColorConfig::Data::* color) {
    return Lerp(stageColorConfig->At(startIndex).*color, stageColorConfig->At(targetIndex).*color,
                f);
  };
  using Data = StageColorConfig::Data;
  const Data theme{blend(&Data::background), blend(&Data::light), blend(&Data::lineComboPointColor),
                   blend(&Data::lineNormalPointColor)};
  mainCamera->background = theme.background;
  if (backgroundlight) backgroundlight->color = theme.light;
  // Most of the way to white, yet still tinted by the theme: a light channel of 0.5 becomes 0.81.
  SnakeStageCreater::matPath()->outlineColor = Lerp(theme.light, kWhite, 0.62f).WithAlpha(0.95f);
  for (const auto& section : controllers) section->OnStageColorChange(theme);
}

void StageManager::ChangeStageColorCallByInit() {
  ChangeStageColor(nowStageColorIndex, nextStageColorIndex, 1);
}

void StageManager::Update2NextStageColor() {
  const bool festival = IsFestivalStage(stageID_);
  const int end = festival ? static_cast<int>(stageColorConfig->dataList.size())  //
                           : kFirstFestivalTheme;
  std::vector<int> candidates;
  for (int theme = festival ? kFirstFestivalTheme : 0; theme < end; ++theme) {
    // Leaves out the current theme so that the colour really changes. On theme 2 an ordinary stage
    // chooses from 0, 1, 3 and 4.
    if (theme != nowStageColorIndex) candidates.push_back(theme);
  }
  nextStageColorIndex =
      candidates.empty() ? 0 : candidates[Random::Range(0, static_cast<int>(candidates.size()))];
  ColorTransition().PlayAnim(nowStageColorIndex, nextStageColorIndex, stageSpeed);
  // Updated after PlayAnim, which takes the old index as its start.
  nowStageColorIndex = nextStageColorIndex;
}

}  // namespace game

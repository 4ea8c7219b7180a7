/*
 * Offers one locked stage in exchange for watching an ad. `Show` asks the facade for a stage and
 * keeps its id, which the unlock button later uses for both its report and the ad request. The
 * panel starts hidden.
 */
#include "game/economy/rewards/unlock_with_ad_daily_panel.h"

#include "game/data/stage.h"
#include "game/economy/context.h"
#include "game/economy/unlock/unlock_with_ad_tips_panel.h"
#include "game/economy/widgets/stage_cover.h"
#include "game/economy/widgets/takes_turns.h"
#include "game/economy/widgets/widgets.h"

namespace game {
namespace {

void BuildDailyOffer(Object& root) {
  auto& panel = root.Add<UnlockWithAdDailyPanel>();
  root.Add<TakesTurns>();
  const kit::Dialog dialog(root, "daily_offer_title");
  // The disc sits on the prize and gets its picture from `StageCover` in `Show`.
  panel.stageImage = kit::Disc(Prize(dialog, {}, 440, kit::kIce), {}, 380);
  const auto words = kit::Column(dialog, 4);
  panel.stageName = kit::Label(words, {}, kit::kHeading).Named("StageName").Size(780, 70).OneLine();
  panel.author = kit::Note(words).Named("Author").Size(780, 48).OneLine();
  dialog.Body("unlock_by_video_hint").Width(660);
  dialog.AdButton("Unlock").OnClick(panel, &UnlockWithAdDailyPanel::OnClickUnlickWithAD);
  dialog.CloseButton().OnClick(panel, &UnlockWithAdDailyPanel::Close);
  root.SetActive(false);
}

const RegisteredTemplate kPanel("pfb_UnlockWitchADStageDaily", BuildDailyOffer);

}  // namespace

bool UnlockWithAdDailyPanel::Show() {
  const Stage* stage = Game().GetLockADOrDiamondStage();
  // Leaves before anything is reported or changed, so the caller can go on to something else when
  // this returns false.
  if (!stage) return false;
  stageID = stage->id;
  Report(PushEventType::show_unlockpopup, {{"sid", std::to_string(stageID)}});
  stageName->SetText(stage->stageName);
  author->SetText(stage->author);
  Owner().SetActive(true);
  StageCover::Show(*stageImage, stageID, stage->stageimage);
  return true;
}

void UnlockWithAdDailyPanel::OnClickUnlickWithAD() {
  Report(PushEventType::click_unlockpopup_unlock, {{"sid", std::to_string(stageID)}});
  RequestUnlockAd(stageID, false);
  // Closes without looking at any result of the ad request; the unlock does not depend on this
  // panel staying open.
  Close();
}

}  // namespace game

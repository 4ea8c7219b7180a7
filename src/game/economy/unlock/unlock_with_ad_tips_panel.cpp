/*
 * Offers an ad in place of the diamonds that a player lacks. Show keeps the stage and where the
 * offer came from, a tap on the ad button passes both to RequestUnlockAd, and that leaves them in
 * the game's shared state before it asks for the ad.
 */
#include "game/economy/unlock/unlock_with_ad_tips_panel.h"

#include "game/ads/ads_const.h"
#include "game/economy/context.h"
#include "game/economy/widgets/art.h"
#include "game/economy/widgets/widgets.h"

namespace game {
namespace {

void BuildTipsPanel(Object& root) {
  auto& panel = root.Add<UnlockWithADTipsPanel>();
  const kit::Dialog dialog(root, "Not enough diamonds", kOverDialog);
  dialog.Hero(art::kSomeDiamonds, kit::kIce, 320);
  dialog.Body("unlock_by_video_hint").Width(660);
  dialog.AdButton("Unlock").OnClick(panel, &UnlockWithADTipsPanel::OnClickPlayWithAD);
  dialog.CloseButton().OnClick(panel, &UnlockWithADTipsPanel::Close);
  root.SetActive(false);
}

const RegisteredTemplate kPanel("pfb_UnlockWithADTipsPanel", BuildTipsPanel);

}  // namespace

void UnlockWithADTipsPanel::Show(int stage, bool fromGameOverPanel) {
  // Kept until the tap, since the button's handler takes no arguments.
  stageID = stage;
  gameOverPanel = fromGameOverPanel;
  Report(PushEventType::show_diamondnotenough, {{"sid", std::to_string(stageID)}});
  Owner().SetActive(true);
}

void UnlockWithADTipsPanel::OnClickPlayWithAD() {
  Report(PushEventType::click_diamondnotenough_unlock, {{"sid", std::to_string(stageID)}});
  RequestUnlockAd(stageID, gameOverPanel);
  Close();
}

void RequestUnlockAd(int stageID, bool fromGameOverPanel) {
  // Written before the request, so that the target is known when the ad ends. A later request
  // replaces it.
  Game().unlockWithADTargetStageID = stageID;
  Game().unlockStageWithADInGameOverPanel = fromGameOverPanel;
  RequestRewardAd(AdsConst::unlock_stage, PushEventButton::AdButton::AD_UNLOCK_STAGE,
                  std::to_string(stageID));
}

}  // namespace game

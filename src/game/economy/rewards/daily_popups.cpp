/*
 * Decides which pop-up may appear over the menu and runs the welcome, comeback and rating ones.
 * The ShowAble checks form a chain, each adding one panel to those that must be closed: VIP comes
 * first, then sign-in, the wheel and the welcome panel. The welcome panel waits its turn in the
 * pop-out queue, while the comeback panel is shown directly. What has been given or asked is
 * recorded, so that a gift or prompt is not repeated.
 */
#include "game/economy/rewards/daily_popups.h"

#include "game/data/stage_config.h"
#include "game/economy/context.h"
#include "game/economy/rewards/old_user_comeback_panel.h"
#include "game/economy/rewards/unlock_with_ad_daily_panel.h"
#include "game/economy/sign_in/sign_in_manager.h"
#include "game/economy/vip/vip_panel.h"
#include "game/economy/wheel/lottery_panel.h"
#include "game/home/widgets/main_top_panel.h"
#include "game/modes/diy/local_music_manager.h"
#include "game/stage_ui/diy_choose_map_panel.h"
#include "platform/services.h"

namespace game {
namespace {

/// The last login before the absence that the latest comeback gift was for.
const std::string kComebackGiftFor = "comeback_gift_for";
constexpr int kMostRatePrompts = 3;

// A panel that has not been created yet counts as closed.
template <class Panel>
bool IsUp(const Handle<Panel>& panel) {
  return panel && panel->Owner().ActiveSelf();
}

bool IsUp(const Handle<Object>& panel) { return panel && panel->ActiveSelf(); }

// Unlocks the stages as it collects their cards, so calling it is already part of the gift. It
// takes the first locked ones in list order that need an ad or a purchase, and returns fewer
// cards, or none, when the list runs out.
std::vector<UnlockStageParam> UnlockComebackStages() {
  std::vector<UnlockStageParam> cards;
  for (const auto& stage : Game().stageConfig->stageList) {
    if (cards.size() == OldUserComebackPanel::kStages) break;
    const bool paid =
        stage->unlockType == Stage::UnlockType::AD || stage->unlockType == Stage::UnlockType::Buy;
    if (!paid || stage->unlocked) continue;
    cards.push_back(CardOf(*stage));
    Game().UnlockStage(stage->id);
  }
  return cards;
}

}  // namespace

DateTime DailyPopups::finalSignInTime() const {
  return DateTime::ParseTicks(Profile().FinalSignDateTime())
      .value_or(Game().InstallTime.AddDays(-2));
}

void DailyPopups::SetFinalSignInTime(DateTime time) {
  Profile().SetFinalSignDateTime(time.TicksText());
}

bool DailyPopups::VIPPanelShowAble() const {
  const UIManager& ui = Panels();
  return !(IsUp(oldUserComebackPanel) || ui.UnlockStagePanelIsDisplay() ||
           ui.PraisePanelIsDisplay() || IsUp(ui.DIYChooseMapPanel) || IsUp(ui.loadmusic) ||
           IsUp(ui.loadDIYSategPanel) || Game().isShowAdPanel || IsUp(ui.toppopPanel));
}

bool DailyPopups::SignPanelShowAble() const {
  return VIPPanelShowAble() && !IsUp(Panels().VIPPanel);
}

bool DailyPopups::LotteryPanelShowAble() const {
  return SignPanelShowAble() && !IsUp(Game().signInManager);
}

bool DailyPopups::WelcomeBackPanelShowAble() const {
  // The wheel may be busy without being open, so both are asked.
  return LotteryPanelShowAble() && !IsUp(Panels().lotteryPanel) && !Panels().lotteryPanel->Busy();
}

void DailyPopups::AddPopoutDailyRewardPanel() { Game().signInManager->Show(); }

void DailyPopups::AddPopoutWelcomePanel() {
  // The flag stays set from queueing until the panel has closed, so there is at most one entry in
  // the queue.
  if (std::exchange(welcomePanelInPopoutList, true)) return;
  if (Facade::LogEnabled()) Log::Info("AddPopoutWelcomePanel");
  // Called again until it returns true. It first waits for the loaded menu, then opens the panel
  // once, then waits for it to close. If the welcome was already given, nothing opens and a later
  // call ends the entry.
  Game().popoutQueue.PushAction([this, shown = false](float) mutable {
    if (!shown) {
      shown = Game().menuSceneLoaded && InMenu();
      if (!shown) return false;
      ShowWelcomeBackPanel();
      Log::Info("[Popout] WelcomePanel Open");
      return false;
    }
    if (Panels().unlockWithADDailyPanel->Opened()) return false;
    welcomePanelInPopoutList = false;
    Log::Info("[Popout] WelcomePanel Close");
    return true;
  });
}

void DailyPopups::ShowWelcomeBackPanel() {
  PlayerData& profile = Profile();
  if (profile.Welcome() != 0) return;
  Panels().unlockWithADDailyPanel->Show();
  profile.SetFinalWelcomeDiamondDateTime(DateTime::Now().TicksText());
  profile.SetWelcome(1);
  profile.SetUniversalPush(1);
}

void DailyPopups::ShowOldUserComeBackPanel() {
  platform::KeyValueStore& store = *platform::Services::Current().store;
  // The last login names the absence, so the same absence brings the gift once, and a later one
  // brings it again.
  if (store.Get<std::string>(kComebackGiftFor, "") == Profile().FinalLogTime()) return;
  store.Set(kComebackGiftFor, Profile().FinalLogTime());

  if (!oldUserComebackPanel) {
    oldUserComebackPanel = Instantiate<OldUserComebackPanel>("pfb_OldUserComeBackPanel");
  }
  // The stages are unlocked now; the diamonds and hearts follow when the panel is closed.
  oldUserComebackPanel->Show(UnlockComebackStages());
  Profile().SetOldUserBack(Profile().OldUserBack() + 1);
}

void DailyPopups::CloseOldComebackPanel() {
  // Closing a panel that is not up pays nothing, so a repeated call cannot grant the gift twice.
  if (!IsUp(oldUserComebackPanel)) return;
  oldUserComebackPanel->Owner().SetActive(false);
  Game().DiamondUP(OldUserComebackPanel::kDiamonds);
  Game().EnergyUP(OldUserComebackPanel::kHearts);
}

void DailyPopups::TryShowPraisePanel() {
  const PlayerData& profile = Profile();
  const int today = DateTime::Now().DayOfYear();
  // Not on the day of the install, nor again on a day that already had the prompt.
  if (today == Game().InstallTime.DayOfYear() || today == profile.ShowPraisePanelDay()) return;
  // A count of 2 still allows one more prompt; 3 ends them.
  if (profile.Praised() != 0 || profile.ShowPraisePanelCount() >= kMostRatePrompts) return;
  // Only leaves a request for when the menu loads; the day and count are not changed here.
  Game().showPraisePanelOnMenuSceneLoaded = true;
}

void DailyPopups::OnClickPraisePanelRate() {
  // Recorded on the click, whatever the player then does on the store page.
  Profile().SetPraised(1);
  Game().OpenPage(&platform::Addresses::storePage);
}

}  // namespace game

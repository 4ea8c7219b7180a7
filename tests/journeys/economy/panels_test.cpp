/*
 * Opens a table of economy panels one after another in a single running game, checks their texts
 * in every supported language and closes them with the back key. All of them share one player, so
 * each must be gone before the next is opened. The store and missions tabs get the same text check
 * at the end, without the back key.
 */
#include "game/economy/festival/buy_gift_panel.h"
#include "game/economy/festival/daily_task_panel.h"
#include "game/economy/rewards/welcome_back_panel.h"
#include "game/economy/shop/offers.h"
#include "game/economy/unlock/unlock_with_ad_tips_panel.h"
#include "game/localization/simple_localization.h"
#include "journeys/economy/shopper.h"

namespace game {
namespace {

using namespace support;

TEST(EconomyPanels, FitEveryLanguageAndCloseWithTheBackKey) {
  PlayerOptions options;
  options.settings.festivalEnd = "2026-03-05";
  Shopper player(options);
  player.Arrive();
  Facade& game = Game();
  UIManager& ui = Panels();
  // Pairs an object that is shown while the panel is up with the call that opens it. The lambdas
  // read the members of `ui` only when they are called. ShowVIPGETPanel makes the player a VIP, so
  // a panel placed after it would be opened for a VIP.
  const std::pair<const char*, std::function<void()>> panels[] = {
      {"pfb_VIPPanelRoot", [&] { game.ShowVipPanel(true, 0, ""); }},
      {"pfb_DailyRewardCanvas", [&] { game.AddPopoutDailyRewardPanel(); }},
      {"pfb_Lottery_Panel", [&] { game.ShowLotteryPanel(); }},
      {"pfb_UnlockWitchADStageDaily", [&] { game.ShowWelcomeBackPanel(); }},
      {"pfb_UnlockWithADTipsPanel", [&] { ui.GetUnlockWithADTipsPanel()->Show(6, false); }},
      {"pfb_OldUserComeBackPanel", [&] { game.ShowOldUserComeBackPanel(); }},
      {"pfb_Welcome Back Panel", [&] { ui.welcomeBackPanel->Owner().SetActive(true); }},
      {"pfb_DoubleRewardPanel", [&] { game.ShowDoubleRewardPanel({}); }},
      {"pfb_1HourInfiniteRevivePopupPanel", [&] { ui.infiniteRevivePopupPanel->SetActive(true); }},
      {"pfb_RemoveAdPopupPanel", [&] { ui.removeAdpopupPanel->SetActive(true); }},
      {"OfferSheet", [&] { PresentOffer(offer::kPackage); }},
      {"EnergyPage", [&] { game.ShowBuyEnergyPanel(); }},
      {"RevivePage", [&] { game.ShowBuyRevivePanel(); }},
      {"Task0", [&] { ui.mDailyTaskPanel->Show(); }},
      {"Gift0", [&] { ui.mBuyGiftPanel->Show(); }},
      {"pfb_FestTipPanel", [&] { game.ShowFestTippanel(); }},
      {"pfb_ChirFesRankTpsPanel", [&] { game.ShowFestRankPanel(); }},
      {"pfb_CongratulationPanel", [&] { game.GetItem({ItemType::RemoveAD, 1}, true); }},
      {"pfb_VIPGETPanel", [&] { game.ShowVIPGETPanel(); }},
  };
  // Leaves the last language set, so the next panel opens in that one and is then switched through
  // all of them while it is up.
  const auto expectTextsToFit = [&] {
    for (const SystemLanguage language : SupportedLanguages()) {
      SimpleLocalization::Instance().SetLanguage(language);
      player.Wait(0.05);
      for (const ShownText& text : Ui::Texts()) {
        EXPECT_FALSE(text.clipped || text.missingGlyphs ||
                     text.text.find("[ERROR]") != std::string::npos)
            << LanguageName(language) << " " << text.object->FullPath();
      }
    }
  };

  for (const auto& [name, open] : panels) {
    SCOPED_TRACE(name);
    open();
    player.Wait(0.6);
    EXPECT_TRUE(Player::Shown(name));
    expectTextsToFit();
    player.Back();
    player.Settle();
    // Settle has waited for the action queue to finish. A panel that stayed would also add its
    // texts to the next panel's check.
    EXPECT_FALSE(Player::Shown(name));
  }
  for (const char* tab : {"StoreTab", "MissionsTab"}) {
    player.Presses({tab});
    expectTextsToFit();
  }
}

}  // namespace
}  // namespace game

#include <gmock/gmock.h>

#include "game/economy/sign_in/sign_in_manager.h"
#include "journeys/economy/shopper.h"

namespace game {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kBuiltInStage = 999;
constexpr const char* kStartPanel = "pfb_StartByWaitPlayerInputPanel";

constexpr const char* kComeback = "pfb_OldUserComeBackPanel";
constexpr const char* kVipOffer = "pfb_VIPPanelRoot";
constexpr const char* kRatePrompt = "pfb_PraisePanel";
constexpr const char* kSignIn = "pfb_DailyRewardCanvas";
constexpr const char* kWheel = "pfb_Lottery_Panel";
constexpr const char* kStageOffer = "pfb_UnlockWitchADStageDaily";

/// The pop-ups that greet the player in the menu, of those that wait for an arrival.
std::vector<std::string> Greeting() {
  std::vector<std::string> shown;
  for (const char* popUp : {kComeback, kVipOffer, kRatePrompt, kSignIn, kWheel, kStageOffer}) {
    if (Player::Shown(popUp)) shown.emplace_back(popUp);
  }
  return shown;
}

class MenuArrival : public testing::Test {
 protected:
  void SetUp() override {
    player.Arrive();
    // The first arrival of the day leaves the sign-in for the next one.
    Game().showSignPanelOnMenuSceneLoaded = false;
    Profile().SetPopVIPPanel1Day(0);
    Profile().SetShouldShowVIPPanel(1);
  }

  /// Goes into a stage and straight back from its start panel, and waits in the menu for what
  /// greets the player. `meanwhile` runs while the stage waits for its first tap, `onTheWay` once
  /// the stage is left and before the menu is there.
  void ReturnFromAStage(const std::function<void()>& meanwhile = {},
                        const std::function<void()>& onTheWay = {}) {
    ASSERT_TRUE(Game().OnMenuSceneClickPlay(kBuiltInStage, true, "PLAY"));
    ASSERT_TRUE(player.Until(kStartPanel, 10));
    if (meanwhile) meanwhile();
    ASSERT_TRUE(player.Press("Back"));
    ASSERT_FALSE(Game().menuSceneLoaded);
    if (onTheWay) onTheWay();
    ASSERT_TRUE(player.WaitFor([] { return InMenu() && Game().menuSceneLoaded; }, 10));
    player.Wait(1);
  }

  Shopper player;
};

/// What waits for the next arrival in the menu.
struct Waiting {
  bool comeback = false;
  /// Returns from a stage since the last VIP offer, this one included.
  int returns = 1;
  bool vip = false;
  /// The day's VIP offer has not been declined.
  bool vipToday = true;
  bool ratePrompt = false;
  /// The unlock pop-up is up as the menu comes.
  bool unlockPanel = false;
  bool signIn = false;
  /// The sign-in week is over, so the sign-in gives way to the wheel.
  bool weekSigned = false;
  bool stageOffer = false;
};

struct Arrival {
  const char* name;
  Waiting before;
  /// The one pop-up shown, or none.
  const char* shown;
  /// What still waits afterwards; `comeback` is always taken.
  Waiting after;

  friend void PrintTo(const Arrival& arrival, std::ostream* out) { *out << arrival.name; }
};

// Each arrival stops at the first pop-up that takes the screen, and what it skipped waits on,
// except the rate prompt's flag, which the VIP offer takes along.
const Arrival kArrivals[] = {
    {"Comeback",
     {.comeback = true, .returns = 3, .ratePrompt = true, .signIn = true, .stageOffer = true},
     kComeback,
     {.returns = 3, .ratePrompt = true, .signIn = true, .stageOffer = true}},
    {"VipOfferAtTheThirdReturn",
     {.returns = 3, .ratePrompt = true, .signIn = true, .stageOffer = true},
     kVipOffer,
     {.returns = 0, .signIn = true, .stageOffer = true}},
    {"NoVipOfferToAVip",
     {.returns = 3, .vip = true, .ratePrompt = true, .signIn = true},
     kRatePrompt,
     {.returns = 3, .signIn = true}},
    {"NoVipOfferOnceDeclinedToday",
     {.returns = 3, .vipToday = false, .ratePrompt = true},
     kRatePrompt,
     {.returns = 3}},
    {"NoVipOfferAtTheSecondReturn",
     {.returns = 2, .ratePrompt = true, .signIn = true},
     kRatePrompt,
     {.returns = 2, .signIn = true}},
    {"NoRatePromptOverTheUnlockPopUp",
     {.ratePrompt = true, .unlockPanel = true, .signIn = true},
     nullptr,
     {.signIn = true}},
    {"SignIn", {.signIn = true, .stageOffer = true}, kSignIn, {.stageOffer = true}},
    {"WheelAfterTheSignInWeek", {.signIn = true, .weekSigned = true}, kWheel, {}},
    {"StageOfferThroughThePopUpQueue", {.stageOffer = true}, kStageOffer, {}},
    {"Nothing", {}, nullptr, {}},
};

class ArrivalOrder : public MenuArrival, public testing::WithParamInterface<Arrival> {};

TEST_P(ArrivalOrder, ShowsTheFirstPopUpDueAndKeepsTheRestWaiting) {
  const auto& [name, before, shown, after] = GetParam();
  Facade& game = Game();
  const int ratePrompts = Profile().ShowPraisePanelCount();
  // The day the prompt last showed keeps it from being armed again that day.
  const int today = DateTime::Now().DayOfYear();
  const int earlierDay = DateTime::Now().AddDays(-1).DayOfYear();
  Profile().SetShowPraisePanelDay(earlierDay);
  const auto unlockPopUp = [&] {
    if (!before.unlockPanel) return;
    // Allowed in the menu once the festival's own pop-up has been seen.
    Profile().SetMainToppop(1);
    game.ShowUnlockPanelCallByFirstPlayLitterStar();
  };
  ReturnFromAStage(
      [&] {
        game.oldUserComeBack = before.comeback;
        game.count4Stage2Menu = before.returns - 1;
        Profile().SetVIP(before.vip);
        Profile().SetShouldShowVIPPanel(before.vipToday);
        game.showPraisePanelOnMenuSceneLoaded = before.ratePrompt;
        game.showSignPanelOnMenuSceneLoaded = before.signIn;
        game.showWelcomeBackPanelOnMenuSceneLoaded = before.stageOffer;
        Profile().SetWelcome(0);
        if (before.weekSigned) {
          Profile().SetSignInCount(SignInManager::kDays);
          Profile().SetFinalSignDateTime(DateTime::Now().AddDays(-1).TicksText());
        }
      },
      unlockPopUp);

  if (shown) {
    EXPECT_THAT(Greeting(), ElementsAre(shown));
  } else {
    EXPECT_THAT(Greeting(), IsEmpty());
  }
  EXPECT_FALSE(game.oldUserComeBack);
  EXPECT_EQ(game.count4Stage2Menu, after.returns);
  EXPECT_EQ(game.showPraisePanelOnMenuSceneLoaded, after.ratePrompt);
  EXPECT_EQ(game.showSignPanelOnMenuSceneLoaded, after.signIn);
  EXPECT_EQ(game.showWelcomeBackPanelOnMenuSceneLoaded, after.stageOffer);
  EXPECT_EQ(Profile().ShowPraisePanelCount(), ratePrompts + (shown == kRatePrompt));
  EXPECT_EQ(Profile().ShowPraisePanelDay(), shown == kRatePrompt ? today : earlierDay);
  EXPECT_EQ(Panels().UnlockStagePanelIsDisplay(), before.unlockPanel);
}

INSTANTIATE_TEST_SUITE_P(MenuArrival, ArrivalOrder, testing::ValuesIn(kArrivals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuArrival, TheVipOfferComesEveryThirdReturnOnADayItIsNotDeclined) {
  for (int returns = 1; returns <= 3; ++returns) {
    SCOPED_TRACE(fmt::format("return {}", returns));
    ReturnFromAStage();
    EXPECT_EQ(Player::Shown(kVipOffer) != nullptr, returns == 3);
  }
  EXPECT_EQ(Game().count4Stage2Menu, 0);
  player.Presses({"Checkbox", "Close"});

  for (int returns = 1; returns <= 3; ++returns) ReturnFromAStage();
  EXPECT_THAT(Greeting(), IsEmpty());
  EXPECT_EQ(Game().count4Stage2Menu, 3);

  // The next day's flag brings it at once: three returns have long been made.
  Profile().SetShouldShowVIPPanel(1);
  ReturnFromAStage();
  EXPECT_THAT(Greeting(), ElementsAre(kVipOffer));
}

TEST_F(MenuArrival, TheDailyStageOfferWaitsItsTurnInThePopUpQueue) {
  bool ahead = true;
  Game().popoutQueue.PushAction([&ahead](float) { return !ahead; });
  ReturnFromAStage([] {
    Game().showWelcomeBackPanelOnMenuSceneLoaded = true;
    Profile().SetWelcome(0);
  });
  EXPECT_FALSE(Game().showWelcomeBackPanelOnMenuSceneLoaded);
  EXPECT_THAT(Greeting(), IsEmpty());
  ahead = false;
  player.Wait(0.5);
  EXPECT_THAT(Greeting(), ElementsAre(kStageOffer));
}

}  // namespace
}  // namespace game

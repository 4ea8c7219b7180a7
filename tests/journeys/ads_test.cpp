/*
 * Drives a simulated player through the game's adverts: rewarded videos, interstitials, the offers
 * to remove ads, and cross-promotion. A rewarded request reaches the manager from a pressed
 * control or straight over the event bus. The network then shows an ad, fails or has none, and a
 * reward earned is paid after the ad closes, once the game's action queue is free. The tests
 * compare balances, sent events, the muting of the music and the panels left open. Time moves with
 * the player's waits, so their lengths must cover an ad and its reward.
 */
#include <gmock/gmock.h>

#include "game/ads/ad_network.h"
#include "game/ads/ads_agent.h"
#include "game/ads/ads_const.h"
#include "game/ads/ads_event.h"
#include "game/ads/ads_manager.h"
#include "game/ads/cross_promotion/ad_link_helper.h"
#include "game/ads/remove_ads.h"
#include "game/core/events/event_const.h"
#include "game/core/events/event_handler.h"
#include "game/core/preferences.h"
#include "game/core/shortcuts.h"
#include "game/data/stage.h"
#include "game/economy/festival/daily_task_panel.h"
#include "game/economy/festival/festival_store.h"
#include "game/economy/rewards/welcome_back_panel.h"
#include "game/economy/sign_in/sign_in_manager.h"
#include "game/economy/wheel/lottery_config.h"
#include "game/home/stage_menu_panel.h"
#include "game/modes/pk/pk_panel.h"
#include "game/stage_ui/revive_panel.h"
#include "journeys/result_screen.h"
#include "platform/services.h"

namespace support {
namespace {

using namespace game;
using namespace testing;

AdsManager& Ads() { return AdsManager::Instance(); }

void Request(const char* placement) {
  EventHandler::ExecuteEvent(EventConst::ShowRewardAD, placement, AdButton::NONE, "");
}

void Start(Player& player) {
  player.SkipFirstRun();
  player.Store().Set("OldUserShowIns", 0);
  ASSERT_TRUE(player.Menu());
  ASSERT_TRUE(player.ClosePopUps());
}

/// A rewarded placement: how to reach it, and what watching its ad must change.
struct Placement {
  const char* id;
  void (*open)(Player&);
  /// A part of its control's path, and the control's name. With none it is raised on the bus.
  const char* within;
  const char* control;
  // Reads the counter that the reward raises. The test takes it after the opener has run, since
  // some openers reset it.
  int (*balance)();
  int reward;
  bool festival = false;
  /// For a second raiser of a placement.
  const char* raiser = "";
};

// Two rows can share an id, and test names must be unique, so the raiser is added: lottery and
// lottery_result.
std::string NameOf(const Placement& placement) {
  return *placement.raiser ? fmt::format("{}_{}", placement.id, placement.raiser) : placement.id;
}

// The test library finds this by argument-dependent lookup, so it has to stay in the namespace of
// Placement. Without it a failing row would be printed as raw bytes.
void PrintTo(const Placement& placement, std::ostream* out) { *out << NameOf(placement); }

int Diamonds() { return Profile().Diamond(); }
int Revives() { return Profile().Resurrection(); }
int Unlocked() { return Game().allUnlockStageCount(); }
int Spins() { return Profile().LotteryCounr1Day(); }
int Skins() {
  return std::ranges::count_if(Game().skinConfig->dataList,
                               [](const auto& skin) { return Profile().GetSkin(skin.name) == 1; });
}

void Nothing(Player&) {}

void OpenOffers(Player& player) {
  Panels().gameOverPanel->LoadPopButtonConfig("none=ADDiamond&ADReviveCoins");
  ShowResult(player, FailedRun());
}

void OpenWheelOffer(Player& player) {
  Panels().gameOverPanel->LoadPopButtonConfig("none=Lottery");
  ShowResult(player, FailedRun());
}

void OpenRecommendation(Player& player) {
  RunResult run = FinishedRun();
  run.showDoubleRewardButton = false;
  // One result need not bring a recommendation, so results are shown until it comes, 20 at most.
  for (int i = 0; i < 20 && !Player::Shown("RecommendedStage"); ++i) ShowResult(player, run);
}

void OpenSnowOffer(Player& player) {
  Game().GetStageByID(3)->snowStart = Game().GetStageByID(3)->snowEnd = 5;
  ShowResult(player, FinishedRun());
}

void Die(Player& player) {
  // A later round that finds the panel still up from the round before just shows it anew, without
  // another run.
  if (Player::Shown("pfb_StagePanelRevivePanel")) return Game().ShowRevivePanel();
  ASSERT_TRUE(PlayStage(player, 3, LoadType::Line));
  const std::vector<float> taps = ReportStage()->taps;
  // Half of the stage's taps carry the run into the stage and then let it fail, which brings up
  // the revive panel.
  TapAt(player, std::span(taps).first(taps.size() / 2));
  ASSERT_TRUE(player.Until("pfb_StagePanelRevivePanel"));
}

void OpenWheel(Player&) {
  Profile().SetLotteryCounr1Day(1);
  Game().ShowLotteryPanel();
}

void OpenDiamondPrize(Player&) {
  // Looks the row up by its content, not its place in the table. The table has to hold a prize of
  // 50 of this type, or the search has no end; tripled it pays 150.
  int row = 0;
  while (Game().Gift(row)->type != "1" || Game().Gift(row)->number != 50) ++row;
  Game().ShowGiftPanel(*Game().Gift(row));
}

void OpenSignIn(Player&) {
  // A last sign-in of yesterday makes today's due again, and the count goes back to 0, so that
  // every round can sign in.
  Game().SetFinalSignInTime(DateTime::Now().AddDays(-1));
  Profile().SetSignInCount(0);
  Game().signInManager->Show();
}

void OpenTasks(Player&) { Panels().mDailyTaskPanel->Show(); }

void OpenChest(Player& player) {
  // Brings each task's progress to its own goal, which the chest needs to open.
  for (const auto& task : DayTaskStoreData::mTaskDatas.list) {
    DayTaskStoreData::SetData(task.taskType, task.taskNum);
  }
  OpenTasks(player);
}

void OpenMatchReward(Player&) {
  Game().ShowPKPanel();
  Object& button = *Panels().stageMenuPanel->GetPKPanel()->rewardBtnGO;
  // An object shows only if its parents are active too, so the whole chain up to the root is
  // switched on. No match has to be played this way.
  for (Object* part = &button; part; part = part->Parent()) part->SetActive(true);
  button.Get<Button>()->SetInteractable(true);
}

// clang-format off
const Placement kPlacements[] = {
    {"r0", OpenOffers, "Offers", "ADDiamond", Diamonds, 20},
    {"r_gameover_pop_btn_revive", OpenOffers, "Offers", "ADReviveCoins", Revives, 2},
    {"r_double", [](Player& p) { ShowResult(p, FinishedRun()); }, "", "DoubleButton", Diamonds, 60},
    {"r_double_snow", OpenSnowOffer, "", "DoubleSnowButton", [] { return Profile().SnowFlower(); }, 10, true},
    {"unlock_stage_207", OpenRecommendation, "RecommendedStage", "Unlock", Unlocked, 1},
    {"r_free_revive", Die, "", "ContinueByRewardButton", [] { return Profile().PlayerReviveCount(); }, 1},
    {"r1", [](Player&) { Game().ShowBuyRevivePanel(); }, "AdGift", "Free", Revives, 4},
    {"r_free_heart", [](Player&) { Game().ShowBuyEnergyPanel(); }, "AdGift", "Free", [] { return Game().Energy(); }, 10},
    {"r_free_diamonds", [](Player&) { Panels().ShowBuyDiamondPanel(); }, "AdGift", "Free", Diamonds, 20},
    {"r_free_diamonds", Nothing, "Header", "FreeDiamonds", Diamonds, 20, false, "home"},
    {"r2", [](Player& p) { p.Press("StoreTab"); }, "Store", "Free", Skins, 1},
    {"r3", [](Player&) { Panels().welcomeBackPanel->Owner().SetActive(true); }, "", "Triple", Diamonds, 90},
    {"unlock_stage", Nothing, "UnlcokByAD", "Free", Unlocked, 1},
    {"r_free_play", Nothing, "BySnow", "Try", [] { return +(Game().NowStageID != -1); }, 1, true},
    {"lottery", OpenWheel, "Buttons", "Second", Spins, 1},
    {"lottery", OpenWheelOffer, "Offers", "Lottery", Spins, 1, false, "result"},
    {"lottery_triplereward", OpenDiamondPrize, "", "Triple", Diamonds, 150},
    {"sign_double", OpenSignIn, "", "Double", [] { return Profile().SignInCount(); }, 1},
    {"daily_task_video", OpenTasks, "Task", "Video", [] { return DayTaskStoreData::GetData(TaskData::kVideos); }, 1, true},
    {"daily_task_reward_all", OpenChest, "", "chest_open", DayTaskStoreData::GetTotalReward, 1, true},
    {"pk_triple", OpenMatchReward, "PK", "Reward", Diamonds, 160},
    {"diy", Nothing, "", "AddSong", [] { return +(Player::Shown("pfb_LocalMusic") != nullptr); }, 1},
    {"r_unlock_stage", Nothing, nullptr, nullptr, Unlocked, 0},
};
// clang-format on

/// Presses the placement's control, scrolling down a list to it if need be.
void Raise(Player& player, const Placement& placement) {
  if (!placement.control) return Request(placement.id);
  for (int notch = 0; notch < 40; ++notch) {
    for (const ReachableControl& control : Ui::Controls()) {
      // Several panels have a control of the same name, such as Free, so the path must contain the
      // row's fragment as well.
      if (control.object->Name() == placement.control &&
          control.object->FullPath().find(placement.within) != std::string::npos) {
        return player.Press(control);
      }
    }
    player.Wheel({540, 1300}, -3);
    player.Wait(0.8);
  }
  FAIL() << "no control";
}

class RewardedAd : public TestWithParam<Placement> {};

TEST_P(RewardedAd, PaysExactlyWhenWatchedAndLeavesTheGameRunning) {
  const Placement& placement = GetParam();
  const TempFolder music;
  PlayerOptions options{.fps = 10};
  options.settings.music = music.Path();
  Player player(options);
  if (placement.festival) player.Store().Set("FestivalEndTime", "2026-12-31");
  Start(player);
  // The outcomes run in one game, in this order, so each also checks that the one before left
  // nothing behind. With none and fail no ad opens; skipped and watched both show one, and only
  // watched pays.
  for (const std::string_view outcome : {"none", "fail", "skipped", "watched"}) {
    SCOPED_TRACE(outcome);
    const bool shown = outcome == "skipped" || outcome == "watched";
    // Ads are ready while the panel opens, so that it can offer its control. The supply for this
    // round is set just before the press.
    ASSERT_TRUE(player.SetAds("ready"));
    ASSERT_NO_FATAL_FAILURE(placement.open(player));
    player.Wait(0.5);
    ASSERT_TRUE(player.SetAds(shown ? "ready" : outcome));
    const int before = placement.balance();
    player.TakeEvents();
    ASSERT_NO_FATAL_FAILURE(Raise(player, placement));

    if (shown) {
      // Longer than the panel waits for an ad to appear.
      player.Wait(outcome == "watched" ? 3.5 : 0.5);
      EXPECT_EQ(Ads().nowRewardADID, placement.id);
      EXPECT_TRUE(Ads().playing && Game().backgroundAudioSource->Mute());
      if (outcome == "skipped") player.Back();
    }
    ASSERT_TRUE(
        player.WaitFor([] { return !Ads().Busy() && !Player::Shown("pfb_AdLoadPanel"); }, 4));
    EXPECT_TRUE(player.WaitFor([] { return Game().actionQueue.finished(); }, 5));
    player.Wait(outcome == "watched" ? 6 : 0.2);

    EXPECT_EQ(placement.balance() - before, outcome == "watched" ? placement.reward : 0);
    // One close, and one outcome, for each ad that showed; none for one that did not.
    const std::vector<SentEvent> sent = player.TakeEvents();
    for (const char* event : {"AD_show_close", "AD_buttonclick"}) {
      // Skipping is an outcome too: it sends both events but pays nothing.
      EXPECT_EQ(std::ranges::count(sent, event, &SentEvent::name), shown ? 1 : 0) << event;
    }
    EXPECT_FALSE(Game().backgroundAudioSource->Mute());
    EXPECT_FALSE(Player::Shown("pfb_StagePanelRevivePanel") && Panels().revivePanel->stop);
    EXPECT_FALSE(Player::Shown("DoubleButton") || Player::Shown("DoubleSnowButton"));
  }
}

INSTANTIATE_TEST_SUITE_P(Ads, RewardedAd, ValuesIn(kPlacements),
                         [](const auto& info) { return NameOf(info.param); });

TEST(Ads, ASecondRequestOrASceneChangeNeverMisdirectsARewardOrLeavesTheMusicMuted) {
  Player player({.fps = 10});
  Start(player);
  const int diamonds = Diamonds(), revives = Revives();

  // The queue is busy, so the reward waits after the ad has closed.
  bool queueFree = false;
  // Holds the queue until the flag is set. This keeps the first reward unpaid after its ad has
  // closed, which leaves time for one more request to come in between.
  Game().actionQueue.PushAction([&](float) { return queueFree; });
  // Others come while the first waits for an ad, while that plays, and after it has closed.
  ASSERT_TRUE(player.SetAds("none"));
  Request(AdsConst::r_free_diamonds);
  ASSERT_TRUE(player.SetAds("ready"));
  Request(AdsConst::r1);
  player.Wait(2);
  Request(AdsConst::r1);
  player.Wait(5);
  Request(AdsConst::r1);
  queueFree = true;
  player.Wait(9);
  EXPECT_EQ(Diamonds(), diamonds + 20);

  Request(AdsConst::r1);
  player.Wait(1);
  // The reset comes while the ad plays, and must drop its reward and bring the music back. The
  // revives are compared with the count from the start, so this also shows that the three requests
  // above paid nothing.
  Ads().ResetAD();
  player.Wait(7);
  EXPECT_EQ(Revives(), revives);
  EXPECT_FALSE(Ads().Busy() || Game().backgroundAudioSource->Mute());
}

/// Always has an ad, and never shows it: the request times out, or the call throws.
struct StuckNetwork final : AdNetwork {
  bool Initialized() const override { return true; }
  // Without the exception it returns and reports nothing, so the caller is left to its own time
  // limit.
  void showAdVideo(const std::string&) override {
    if (throws) throw std::runtime_error("the player has gone");
  }

  bool throws = false;
};

TEST(Ads, ARequestThatFailsAbandonsItsPlacementOnceAndReportsNoOutcome) {
  Player player({.fps = 10});
  Start(player);
  int given = 0, abandoned = 0;
  // A placement of the test's own, put in front of the list. Its two callbacks count rewards and
  // abandonments through references to local variables.
  Ads().m_RewardArray.insert(Ads().m_RewardArray.begin(),
                             {"probe", [&] { ++given; }, [&] { ++abandoned; }});
  AdsAgent& agent = *AdsAgent::instance;
  const Handle<AdNetwork> house = agent.mAdNetwork;
  StuckNetwork& stuck = agent.Owner().Add<StuckNetwork>();

  const struct {
    const char* name;
    const char* supply;
    bool stuck, throws;
  } kFailures[] = {
      {"none ready", "none", false, false},
      {"show failed", "fail", false, false},
      {"never opens", "ready", true, false},
      {"throws", "ready", true, true},
  };
  for (const auto& failure : kFailures) {
    SCOPED_TRACE(failure.name);
    given = abandoned = 0;
    ASSERT_TRUE(player.SetAds(failure.supply));
    agent.mAdNetwork = house;
    // The stuck network replaces the usual one only for the last two rows; each pass first puts
    // the usual one back.
    if (failure.stuck) agent.mAdNetwork = stuck;
    stuck.throws = failure.throws;
    player.TakeEvents();
    EventHandler::ExecuteEvent(EventConst::ShowRewardAD, "probe", AdButton::AD201_520, "");
    ASSERT_TRUE(
        player.WaitFor([] { return !Ads().Busy() && !Player::Shown("pfb_AdLoadPanel"); }, 4));
    // Long enough for a late reward or a second abandonment to show up in the counts.
    player.Wait(6);

    EXPECT_EQ(given, 0);
    EXPECT_EQ(abandoned, 1);
    EXPECT_FALSE(Game().backgroundAudioSource->Mute());
    const std::vector<SentEvent> sent = player.TakeEvents();
    EXPECT_EQ(std::ranges::count(sent, "AD_buttonclick", &SentEvent::name), 0);
    // The flag counts as 1 or 0: one error event if the call threw, none otherwise.
    EXPECT_EQ(std::ranges::count(sent, "ADS_SHOW_ERROR", &SentEvent::name), failure.throws);
  }
  agent.mAdNetwork = house;
}

TEST(Ads, AShopRewardWhoseFlightHasNoLiveEndsIsPaidInFull) {
  Player player({.fps = 10});
  Start(player);
  Object& gone = Object::Create("Gone");
  const Handle<Object> stale = gone;
  gone.Destroy();
  // Gives the destruction time to take effect, which leaves the handle stale.
  player.Wait(0.1);

  const struct {
    const char* id;
    Handle<Object>*start, *target;
    int (*balance)();
    int reward;
  } kRewards[] = {
      {AdsConst::r1, &AdsEvent::m_ReviveStartTransf, &AdsEvent::m_ReviveTargetTransf, Revives, 4},
      {AdsConst::r_free_heart, &AdsEvent::m_HeartStartTransf, &AdsEvent::m_HeartTargetTransf,
       [] { return Game().Energy(); }, 10},
      {AdsConst::r_free_diamonds, &AdsEvent::m_DiamondStartTransf, &AdsEvent::m_DiamondTargetTransf,
       Diamonds, 20},
  };
  // A destroyed end reads as none, as one that was never set does.
  for (const auto& reward : kRewards) {
    SCOPED_TRACE(reward.id);
    *reward.start = *reward.target = stale;
    const int before = reward.balance();
    Request(reward.id);
    // Checked at once, as the wait below would also succeed if the request had never begun.
    ASSERT_TRUE(Ads().Busy());
    ASSERT_TRUE(player.WaitFor([] { return !Ads().Busy(); }, 8));
    EXPECT_TRUE(player.WaitFor([] { return Game().actionQueue.finished(); }, 5));
    player.Wait(3);
    EXPECT_EQ(reward.balance() - before, reward.reward);
  }
}

/// Ends that many plays, and gives the numbers of those after which an interstitial showed.
std::vector<int> Interrupted(Player& player, int plays) {
  std::vector<int> shown;
  for (int play = 1; play <= plays; ++play) {
    Profile().SetCount4Ins(Profile().Count4Ins() + 1);
    Game().TryShowIns(AdsConst::Interstitial);
    player.Wait(0.4);
    // The press succeeds only if an ad is on screen, so it both detects the ad and closes it.
    if (player.Press("Interstitial/Close")) shown.push_back(play);
    player.Wait(0.2);
    EXPECT_FALSE(Ads().playing || Game().backgroundAudioSource->Mute());
  }
  return shown;
}

TEST(Ads, InterstitialsFollowTheirRule) {
  Player player({.fps = 10});
  ASSERT_TRUE(player.Menu());
  // A first ad after the fourth play, then one after each third.
  EXPECT_THAT(Interrupted(player, 10), ElementsAre(4, 7, 10));

  Profile().SetOpenGameCount(2);
  Game().showInsTime = 0;
  EXPECT_THAT(Interrupted(player, 4), ElementsAre(1, 4));
  // Past two minutes the next play is due at once, although the last ad came on the play just
  // before.
  player.Skip(121);
  EXPECT_THAT(Interrupted(player, 2), ElementsAre(1));

  ASSERT_TRUE(player.SetAds("fail"));
  EXPECT_THAT(Interrupted(player, 2), IsEmpty());
  ASSERT_TRUE(player.SetAds("none"));
  EXPECT_THAT(Interrupted(player, 3), IsEmpty());
  ASSERT_TRUE(player.SetAds("ready"));

  // Each of the three exemptions is tried alone: the one before is taken back first. The timed one
  // lasts an hour, and the skip of 3601 s outruns it.
  Profile().SetVIP(1);
  EXPECT_THAT(Interrupted(player, 1), IsEmpty());
  Profile().SetVIP(0);
  Profile().SetRemovePopAds(1);
  EXPECT_THAT(Interrupted(player, 1), IsEmpty());
  Profile().SetRemovePopAds(0);
  Game().UpdateExpirationTime4Ad(TimeSpan::FromHours(1).ticks);
  EXPECT_THAT(Interrupted(player, 1), IsEmpty());
  player.Skip(3601);

  // One has long been due, and waits for the run to end.
  ASSERT_TRUE(PlayStage(player, 3, LoadType::Line));
  ASSERT_TRUE(player.Until("pfb_HouseAd"));
  EXPECT_EQ(ReportStage()->state, StageReport::State::Dead);
}

TEST(Ads, TheRemovalOfferNamesThePanelItWasTakenFromAndThenLocksItsButtons) {
  Player player({.fps = 10});
  Start(player);
  // An assertion in a lambda leaves only the lambda, so the callers wrap it to stop the test.
  const auto take = [&](std::initializer_list<const char*> controls) {
    player.TakeEvents();
    for (const char* control : controls) {
      ASSERT_TRUE(player.Press(control));
      player.Wait(0.5);
    }
    (void)player.Press("OK");
    player.Wait(0.5);
    EXPECT_TRUE(Game().RemovePopAds());
  };
  ASSERT_TRUE(player.Press("SettingsTab"));
  player.Wait(0.5);
  ASSERT_NO_FATAL_FAILURE(take({"settings_remove_ads", "Take offer"}));
  const std::vector<SentEvent> sent = player.TakeEvents();
  const auto report = std::ranges::find(sent, "RemoveAds", &SentEvent::name);
  ASSERT_NE(report, sent.end());
  EXPECT_EQ(*report->params.Find("p"), "203");

  // The shop's banner, in view when the offer is taken, locks in the next frame.
  Profile().SetRemovePopAds(0);
  Game().ShowBuyEnergyPanel();
  player.Wait(0.5);
  const Handle<Object> banner = Player::FindControl("remove_ads/Get")->object;
  int locked = 0;
  banner->Get<RemoveAdsButton>()->onRemovePopAdSuccess.Add(player, [&] { ++locked; });
  ASSERT_NO_FATAL_FAILURE(take({"remove_ads/Get", "Take offer"}));
  EXPECT_FALSE(banner->Get<Button>()->Interactable());
  EXPECT_EQ(locked, 1);
  // Shown again, it locks as it appears.
  banner->SetActive(false);
  banner->SetActive(true);
  player.Wait(0.5);
  EXPECT_FALSE(banner->Get<Button>()->Interactable());
  EXPECT_EQ(locked, 2);
}

TEST(Ads, TheRemovalPopUpPutsItsBoxBackInTheMiddleWhenItsOfferIsTaken) {
  Player player({.fps = 10});
  Start(player);
  Panels().removeAdpopupPanel->SetActive(true);
  player.Wait(0.5);
  const auto take = Player::FindControl("pfb_RemoveAdPopupPanel/Panel/Get");
  ASSERT_TRUE(take);
  Object& box = *take->object->Parent();
  // Moved aside, as a layout or an animation might leave it.
  const Vec3 aside(0, -300, 0);
  box.SetLocalPosition(aside);
  player.Wait(0.5);
  // If something else had centred the box by now, the check at the end would prove nothing.
  ASSERT_EQ(box.LocalPosition(), aside);

  player.TakeEvents();
  ASSERT_TRUE(player.Press("pfb_RemoveAdPopupPanel/Panel/Get"));
  player.Wait(0.5);
  ASSERT_TRUE(player.Press("Take offer"));
  player.Wait(0.5);
  EXPECT_TRUE(Game().RemovePopAds());
  EXPECT_EQ(box.LocalPosition(), Vec3(0));
  const std::vector<SentEvent> sent = player.TakeEvents();
  const auto report = std::ranges::find(sent, "RemoveAds", &SentEvent::name);
  ASSERT_NE(report, sent.end());
  EXPECT_EQ(*report->params.Find("p"), "207_2");
  (void)player.Press("OK");
  player.Wait(0.5);
  EXPECT_FALSE(Player::Shown("pfb_RemoveAdPopupPanel"));
}

/// Links to the configuration and the videos carry a secret, as does the ad service's key.
constexpr const char* kSecret = "s3cret";
constexpr const char* kConfigUrl = "https://example.org/config?token=s3cret";

/// Answers every download at once, and notes what was asked for.
struct PromotionServer final : platform::Network {
  platform::Reachability Reach() const override { return platform::Reachability::Carrier; }
  platform::Request<std::string> Probe(const std::string&) override {
    return platform::Request<std::string>(Failure{"not here"});
  }
  platform::Request<std::string> Fetch(const std::string& url, int64_t) override {
    asked.push_back(url);
    // Addresses that begin with the configuration's get the text set by the test; any other gets
    // the packaged video.
    return platform::Request<std::string>(
        url.starts_with(kConfigUrl) ? config : ReadFile(Assets::Folder() / "videos/house_ad.ogv"));
  }
  platform::Request<> Download(const std::string&, int64_t,
                               std::shared_ptr<platform::DownloadSink>) override {
    return platform::Request<>(Failure{"not here"});
  }

  std::string config;
  std::vector<std::string> asked;
};

TEST(Ads, CrossPromotionIgnoresAHostileConfigurationAndShowsASoundOneOnceADay) {
  std::vector<std::string> lines;
  // The subscription writes into the list above, so it is declared after it and goes first.
  const auto listening =
      Log::Subscribe([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
  PlayerOptions options{.fps = 10};
  options.settings.keys.ads = kSecret;
  Player player(options);
  Start(player);
  // Logging has to be on, or the search for the secret at the end could miss lines.
  Preferences::SetLogEnabled(true);
  const auto server = std::make_shared<PromotionServer>();
  platform::Services::Current().network = server;
  AdLinkHelper& helper = *AdLinkHelper::instance;
  helper.configUrl = kConfigUrl;
  const auto configure = [&](const char* name, const char* page) {
    server->config = fmt::format(
        R"({{"ShouldOpen": 1, "openInHome": 1, "openInResult": 1, "sourceName": "{}",
             "appUrl": "{}", "sourceHomeName": "home", "sourceUrl": "https://example.org/a?t={}",
             "sourceHomeUrl": "https://example.org/b?t={}"}})",
        name, page, kSecret, kSecret);
    helper.StartTask(helper.InitConfig());
    player.Wait(0.2);
  };

  // A name that climbs out of its folder, then a page that isn't a web address. Both are refused
  // before a video is asked for, so only the two configuration requests are seen.
  configure("../escaped", "https://example.org");
  configure("result", "file:///bin/sh");
  const Path data = platform::Services::Current().dataFolder;
  EXPECT_THAT(server->asked, ElementsAre(kConfigUrl, kConfigUrl));
  EXPECT_FALSE(exists(data / "adlink") || exists(data / "escaped") || helper.StartShow());

  configure("result", "https://example.org");
  // One sound configuration isn't enough to show anything yet; after the second the panel opens.
  EXPECT_FALSE(helper.StartShow());
  configure("result", "https://example.org");
  EXPECT_TRUE(helper.StartShow());
  player.Wait(0.3);
  ASSERT_TRUE(player.Press("pfb_AdLinkPanel/Panel/Close"));
  // The second show on the same day is refused, while the result screen still has its own video.
  EXPECT_FALSE(helper.StartShow());
  ShowResult(player, FailedRun());
  EXPECT_TRUE(Player::FindControl("AdLinkVideo"));
  // Four of the six requests are for the configuration, one per pass, which leaves one for each of
  // the two videos.
  EXPECT_EQ(server->asked.size(), 6);
  EXPECT_THAT(lines, Not(Contains(HasSubstr(kSecret))));
}

}  // namespace
}  // namespace support

/*
 * Plays the daily pop-ups, the prize wheel, the refilling hearts and the rate prompt over
 * simulated days, and checks that each reward is paid once and in full. RunOnDay starts the game
 * with a shifted clock in a run of its own; runs that share a folder share the saved profile, so a
 * reward can be followed across restarts. Payments are measured by taking Holdings::Now before a
 * step and asking it for its Gain afterwards. For the wheel, AwaitPrize reads the prize from the
 * slot at the top, and Worth turns it into the gain to expect.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include "game/data/app_const.h"
#include "game/economy/items/energy_reply.h"
#include "game/economy/sign_in/sign_in_manager.h"
#include "game/economy/wheel/lottery_panel.h"
#include "game/economy/wheel/lottery_ui.h"
#include "journeys/economy/shopper.h"
#include "platform/store/sqlite_store.h"

namespace game {
namespace {

using namespace support;

// These are compared whole with the names of canvases, the space in kPrize included. PopUpWatch
// has its own list of them, so a new pop-up must be added there too.
constexpr const char* kSignIn = "pfb_DailyRewardCanvas";
constexpr const char* kWheel = "pfb_Lottery_Panel";
constexpr const char* kPrize = "pfb_GetGift Panel";
constexpr const char* kVipOffer = "pfb_VIPPanelRoot";
constexpr const char* kStageOffer = "pfb_UnlockWitchADStageDaily";
constexpr const char* kComeback = "pfb_OldUserComeBackPanel";

/// Fails the test when two pop-ups are up at once.
class PopUpWatch final : public Component {
  void LateUpdate() override {
    std::string shown;
    int count = 0;
    for (const Canvas* canvas : Canvas::AllRunning()) {
      const std::string& name = canvas->Owner().Name();
      for (const char* popUp : {kSignIn, kWheel, kPrize, kVipOffer, kStageOffer, kComeback}) {
        // The comma keeps both steps under the one `if`: the name is noted and the pop-up counted
        // together.
        if (name == popUp) shown += " " + name, ++count;
      }
    }
    if (count < 2) return;
    ADD_FAILURE() << "Shown together:" << shown;
    // One overlap can last for many frames, so the watch stops after its first report.
    SetEnabled(false);
  }
};

/// One run of the game, so many days after the first.
void RunOnDay(const TempFolder& folder, double day, const std::function<void(Shopper&)>& play) {
  SCOPED_TRACE(fmt::format("day {}", day));
  RunApart([&] {
    PlayerOptions options = PlayerOptions::In(folder);
    options.now = options.now.AddDays(day);
    // A fixed seed makes the day repeatable. Fractions are cut off after the multiplication: day
    // 17.5 gives 175, while 0.01 and 0.02 both give 0, like day 0.
    options.seed = static_cast<uint64_t>(day * 10);
    Shopper player(options);
    player.Frame();
    Object& watch = Object::Create("PopUpWatch");
    // The watch is made before the menu loads, to see the first pop-up, and must survive that
    // change of scene.
    watch.KeepAcrossScenes();
    watch.Add<PopUpWatch>();
    ASSERT_TRUE(player.Menu());
    player.Wait(0.5);
    play(player);
  });
}

/// The day's VIP offer comes first; declined for the day, it makes way at the next return.
void DeclineVip(Shopper& player) {
  player.Presses({"Checkbox", "Close"});
  player.StayAway(400);
}

// The kind is used as the index, so the order of the rows matters and the kind must be from 0 to
// 4. A prize of 50 of kind 1, tripled, is 150 diamonds; the last kind gives hours of both sorts.
Holdings Worth(const Lottery& prize, int multiple = 1) {
  const int n = prize.number * multiple;
  const Holdings byKind[] = {{.hearts = n},
                             {.diamonds = n},
                             {.revives = n},
                             {.reviveHours = n},
                             {.heartHours = n, .reviveHours = n}};
  return byKind[prize.Kind()];
}

/// Waits for the turning wheel, and gives the prize that has stopped under the pointer.
Lottery AwaitPrize(Shopper& player) {
  EXPECT_TRUE(player.Until("Bingo"));
  const auto& slots = Panels().lotteryPanel->giftUIs;
  // The pointer is at the top, so the slot with the greatest height is the winner. The check of
  // its horizontal position shows that the wheel did not stop between two slots.
  const auto top = *std::ranges::max_element(
      slots, {}, [](const auto& slot) { return slot->Owner().Position().y; });
  EXPECT_NEAR(top->Owner().Position().x, 0, 0.01);
  const Lottery prize = top->lottery;
  EXPECT_TRUE(player.Until(kPrize));
  player.Wait(0.3);
  return prize;
}

void ClaimPrize(Shopper& player) {
  const Lottery prize = AwaitPrize(player);
  // Taken only when the prize is on show, so a prize paid already as the wheel stopped would be
  // missing from the gain.
  const auto before = Holdings::Now();
  player.Presses({"Claim"});
  EXPECT_EQ(before.Gain(), Worth(prize));
}

TEST(DailyRewards, ComeDayByDayAcrossRestarts) {
  const TempFolder folder;
  // What each day must bring in all, by index. The odd days include the doubling by an ad, and the
  // last is empty because that day gives a skin.
  const Holdings week[] = {{.diamonds = 100},
                           {.hearts = 20},
                           {.diamonds = 150},
                           {.revives = 10},
                           {.heartHours = 2},
                           {.diamonds = 600},
                           {}};
  for (int day = 0; day < 7; ++day) {
    RunOnDay(folder, day, [&](Shopper& player) {
      DeclineVip(player);
      const auto before = Holdings::Now();
      if (day == 6) {
        player.Presses({"ClaimSkin", "Equip"});
        EXPECT_EQ(Profile().SelectedSkin(), "Blossom");
      } else if (day % 2 == 1) {
        player.Watch("Double");
      } else {
        // Two quick presses must claim once: the first day brings 100 diamonds, not 200.
        player.DoublePress("Panel/Claim");
        player.Settle();
      }
      // A late ad must not claim tomorrow's box.
      EventHandler::ExecuteEvent(EventConst::OnGetSignDoubleReward);
      player.Settle();
      EXPECT_EQ(before.Gain(), week[day]);
      // Also shows that the late ad event above has not moved the count on to the next day.
      EXPECT_EQ(Profile().SignInCount(), day + 1);

      // The stage offer comes at the first return of the day and stays away at the second.
      for (const bool offered : {true, false}) {
        player.StayAway(400);
        EXPECT_EQ(Player::Shown(kStageOffer) != nullptr, offered);
        EXPECT_TRUE(player.ClosePopUps());
      }
    });
  }

  for (int day = 7; day < 10; ++day) {
    RunOnDay(folder, day, [&](Shopper& player) {
      DeclineVip(player);
      player.StayAway(400);
      // From the eighth day the wheel takes the place of the sign-in box, and the day still counts
      // as signed in.
      EXPECT_EQ(Profile().SignInCount(), day + 1);
      player.Presses({"Receive"});
      ClaimPrize(player);
      // The first spin was free and the other two each cost an ad. After the third the wheel
      // closes by itself and has no more to give that day.
      for (const char* spin : {"Second", "Third"}) {
        player.Watch(spin);
        ClaimPrize(player);
      }
      EXPECT_FALSE(Player::Shown(kWheel));
      player.Presses({"Lottery"});
      EXPECT_TRUE(Player::ShowsText("No spins left"));
    });
  }

  // The last run was on day 9, so the player has been away for eight and a half days.
  RunOnDay(folder, 17.5, [&](Shopper& player) {
    ASSERT_TRUE(Player::Shown(kComeback));
    const auto before = Holdings::Now();
    player.DoublePress("Claim");
    player.Settle();
    EXPECT_EQ(before.Gain(), (Holdings{.diamonds = 750, .hearts = 15}));
    EXPECT_TRUE(Unlocked(FirstStageOf(Stage::UnlockType::AD)));
    // Asked for directly and then by another return, the panel must stay away once its gift was
    // taken.
    Game().ShowOldUserComeBackPanel();
    player.StayAway(400);
    EXPECT_FALSE(Player::Shown(kComeback));
  });
  RunOnDay(folder, 18, [](Shopper&) { EXPECT_EQ(Profile().OldUserBack(), 1); });
}

TEST(DailyRewards, APopUpLeftOpenMakesWayForTheNextAndComesBack) {
  const TempFolder folder;
  RunOnDay(folder, 0, [](Shopper& player) {
    // Closed without its checkbox, the VIP offer is not declined for the day and shows again at
    // the next return.
    player.Presses({"Close"});
    Game().AddPopoutDailyRewardPanel();
    player.StayAway(400);
    EXPECT_TRUE(Player::Shown(kVipOffer));
    // The comeback gift arrives while the VIP offer is still open. Once the gift is claimed, Back
    // deals with the offer that has returned, and the waiting sign-in box follows.
    player.StayAway(8 * kDay);
    player.Presses({"pfb_OldUserComeBackPanel/Panel/Claim"});
    player.Settle();
    player.Back();
    player.Wait(0.3);
    player.Presses({"pfb_DailyRewardCanvas/Panel/Claim"});
    EXPECT_EQ(Profile().SignInCount(), 1);
  });
}

TEST(DailyRewards, HeartsComeBackWhileOpenAndWhileClosed) {
  const TempFolder folder;
  RunOnDay(folder, 0, [](Shopper& player) {
    Game().EnergyUP(-5);
    player.Skip(55);
    player.Wait(0.1);
    // A heart takes two minutes: 120 seconds less the 55 that passed leaves 65.
    EXPECT_EQ(Game().energyReply->GetRemainTime(), "01:05");
    // Spending more hearts must not restart the running timer. After 64 seconds and a half the
    // heart is still due, and one second later it has come.
    Game().EnergyUP(-5);
    player.Skip(64);
    player.Wait(0.5);
    EXPECT_EQ(Game().Energy(), 5);
    player.Wait(1);
    EXPECT_EQ(Game().Energy(), 6);
  });
  // The clock now stands 780 seconds after the first start, and the last heart came after about
  // 120. The 660 seconds between are five and a half periods, so five hearts join the six.
  RunOnDay(folder, 780 / kDay, [](Shopper& player) {
    EXPECT_EQ(Game().Energy(), 11);
    Game().EnergyUP(-11);
    // One hour of free hearts. After 3000 seconds the count is still 0, and once 3601 have passed
    // the hour is over and the hearts are full at 15.
    Game().UpdateExpirationTime4Heart(TimeSpan::FromHours(1).ticks);
    player.Skip(3000);
    player.Wait(0.5);
    EXPECT_EQ(Game().Energy(), 0);
    player.Skip(601);
    player.Wait(0.5);
    EXPECT_EQ(Game().Energy(), 15);
  });
}

TEST(DailyRewards, StageOfferUnlocksItsStageForAnAd) {
  Shopper player;
  // Marks today as signed in, so that the stage offer has its turn without the sign-in box.
  player.Store().Set("FinalSignDateTime", DateTime::Now().TicksText());
  ASSERT_TRUE(player.Menu());
  ASSERT_TRUE(player.Until(kStageOffer));
  const int stage = FirstStageOf(Stage::UnlockType::AD);
  EXPECT_TRUE(Player::ShowsText(Game().GetStageByID(stage)->stageName));
  player.Wait(0.3);
  player.Watch("Unlock");
  EXPECT_EQ(Profile().GetStageUnlocked(stage), 1);
}

TEST(DailyRewards, PlayingAComebackStagePaysTheGiftFirst) {
  Shopper player;
  player.Arrive();
  player.StayAway(8 * kDay);
  player.DoublePress("Stage0/UnLockPanel/PlayButton");
  // Checked before the stage is waited for: the gift is paid, and just once, although Play was
  // pressed twice.
  EXPECT_EQ(Profile().Diamond(), 750);
  EXPECT_TRUE(player.WaitFor([] { return Game().NowStageID >= 0; }));
  EXPECT_TRUE(Unlocked(Game().NowStageID));
}

TEST(DailyRewards, AFlightIsPaidOnceWhenTheGameClosesUnderIt) {
  const TempFolder folder;
  RunOnDay(folder, 0, [](Shopper& player) {
    DeclineVip(player);
    EXPECT_TRUE(player.Press("Panel/Claim"));
    EXPECT_TRUE(player.WaitFor([] { return Profile().Diamond() > 0; }));
    // The diamonds are added bit by bit as they fly in. The run ends between the first and the
    // hundredth, and the next one must find exactly 100.
    EXPECT_LT(Profile().Diamond(), 100);
  });
  RunOnDay(folder, 0.1, [](Shopper&) { EXPECT_EQ(Profile().Diamond(), 100); });
}

TEST(Wheel, PaysOnceWhateverHappensDuringASpin) {
  Shopper player;
  player.Store().Set("SignInCount", 9);
  player.Arrive();
  player.Presses({"Lottery"});
  // Further requests while the wheel turns must be ignored, by either way of asking, so the day
  // counts one spin.
  Game().Lottery();
  Game().Lottery();
  Game().OpenLotteryAndRotate();
  EXPECT_EQ(Profile().LotteryCounr1Day(), 1);
  player.Back();
  // A whole day passes during the spin. The wheel must stay in front with no VIP offer over it,
  // and the prize is still paid before the count starts anew.
  player.StayAway(kDay);
  EXPECT_TRUE(Player::Shown(kWheel));
  EXPECT_FALSE(Player::Shown(kVipOffer));
  ClaimPrize(player);
  EXPECT_EQ(Profile().LotteryCounr1Day(), 0);
}

TEST(Wheel, StillOwesAPrizeWhosePaymentFailedAndPaysItAtTheNextStart) {
  constexpr int kTenHearts = 1;
  const TempFolder folder;
  RunApart([&] {
    Shopper player(PlayerOptions::In(folder));
    player.Arrive();
    Game().GMTOLottery(kTenHearts);
    ASSERT_TRUE(player.Until(kPrize));
    player.Wait(0.3);
    // Granting hearts updates their counter first, so without it the grant throws before it pays.
    const auto counters = std::exchange(Panels().playerItemPanel, nullptr);
    player.Presses({"Claim"});
    // Put back at once, so that only the claim runs without its counters.
    Panels().playerItemPanel = counters;
    EXPECT_THAT(player.TakeErrors(), testing::ElementsAre(testing::HasSubstr("PlayerItemPanel")));
    EXPECT_EQ(Profile().Energy(), AppConst::MaxHeartNum);
    // The debt is stored as kind and number: kind 0 is hearts, as in Worth, and there are 10 of
    // them. The next start pays it and clears the entry.
    EXPECT_EQ(Profile().LotteryPrizeOwed(), "0 10");
  });
  RunApart([&] {
    Shopper player(PlayerOptions::In(folder));
    player.Arrive();
    EXPECT_EQ(Profile().Energy(), AppConst::MaxHeartNum + 10);
    EXPECT_EQ(Profile().LotteryPrizeOwed(), "");
  });
}

TEST(Wheel, PaysByItsTableAndStopsOnWhatItPays) {
  constexpr int kDrawsPerGroup = 20'000;
  Shopper player;
  player.Arrive();
  LotteryPanel& wheel = *Panels().lotteryPanel;
  const LotteryConfig& table = *Game().lotteryConfig;
  // Groups are numbered from 1, and the first empty one ends the table.
  for (int group = 1; !table.Group(group).empty(); ++group) {
    SCOPED_TRACE(fmt::format("group {}", group));
    std::array<int, LotteryConfig::kSlots> wins{};
    for (int draw = 0; draw < kDrawsPerGroup; ++draw) {
      // The next draw does not wait for the wheel to stop. The slot it will stop on and the prize
      // it will pay are both known at once, and must agree.
      wheel.RotateLottery(group);
      ++wins[wheel.id];
      ASSERT_EQ(wheel.giftUIs[wheel.id]->lottery, wheel.getlottery);
    }
    std::string measured;
    for (int slot = 0; slot < LotteryConfig::kSlots; ++slot) {
      const Lottery& prize = table.Group(group)[slot];
      // Both ends of the range belong to the prize, hence the 1: a range from 0 to 99 covers 100
      // draws.
      const double chance = (prize.maxpercent - prize.minpercent + 1.0) / LotteryConfig::kDraws;
      const double share = 1.0 * wins[slot] / kDrawsPerGroup;
      // For a chance of one half, 20,000 draws scatter by about 0.0035, so this margin is more
      // than three times that.
      EXPECT_NEAR(share, chance, 0.012) << prize.id;
      measured += fmt::format(" {}:{:.2f}/{:.2f}", prize.id, 100 * share, 100 * chance);
    }
    fmt::print("wheel group {} measured/table %:{}\n", group, measured);
  }
  // The last draw is turning; it stops under the pointer and pays that prize.
  const Lottery last = wheel.getlottery;
  const auto before = Holdings::Now();
  EXPECT_EQ(AwaitPrize(player), last);
  player.Presses({"Claim"});
  EXPECT_EQ(before.Gain(), Worth(last));
}

TEST(Wheel, TriplesAPrizeForAnAdButNotOneThatWasReceived) {
  Shopper player;
  player.Arrive();
  constexpr int kFiftyDiamonds = 2;
  for (const int multiple : {3, 1}) {
    const auto before = Holdings::Now();
    Game().GMTOLottery(kFiftyDiamonds);
    ASSERT_TRUE(player.Until(kPrize));
    player.Wait(0.3);
    multiple == 3 ? player.Watch("Triple") : player.Presses({"Claim"});
    // The ad's reward arriving again, or after a plain claim, must add nothing: the gains stay 150
    // and 50.
    Game().LottertyTripleReward();
    EXPECT_EQ(before.Gain(), (Holdings{.diamonds = 50 * multiple}));
  }
}

TEST(Wheel, CountsASpinAfterMidnightForTheNewDay) {
  Shopper player;
  player.Store().Set("LotteryCounr1Day", 2);
  player.Arrive();
  player.Presses({"StoreTab"});
  // Midnight passes with no return to the game to announce it, so the spin itself must notice the
  // new day: the count becomes 1, not 3.
  player.Skip(kDay);
  Game().OpenLotteryAndRotate();
  EXPECT_EQ(Profile().LotteryCounr1Day(), 1);
}

TEST(Wheel, OutlivesTablesThatDoNotFit) {
  Shopper player;
  player.Arrive();
  // Even an empty table must leave the wheel with its eight slots filled.
  Game().SetLotteryConfig({});
  Game().InitGifts();
  ASSERT_EQ(Panels().lotteryPanel->giftUIs.size(), 8u);

  for (Lottery& prize : Game().lotteryConfig->lotterieslist) prize.nameid = "99";
  // An index outside the table must do no harm, and the wheel must still turn and pay afterwards.
  Game().GMTOLottery(-1);
  Game().OpenLotteryAndRotate();
  ClaimPrize(player);
}

/// Ends a run as a crash does: with no quit, and with what the store has committed.
[[noreturn]] void EndWithoutQuitting() {
  // _exit does not flush the standard streams, so messages still held there would be lost.
  std::fflush(nullptr);
  // The exit code carries a failure out of this process, whose test results end with it.
  _exit(testing::Test::HasFailure() ? 1 : 0);
}

/// The diamonds that a run left in the store.
int StoredDiamonds(const TempFolder& folder) {
  // Reads the store without starting the game, because a start would pay what is still owed. The
  // -1 for a store that does not open matches no amount expected.
  const auto store = platform::SqliteStore::Open(PlayerOptions::In(folder).settings.data);
  EXPECT_TRUE(store) << store.Reason();
  return store ? (*store)->GetInt("Diamond") : -1;
}

/// Gives every slot its own number of diamonds, and all draws to the slot `winner`, which holds
/// `diamonds`.
void RigWheel(int winner, int diamonds) {
  // Goes through the rows of all groups, so the result does not depend on which group a spin draws
  // from.
  std::vector<Lottery>& rows = Game().lotteryConfig->lotterieslist;
  for (int row = 0; row < std::ssize(rows); ++row) {
    const int slot = row % LotteryConfig::kSlots;
    const bool wins = slot == winner;
    Lottery& prize = rows[row];
    prize.type = "1";
    // The losing slots hold 100 and more, each its own number, so a wrong payment would also tell
    // which slot it came from.
    prize.number = wins ? diamonds : 100 + slot;
    // Draws start at 0, so a range of -1 to -1 is never hit, while the winner's range covers all
    // of them.
    prize.minpercent = wins ? 0 : -1;
    prize.maxpercent = wins ? LotteryConfig::kDraws - 1 : -1;
  }
}

TEST(Wheel, APrizeWonAsTheGameEndsIsPaidOnceAtItsSingleAmount) {
  struct Ending {
    const char* when;
    // Plays from the start of the second spin up to the moment at which the run ends.
    std::function<void(Shopper&)> reach;
    // False for a run cut off like a crash, where nothing can be paid on the way out.
    bool quits = true;
    /// How many times over the prize was received, or 0 when it was not.
    int received = 0;
  };
  const Ending kEndings[] = {
      {"as the wheel turns", [](Shopper& player) { player.Wait(1); }},
      {"as it stops", [](Shopper& player) { EXPECT_TRUE(player.Until("Bingo")); }},
      {"with the prize on show", [](Shopper& player) { EXPECT_TRUE(player.Until(kPrize)); }},
      {"during the ad that would triple it",
       [](Shopper& player) {
         EXPECT_TRUE(player.Until(kPrize));
         player.Wait(0.3);
         EXPECT_TRUE(player.Press("Triple"));
         EXPECT_TRUE(player.Until("Clip", 5));
       }},
      {"after it was received", ClaimPrize, true, 1},
      {"after the ad tripled it",
       [](Shopper& player) {
         AwaitPrize(player);
         player.Watch("Triple");
       },
       true, 3},
      {"unexpectedly as the wheel turns", [](Shopper& player) { player.Wait(1); }, false},
  };
  // The day's first spin was received before; the prize of the second, which an ad can triple,
  // is the one at stake.
  constexpr int kFirstPrize = 7;
  constexpr int kSecondPrize = 50;
  for (int ending = 0; ending < std::ssize(kEndings); ++ending) {
    const auto& [when, reach, quits, received] = kEndings[ending];
    SCOPED_TRACE(when);
    // Each ending wins on slots of its own, so that paying any other slot would show.
    const int firstSlot = (ending + 4) % LotteryConfig::kSlots;
    // With eight slots the two lie opposite each other: ending 0 wins on slots 4 and 0, ending 6
    // on slots 2 and 6.
    const int secondSlot = ending % LotteryConfig::kSlots;
    // A prize that was not received is still paid once. That makes 7 + 50 = 57 diamonds, or 7 +
    // 150 = 157 after the tripling ad.
    const int paid = kFirstPrize + kSecondPrize * std::max(received, 1);
    const TempFolder folder;
    RunOnDay(folder, 0, [&](Shopper& player) {
      EXPECT_TRUE(player.ClosePopUps());
      ASSERT_EQ(Profile().Diamond(), 0);
      RigWheel(firstSlot, kFirstPrize);
      Game().Lottery();
      ClaimPrize(player);
      ASSERT_EQ(Profile().Diamond(), kFirstPrize);
      RigWheel(secondSlot, kSecondPrize);
      Game().Lottery();
      // The winner is settled as soon as the spin begins, so the prize is owed from here on,
      // wherever the run then ends.
      ASSERT_EQ(Panels().lotteryPanel->id, secondSlot);
      reach(player);
      if (!quits) EndWithoutQuitting();
    });
    // Paid as the game quits, or else at the next start.
    EXPECT_EQ(StoredDiamonds(folder), quits ? paid : kFirstPrize);
    // The first restart pays what a crash left owing, and the second shows that it is not paid
    // again. Both fall on the same day, so the count of two spins must stand.
    for (const double restart : {0.01, 0.02}) {
      RunOnDay(folder, restart, [&](Shopper&) {
        EXPECT_EQ(Profile().Diamond(), paid);
        EXPECT_EQ(Profile().LotteryCounr1Day(), 2);
        EXPECT_FALSE(Player::Shown(kPrize));
      });
    }
  }
}

TEST(RatePrompt, IsArmedOnlyOnALaterDayAndThreeTimesAtMost) {
  Shopper player;
  player.Arrive();
  // Tells whether the prompt would show at the next menu, and clears the flag so that one answer
  // cannot leak into the next.
  const auto arms = [] {
    Game().TryShowPraisePanel();
    return std::exchange(Game().showPraisePanelOnMenuSceneLoaded, false);
  };
  EXPECT_FALSE(arms());
  player.Skip(kDay);
  // On the later day the count decides: 3 showings are the limit, while 2 leave room for one more.
  Profile().SetShowPraisePanelCount(3);
  EXPECT_FALSE(arms());
  Profile().SetShowPraisePanelCount(2);
  EXPECT_TRUE(arms());
  // Having gone to rate, the player is not asked again, although the count alone would still allow
  // it.
  Game().OnClickPraisePanelRate();
  EXPECT_FALSE(arms());
}

}  // namespace
}  // namespace game

// A player who does anything at all. ORVANTA_RANDOM_SEED and ORVANTA_RANDOM_RUNS make a longer run.

#include "game/core/facade.h"
#include "game/core/ui_manager.h"
#include "game/home/stage_menu_panel.h"
#include "support/stage_play.h"

namespace {

using namespace game;
using namespace support;

constexpr double kSecondsInARun = 300;

// A variable that is unset or holds no whole number gives the fallback.
int FromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text ? ParseInt(text).value_or(fallback) : fallback;
}

// Every choice comes from one stream of random numbers, so a seed names a sequence of choices. A
// draw added or removed anywhere shifts all the later ones, and an old seed then tells another
// story.
class RandomPlayer {
 public:
  RandomPlayer(Player& player, uint64_t seed) : player_(player), random_(seed) {}

  void Play() {
    ASSERT_TRUE(player_.Menu());
    while (player_.Machine().Now() < kSecondsInARun && !Loop::QuitRequested()) {
      Act();
      // Often no pause at all: the second press of a hasty player.
      player_.Wait(OneIn(3) ? 0 : random_.Range(0.f, 1.2f));
      // Checked after each act, while the deed to blame is still the last one in the story.
      ASSERT_EQ(player_.TakeErrors(), std::vector<std::string>()) << Story();
      ASSERT_FALSE(Player::ShowsText("[ERROR]")) << Story();
    }
    ASSERT_TRUE(Loop::QuitRequested() || FindTheWayHome()) << "Stuck. " << Story();
  }

 private:
  struct Habit {
    int weight;
    void (RandomPlayer::*act)();
  };

  // The weights add up to 100 and the draw is from 0 to 99. A draw of 65 less 60 is 5, and less 12
  // is below zero, so PlayWell is chosen. With a smaller sum some draws would do nothing; with a
  // larger one the last habits would lose their share.
  void Act() {
    static constexpr Habit kHabits[] = {
        {60, &RandomPlayer::PressAControl}, {12, &RandomPlayer::PlayWell},
        {6, &RandomPlayer::TapAnywhere},    {7, &RandomPlayer::Drag},
        {8, &RandomPlayer::Back},           {2, &RandomPlayer::LookAway},
        {2, &RandomPlayer::ChangeTheWorld}, {3, &RandomPlayer::Idle}};
    int draw = random_.Range(0, 100);
    for (const Habit& habit : kHabits) {
      draw -= habit.weight;
      if (draw < 0) return (this->*habit.act)();
    }
  }

  void PressAControl() {
    const auto controls = Ui::Controls();
    if (controls.empty()) return;
    const auto& control = controls[random_.Range(0, static_cast<int>(controls.size()))];
    Note("press " + control.object->FullPath());
    player_.Press(control);
  }

  void PlayWell() {
    const auto stage = ReportStage();
    if (!stage || stage->state != StageReport::State::Playing) return PressAControl();
    // The taps must be in ascending order for this search, which finds the first one later than
    // the clock. The span only points into `stage`, which has to live until the taps are done.
    const auto ahead =
        std::span(std::ranges::upper_bound(stage->taps, stage->clock), stage->taps.end());
    const size_t count =
        OneIn(4) ? ahead.size() : std::min<size_t>(ahead.size(), random_.Range(5, 60));
    Note(fmt::format("{} taps in time", count));
    TapAt(player_, ahead.first(count));
  }

  void TapAnywhere() {
    const Vec2 point = Anywhere();
    Note(fmt::format("tap {:.0f} {:.0f}", point.x, point.y));
    player_.Tap(point);
  }

  void Drag() {
    Note("drag");
    // Drawn in a statement of its own, because C++ leaves the order of a call's arguments open,
    // and the two ends could change places for the same seed.
    const Vec2 from = Anywhere();
    player_.Drag(from, Anywhere());
  }

  void Back() {
    Note("back");
    player_.Back();
  }

  void LookAway() {
    constexpr std::array kAbsences{5.0, 700.0, 86'400.0, 9 * 86'400.0};
    const double seconds = kAbsences[random_.Range(0, 4)];
    Note(fmt::format("away for {} s", seconds));
    player_.Focus(false);
    player_.Skip(seconds);
    player_.Focus(true);
  }

  void ChangeTheWorld() {
    const bool online = !OneIn(3);
    const char* ads = std::array{"ready", "ready", "none", "fail"}[random_.Range(0, 4)];
    Note(fmt::format("online {}, ads {}", online, ads));
    player_.SetNetwork(online ? platform::Reachability::LocalArea : platform::Reachability::None);
    player_.SetAds(ads);
  }

  void Idle() {
    Note("idle");
    OneIn(3) ? player_.Machine().Stall(2) : player_.Wait(6);
  }

  // The menu alone is not enough: whatever lies on top at this point must belong to the stage
  // menu, so a panel covering it means not home.
  static bool AtHome() {
    const Facade& facade = Facade::Instance();
    const Object* top = Ui::HitTest(Player::ToEngine({540, 1860}));
    return facade.gameState == Facade::GameState::Menu && top &&
           top->IsWithin(facade.uiManager->stageMenuPanel->Owner());
  }

  bool FindTheWayHome() {
    for (int attempt = 1; attempt <= 200 && !AtHome(); ++attempt) {
      OneIn(4) ? PressAControl() : Back();
      player_.Wait(random_.Range(0.6f, 3.f));
    }
    return AtHome();
  }

  bool OneIn(int count) { return random_.Range(0, count) == 0; }
  // The braces fix the order, x before y; parentheses would not.
  Vec2 Anywhere() { return Vec2{random_.Value(), random_.Value()} * kScreenSize; }

  void Note(const std::string& deed) {
    story_.push_back(fmt::format("{:.2f} {}", player_.Machine().Now(), deed));
    if (story_.size() > 14) story_.pop_front();
  }
  std::string Story() const { return fmt::format("It last did:\n{}", fmt::join(story_, "\n")); }

  Player& player_;
  RandomStream random_;
  std::deque<std::string> story_;
};

class RandomPlay : public testing::TestWithParam<int> {};

TEST_P(RandomPlay, NothingBreaksAndHomeCanAlwaysBeReached) {
  const int seed = FromEnvironment("ORVANTA_RANDOM_SEED", 0) + GetParam();
  const TempFolder folder;
  PlayerOptions options = PlayerOptions::In(folder);
  options.fps = 50;
  options.settings.music = folder / "music";
  if (seed % 3 == 0) options.settings.festivalEnd = "2027-01-01";
  create_directories(options.settings.music);

  for (int run = 0; run < FromEnvironment("ORVANTA_RANDOM_RUNS", 2) && !HasFailure(); ++run) {
    SCOPED_TRACE(fmt::format("seed {}, run {}", seed, run));
    options.seed = seed * 1000 + run;
    // The shift adds up over the runs, since `options` is kept: run 1 starts 13 hours on and run 2
    // another 26, which makes 39. The folder is kept as well, so a run goes on from the profile of
    // the one before.
    options.now = options.now.AddHours(13 * run);
    RunApart([&] {
      Player player(options);
      // With the base seed at 0, seed 0 gets both the festival and these diamonds, seed 1 neither,
      // seed 2 only the diamonds and seed 3 only the festival.
      if (seed % 2 == 0 && run == 1) player.Store().Set("Diamond", 20'000);
      RandomPlayer(player, options.seed).Play();
      fmt::print("Played for {:.0f} s\n", player.Machine().Now());
    });
  }
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomPlay, testing::Range(0, 4));

}  // namespace

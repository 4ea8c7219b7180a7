#pragma once

#include "game/data/stage_config.h"
#include "game/economy/context.h"
#include "game/home/buttons/stage_button_ui.h"
#include "game/home/list/stage_element.h"
#include "support/stage_play.h"

namespace game {

inline constexpr double kDay = 86'400;

/// A returning player who gets no pop-up ads, with the moves that the economy's journeys share. A
/// move that cannot be made fails the test.
class Shopper : public support::Player {
 public:
  explicit Shopper(support::PlayerOptions options = {}) : Player(std::move(options)) {
    if (!Store().Find("OpenGameCount")) SkipFirstRun();
    for (const char* key : {"NewUserShowIns", "OldUserShowIns"}) Store().Set(key, 0);
    // No song is fetched ahead on a carrier's network.
    SetNetwork(platform::Reachability::Carrier);
  }

  /// Starts the game and closes whatever greets the player.
  void Arrive() {
    EXPECT_TRUE(Menu());
    EXPECT_TRUE(ClosePopUps());
  }

  /// Presses each control in turn, with time for a dialog to open in between.
  void Presses(std::initializer_list<std::string_view> paths) {
    for (const auto path : paths) {
      EXPECT_TRUE(Press(path));
      Wait(0.3);
    }
  }

  /// Taps twice in quick succession.
  void DoublePress(std::string_view path) {
    const auto control = FindControl(path);
    ASSERT_TRUE(control) << path;
    Press(*control);
    Press(*control);
  }

  /// Presses a button that asks for an ad, and sits through that.
  void Watch(std::string_view path) {
    EXPECT_TRUE(Press(path));
    SitThroughAd();
  }

  void SitThroughAd() {
    EXPECT_TRUE(Until("Clip", 5));
    EXPECT_TRUE(WaitFor([] { return !Shown("Clip"); }));
    Settle();
  }

  /// Lets flying rewards land.
  void Settle() {
    Wait(0.3);
    EXPECT_TRUE(WaitFor([] { return Game().actionQueue.finished(); }));
  }

  void TakeOffer(std::string_view path) { Presses({path, "Take offer"}); }

  /// Scrolls the page from its top until `find` gives a control, and presses that.
  void ScrollAndPress(const std::function<std::optional<ReachableControl>()>& find) {
    constexpr Vec2 kOverList{540, 1400};
    const auto scroll = [&](float notches) { Wheel(kOverList, notches), Wait(0.4); };
    for (int step = 0; step < 3 && !find(); ++step) scroll(100);
    for (int step = 0; step < 60 && !find(); ++step) scroll(-3);
    const auto control = find();
    ASSERT_TRUE(control);
    Press(*control);
    Wait(0.3);
  }

  void PressInList(std::string_view path) {
    ScrollAndPress([path] { return FindControl(path); });
  }

  /// Presses the control of that name on a stage's row of the home list.
  void PressOnStage(int id, std::string_view name) {
    ScrollAndPress([=]() -> std::optional<ReachableControl> {
      for (const auto& control : Ui::Controls()) {
        const auto* row = control.object->GetInParents<StageButtonUI>();
        if (row && row->_inited() && row->myStageElement->id() == id &&
            control.object->Name() == name)
          return control;
      }
      return std::nullopt;
    });
  }

  /// The window loses focus for so long.
  void StayAway(double seconds) {
    Focus(false);
    Skip(seconds);
    Focus(true);
    Wait(0.5);
  }

  /// How often an event was sent since this was last asked.
  int Sent(std::string_view event) {
    return static_cast<int>(std::ranges::count(TakeEvents(), event, &support::SentEvent::name));
  }
};

inline bool Unlocked(int stage) { return Game().GetStageByID(stage)->unlocked; }

inline int FirstStageOf(Stage::UnlockType type) {
  const auto& stages = Game().stageConfig->stageList;
  return (*std::ranges::find_if(stages,
                                [type](const auto& stage) { return stage->unlockType == type; }))
      ->id;
}

/// What the player has, with the unlimited periods in whole hours from now.
struct Holdings {
  int diamonds = 0, hearts = 0, revives = 0, snow = 0, heartHours = 0, reviveHours = 0, adHours = 0;

  static Holdings Now() {
    const auto hours = [](int64_t end) {
      return static_cast<int>(
          std::max(0.0, std::round((DateTime(end) - DateTime::Now()).TotalHours())));
    };
    return {Profile().Diamond(),
            Profile().Energy(),
            Profile().Resurrection(),
            Profile().SnowFlower(),
            hours(Game().ExpirationTime4Heart),
            hours(Game().ExpirationTime4Revive),
            hours(Game().ExpirationTime4Ad)};
  }

  /// What has been gained since these were taken.
  Holdings Gain() const {
    const Holdings now = Now();
    return {now.diamonds - diamonds, now.hearts - hearts,         now.revives - revives,
            now.snow - snow,         now.heartHours - heartHours, now.reviveHours - reviveHours,
            now.adHours - adHours};
  }

  bool operator==(const Holdings&) const = default;
  friend void PrintTo(const Holdings& h, std::ostream* out) {
    *out << fmt::format("{} diamonds, {} hearts, {} revives, {} snow, {}/{}/{} hours", h.diamonds,
                        h.hearts, h.revives, h.snow, h.heartHours, h.reviveHours, h.adHours);
  }
};

}  // namespace game

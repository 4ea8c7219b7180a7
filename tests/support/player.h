#pragma once

#include <gtest/gtest.h>

#include "app/desktop_services.h"
#include "game/prelude.h"
#include "support/run_apart.h"
#include "support/simulated_machine.h"
#include "support/temp_folder.h"

namespace support {

/// Success, or what went wrong: `ASSERT_TRUE(player.Press("Retry"))`.
using Outcome = testing::AssertionResult;

struct PlayerOptions {
  /// With no data folder the player has a temporary one.
  app::Settings settings{.language = "English", .contained = true};
  engine::DateTime now{2026, 3, 2, 10, 0, 0};
  uint64_t seed = 1;
  double fps = 60;
  double audioRate = 1;

  /// The defaults, on a profile that outlives the run.
  static PlayerOptions In(const TempFolder& folder);
};

struct SentEvent {
  std::string name;
  platform::EventParams params;
};

/// The whole game on a manual clock, with no window. There is one in a process, and the game
/// starts at its first frame. Points are pixels of the 1080×1920 screen, from the top left. In a
/// test, an error line that nobody took is a failure. See stage_play.h for playing stages.
class Player : public engine::Tracked {
 public:
  /// Throws when the services do not start.
  explicit Player(PlayerOptions options = {});
  ~Player();

  /// Before the first frame: a profile that has been opened before and has seen both guides.
  void SkipFirstRun();
  platform::KeyValueStore& Store() const;

  /// False once the game has quit.
  bool Frame();
  void Wait(double seconds);
  /// Runs frames until `condition` holds; false when it has not after `seconds`.
  bool WaitFor(const std::function<bool()>& condition, double seconds = 120);
  /// Runs until start-up has finished.
  Outcome Menu();
  /// Runs until an object of that name is on screen.
  Outcome Until(std::string_view name, double seconds = 120);

  /// An object of that name that is on screen, or null.
  static engine::Object* Shown(std::string_view name);
  /// Whether a text on screen holds `words`.
  static bool ShowsText(std::string_view words);
  /// The topmost reachable control whose path ends so, whole names before parts of names.
  static std::optional<engine::ReachableControl> FindControl(std::string_view pathEnd);

  Outcome Press(std::string_view pathEnd);
  void Press(const engine::ReachableControl& control);
  void Tap(engine::Vec2 point);
  void Drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.3);
  void Wheel(engine::Vec2 point, float notches);
  void Back();
  /// Types into the field that has the keyboard, and presses Enter.
  void Type(const std::string& text);
  /// Presses the back key until nothing covers the menu.
  Outcome ClosePopUps();

  void Focus(bool focused);
  void SetNetwork(platform::Reachability reachability) { services_->SetReachability(reachability); }
  /// "ready", "none" or "fail".
  Outcome SetAds(std::string_view supply);
  /// Moves the wall clock only.
  void Skip(double seconds) { skipped_ += seconds; }

  std::vector<std::string> TakeErrors();
  std::vector<SentEvent> TakeEvents() { return std::exchange(events_, {}); }
  Outcome Shot(const engine::Path& png, float scale = 1);

  SimulatedMachine& Machine() { return machine_; }

  /// Between the player's points and the engine's, which run from the centre with y up.
  static engine::Vec2 ToEngine(engine::Vec2 point);
  static engine::Vec2 FromEngine(engine::Vec2 point);

 private:
  /// Stamps the event now, and runs the frame that delivers it.
  void Send(engine::InputEvent event);

  std::optional<TempFolder> ownFolder_;
  std::unique_ptr<app::DesktopServices> services_;
  SimulatedMachine machine_;
  double skipped_ = 0;
  bool started_ = false;
  std::vector<SentEvent> events_;
  std::mutex errorsMutex_;
  std::vector<std::string> errors_;
  engine::Log::Subscription logSubscription_;
};

}  // namespace support

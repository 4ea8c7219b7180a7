/*
 * Drives the whole game in one process, as a player would, on a simulated clock. Input is stamped,
 * posted to the machine and delivered by running a frame; waiting runs frames until a condition
 * holds or simulated time is up. Screen queries look at the engine's live objects, so they tell of
 * the last frame run. Errors and analytics events are gathered on the side, for the test to take.
 */
#include "support/player.h"

#include "app/launch.h"
#include "engine/scene/world.h"
#include "engine/window/screenshot.h"
#include "game/core/facade.h"
#include "game/core/ui_manager.h"
#include "game/home/stage_menu_panel.h"
#include "platform/ads/house_ads.h"

namespace support {

using namespace engine;
using Kind = InputEvent::Kind;

PlayerOptions PlayerOptions::In(const TempFolder& folder) {
  PlayerOptions options;
  options.settings.data = folder / "data";
  options.settings.services = folder / "services";
  return options;
}

Player::Player(PlayerOptions options) : machine_(options.fps, options.audioRate) {
  // The temporary folder belongs to the player, so the profile lasts as long as the player does.
  if (options.settings.data.empty()) options.settings.data = ownFolder_.emplace().Path();
  Random::Seed(options.seed);
  DateTime::SetSource(
      [this, start = options.now] { return start.AddSeconds(machine_.Now() + skipped_); });
  // Subscribed before the services start, so that errors from their start are kept too. The lock
  // guards the list against lines logged on another thread.
  logSubscription_ = Log::Subscribe([this](Log::Level level, std::string_view line) {
    const std::scoped_lock lock(errorsMutex_);
    if (level == Log::Level::Error) errors_.emplace_back(line);
  });

  auto services = app::DesktopServices::Start(options.settings);
  if (!services) throw std::runtime_error(services.Reason());
  services_ = *std::move(services);
  services_->onEvent.Add(*this,
                         [this](const std::string& name, const platform::EventParams& params) {
                           events_.push_back({name, params});
                         });
}

Player::~Player() {
  // The world goes first, while the services its objects may use still exist. The date source goes
  // after both, and must not stay: it holds a pointer to this player.
  Loop::Shutdown();
  services_.reset();
  DateTime::SetSource({});
  // Outside a running test there is nothing to fail, so leftover errors are not reported.
  if (!testing::UnitTest::GetInstance()->current_test_info()) return;
  const auto errors = TakeErrors();
  if (!errors.empty())
    ADD_FAILURE() << errors.size() << " error lines; the first: " << errors.front();
}

void Player::SkipFirstRun() {
  for (const char* key : {"OpenGameCount", "GuideLine", "GuideSnake"}) Store().Set(key, 1);
}

platform::KeyValueStore& Player::Store() const { return *platform::Services::Current().store; }

bool Player::Frame() {
  // Sets the mark and reads its old value at once, so the game starts in the first call alone.
  // Profile changes such as `SkipFirstRun` must come before it.
  if (!std::exchange(started_, true)) app::StartGame();
  if (Loop::QuitRequested()) return false;
  machine_.Frame();
  return true;
}

void Player::Wait(double seconds) {
  // A condition that never holds uses up the whole time, unless the game quits first.
  WaitFor([] { return false; }, seconds);
}

bool Player::WaitFor(const std::function<bool()>& condition, double seconds) {
  // The small allowance absorbs rounding: 60 frames of 1/60 s may add up to just under 1 s, and
  // would cost one frame more.
  const double end = machine_.Now() + seconds - 1e-9;
  // Tested before the first frame and again after the last, so a condition that already holds runs
  // no frame, not even the one that starts the game.
  while (!condition()) {
    if (machine_.Now() >= end || !Frame()) return false;
  }
  return true;
}

Outcome Player::Menu() {
  if (!WaitFor([] { return game::Facade::Exists() && game::Facade::Instance().inited; })) {
    return testing::AssertionFailure() << "start-up did not finish";
  }
  Frame();
  return testing::AssertionSuccess();
}

Outcome Player::Until(std::string_view name, double seconds) {
  if (WaitFor([name] { return Shown(name) != nullptr; }, seconds))
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << name << " did not appear";
}

Object* Player::Shown(std::string_view name) {
  // The lambda gets itself as an argument in order to recurse. Depth first, a parent is tried
  // before its children, and an inactive object rules out all below it.
  const auto search = [name](const auto& self, Object& object) -> Object* {
    if (!object.ActiveInHierarchy()) return nullptr;
    if (object.Name() == name && Ui::IsShown(object)) return &object;
    for (int i = 0; i < object.ChildCount(); ++i) {
      if (Object* found = self(self, *object.Child(i))) return found;
    }
    return nullptr;
  };
  for (const auto& root : World::Roots()) {
    if (Object* found = search(search, *root)) return found;
  }
  return nullptr;
}

bool Player::ShowsText(std::string_view words) {
  return std::ranges::any_of(Ui::Texts(), [words](const ShownText& shown) {
    return shown.text.find(words) != std::string::npos;
  });
}

std::optional<ReachableControl> Player::FindControl(std::string_view pathEnd) {
  const auto controls = Ui::Controls();
  // With "Retry", the first round takes a path that ends in "/Retry"; the second would also take
  // "/StageRetry".
  for (const std::string& ending : {fmt::format("/{}", pathEnd), std::string(pathEnd)}) {
    // Searched from the back, where the topmost control is.
    const auto found = std::find_if(controls.rbegin(), controls.rend(), [&](const auto& control) {
      // The added slash lets a root object, whose path is its bare name, match in the first round
      // too.
      return ("/" + control.object->FullPath()).ends_with(ending);
    });
    if (found != controls.rend()) return *found;
  }
  return std::nullopt;
}

Outcome Player::Press(std::string_view pathEnd) {
  const auto control = FindControl(pathEnd);
  if (!control) return testing::AssertionFailure() << pathEnd << " is absent or covered";
  Press(*control);
  return testing::AssertionSuccess();
}

void Player::Press(const ReachableControl& control) { Tap(FromEngine(control.point)); }

void Player::Send(InputEvent event) {
  event.stamp = machine_.Now();
  machine_.Post(std::move(event));
  Frame();
}

void Player::Tap(Vec2 point) {
  // Press and release each run a frame, so the game sees the finger down for one frame before it
  // lifts.
  Send({.kind = Kind::Press, .position = ToEngine(point)});
  Send({.kind = Kind::Release, .position = ToEngine(point)});
}

void Player::Drag(Vec2 from, Vec2 to, double seconds) {
  Send({.kind = Kind::Press, .position = ToEngine(from)});
  // One move a frame, at least two: 0.5 s at 60 frames a second makes about 30. The last move
  // lands on `to`, so the release does not jump.
  const int moves = std::max(static_cast<int>(seconds / machine_.FrameSeconds()), 2);
  for (int move = 1; move <= moves; ++move) {
    Send({.kind = Kind::Move,
          .position = ToEngine(Lerp(from, to, static_cast<float>(move) / moves))});
  }
  Send({.kind = Kind::Release, .position = ToEngine(to)});
}

void Player::Wheel(Vec2 point, float notches) {
  Send({.kind = Kind::Wheel, .position = ToEngine(point), .wheel = notches});
}

void Player::Back() { Send({Kind::Back}); }

void Player::Type(const std::string& text) {
  Send({.kind = Kind::Text, .text = text});
  Send({Kind::Enter});
}

Outcome Player::ClosePopUps() {
  // Probes one point near the bottom of the screen. The menu is free when nothing is hit there, or
  // when the hit belongs to the menu's own panel.
  const auto menuIsFree = [] {
    const Object* top = Ui::HitTest(ToEngine({540, 1860}));
    return !top || top->IsWithin(game::Facade::Instance().uiManager->stageMenuPanel->Owner());
  };
  // Longer than a double press of the back key, and than the gap between two queued pop-ups.
  constexpr double kPause = 0.8;
  for (int attempt = 0; attempt < 12; ++attempt) {
    // Waits before looking, so that a pop-up still due can appear first. Twelve rounds allow 9.6 s
    // of such pauses in all.
    Wait(kPause);
    if (menuIsFree()) return testing::AssertionSuccess();
    Back();
  }
  const Object* top = Ui::HitTest(ToEngine({540, 1860}));
  return testing::AssertionFailure() << (top ? top->FullPath() : "a pop-up") << " does not close";
}

void Player::Focus(bool focused) { Send({focused ? Kind::FocusGained : Kind::FocusLost}); }

Outcome Player::SetAds(std::string_view supply) {
  using Supply = platform::HouseAds::Supply;
  const std::map<std::string_view, Supply> supplies{
      {"ready", Supply::Ready}, {"none", Supply::None}, {"fail", Supply::Fail}};
  if (!supplies.contains(supply))
    return testing::AssertionFailure() << "expected ready, none or fail";
  // The cast to a reference throws if the current ads service is of another type.
  dynamic_cast<platform::HouseAds&>(*platform::Services::Current().ads).supply =
      supplies.at(supply);
  return testing::AssertionSuccess();
}

std::vector<std::string> Player::TakeErrors() {
  const std::scoped_lock lock(errorsMutex_);
  // Empties the list as it is read, so a test that expects errors takes them here and the
  // destructor then finds none.
  return std::exchange(errors_, {});
}

Outcome Player::Shot(const Path& png, float scale) {
  const auto picture = TakeScreenshot(scale);
  if (!picture) return testing::AssertionFailure() << picture.Reason();
  const auto saved = picture->SavePng(png);
  return saved ? testing::AssertionSuccess() : testing::AssertionFailure() << saved.Reason();
}

// Moves the origin to the centre and turns y over: (540, 1860) becomes (0, -900), and `FromEngine`
// gives (540, 1860) back.
Vec2 Player::ToEngine(Vec2 point) { return (point - kScreenSize / 2.f) * Vec2(1, -1); }
Vec2 Player::FromEngine(Vec2 point) { return point * Vec2(1, -1) + kScreenSize / 2.f; }

}  // namespace support

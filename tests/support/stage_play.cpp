#include "support/stage_play.h"

#include "game/core/shortcuts.h"
#include "game/core/ui/block_raycast_panel.h"
#include "game/core/ui_manager.h"
#include "game/data/stage_config.h"
#include "game/stage/stage_manager.h"

namespace support {

using namespace game;
using State = StageReport::State;

namespace {

constexpr const char* kStartPanel = "pfb_StartByWaitPlayerInputPanel";
constexpr const char* kPausePanel = "pfb_StagePanelPausePanel";
/// Clear of every button on the screens of a stage, in the engine's points.
constexpr Vec2 kTapPoint{0, -300};
constexpr double kTouchSeconds = 0.001;
/// A tap time further behind the clock than this belongs to the next lap.
constexpr float kLongPast = 0.5f;

State StateOf(const StageManager& stage) {
  // An endless run that has reached the end goes on at a higher speed, and can only die.
  const bool finished = stage.isFinish > 0 && stage.reviveTargetSpeed == 1;
  if (!stage.stageController()) return finished ? State::Finished : State::Dead;
  if (stage.Enabled()) return State::Playing;
  const bool held = stage.moving || Player::Shown(kPausePanel) ||
                    Player::Shown("pfb_ContinueWherePlayerInputPanel") ||
                    Player::Shown("pfb_PKMessagePanel");
  return held ? State::Paused : State::Ready;
}

bool InPlay() {
  const auto stage = StageManager::Instance();
  return stage && StateOf(*stage) == State::Playing;
}

bool ClockRuns() {
  return InPlay() && StageManager::Instance()->moving && !StageManager::Instance()->waitEndlessAnim;
}

/// The guide's close button while a guide shows, and the pause panel's main one.
bool PressOnward(Player& player) {
  for (const auto& control : Ui::Controls()) {
    const std::string path = control.object->FullPath();
    const std::string& name = control.object->Name();
    const bool closesGuide = path.starts_with(kStartPanel) && name.starts_with("Close");
    if (closesGuide || (path.starts_with(kPausePanel) && name == "ContinueButton")) {
      player.Press(control);
      return true;
    }
  }
  return false;
}

/// Runs up to the frame in which the stage clock passes `time`; gives the stamp at which it does.
std::optional<double> StampOf(Player& player, float time, bool nextLap) {
  const SimulatedMachine& machine = player.Machine();
  for (const double end = machine.Now() + 3600; InPlay() && machine.Now() < end;) {
    const float ahead = time - StageManager::Instance()->clipTimeCount;
    const double wait = std::max(ahead, 0.f) / StageManager::stageSpeed / machine.AudioRate();
    nextLap = nextLap && ahead < 0;
    if (ClockRuns() && !nextLap && wait <= machine.FrameSeconds()) return machine.Now() + wait;
    if (!player.Frame()) break;
  }
  return std::nullopt;
}

}  // namespace

std::optional<StageReport> ReportStage() {
  const auto stage = StageManager::Instance();
  if (!stage || !stage->audioSource) return std::nullopt;
  StageReport report{.state = StateOf(*stage),
                     .clock = stage->clipTimeCount,
                     .song = stage->audioSource->MixedPosition(),
                     .speed = StageManager::stageSpeed,
                     .lap = stage->isFinish,
                     .score = stage->score,
                     .combo = stage->combo,
                     .perfects = stage->playerPerfect,
                     .crowns = stage->crown,
                     .cups = stage->gotCupCount,
                     .diamonds = stage->diamond};
  if (report.song) *report.song += stage->offsetTime;
  for (const auto& section : stage->controllers) {
    // A last snake section's times end with one that has no target.
    const auto& times = section->inputTimePoints;
    const auto count = std::min<ptrdiff_t>(section->beatCount(), std::ssize(times));
    report.taps.insert(report.taps.end(), times.begin(), times.begin() + count);
  }
  return report;
}

Outcome LoadStage(Player& player, int id, LoadType type, GameMode mode) {
  if (Outcome started = player.Menu(); !started) return started;
  Facade& facade = Facade::Instance();
  if (!facade.stageConfig->HasStageID(id)) return testing::AssertionFailure() << "no stage " << id;
  if (facade.gameState == Facade::GameState::Play) facade.Stage2MenuScene();
  // No button leads to the menu from this screen, so nothing else closes it.
  Panels().continueWherePlayerInputPanel->SetActive(false);
  player.Wait(0.1);
  if (Object* guide = Player::Shown("pfb_GuidePanel")) guide->SetActive(false);
  if (Outcome closed = player.ClosePopUps(); !closed) return closed;

  facade.ClipType = id < 0 ? ClipType::DIY : ClipType::Game;
  facade.Menu2StageScene(id, "PLAY", type, mode, id < 0, false);
  player.WaitFor(
      [&] { return Player::Shown(kStartPanel) || facade.gameState != Facade::GameState::Play; });
  if (!Player::Shown(kStartPanel)) return testing::AssertionFailure() << "the stage did not load";
  return testing::AssertionSuccess();
}

Outcome PlayStage(Player& player, int id, LoadType type, GameMode mode) {
  const Outcome loaded = LoadStage(player, id, type, mode);
  return loaded ? ResumeStage(player) : loaded;
}

Outcome ResumeStage(Player& player) {
  if (!ReportStage()) return testing::AssertionFailure() << "no stage is loaded";
  // A revive or a retry that was just paid for takes effect when its heart has dropped.
  player.WaitFor([] { return !Panels().allRaycastBlockCanvas->Enabled(); }, 3);
  for (int attempt = 0; attempt < 20 && !InPlay(); ++attempt) {
    const auto stage = ReportStage();
    if (!stage || (stage->state != State::Ready && stage->state != State::Paused)) break;
    if (!PressOnward(player)) player.Tap(Player::FromEngine(kTapPoint));
    player.WaitFor(InPlay, 0.5);
  }
  if (InPlay() && player.WaitFor(ClockRuns, 10)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "the stage clock does not run";
}

int TapAt(Player& player, std::span<const float> times) {
  SimulatedMachine& machine = player.Machine();
  int made = 0;
  double released = 0;
  for (const float time : times) {
    const bool nextLap = InPlay() && StageManager::gameMode == GameMode::Endless &&
                         time < StageManager::Instance()->clipTimeCount - kLongPast;
    const auto stamp = StampOf(player, time, nextLap);
    if (!stamp) break;
    machine.Post({InputEvent::Kind::Press, std::max(*stamp, released), kTapPoint});
    released = std::max(*stamp, released) + kTouchSeconds;
    machine.Post({InputEvent::Kind::Release, released, kTapPoint});
    ++made;
  }
  player.WaitFor([&] { return machine.Now() >= released; });
  return made;
}

}  // namespace support

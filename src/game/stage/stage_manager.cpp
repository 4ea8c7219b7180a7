/*
 * Runs a built stage from one clock, clipTimeCount, which the sections, the song and the progress
 * bar all follow. InitStageManager comes first, then Initialize, which adds the audio source and
 * holds the clock at 0, then StartPlay, which enables the component. A running Update waits out
 * the start delay, advances the clock, places the song after a start or a pause, and steps the
 * active section, handing over when the next one is due. A death clears active_, so nothing may
 * use it after a step that reports one.
 */
#include "game/stage/stage_manager.h"

#include "game/core/shortcuts.h"
#include "game/core/ui_manager.h"
#include "game/modes/pk/pk_data.h"
#include "game/modes/pk/rival.h"
#include "game/stage/draw_order.h"
#include "game/stage/effects/breathe_anim.h"
#include "game/stage/effects/color_transition_anim.h"
#include "game/stage/effects/end_anim.h"
#include "game/stage/line/break_line_stage_controller.h"
#include "game/stage/load/line_record.h"
#include "game/stage_ui/stage_player_panel.h"
#include "game/stage_ui/start_by_wait_player_input_panel.h"
#include "game/tools/gm_controller.h"

namespace game {
namespace {

/// The clock stands still for this much stage time before every start.
constexpr float kStartWait = 0.2f;
/// A song that starts in its middle is scheduled this far ahead.
constexpr float kSongLead = 0.1f;
constexpr float kSmoothSpeedSeconds = 8;
/// After a revive point's trigger, the revive is over.
constexpr float kReviveGrace = 0.26f;
/// The start marker flickers for this long before a revive's run-up ends.
constexpr float kMarkerWarning = 0.72f;

}  // namespace

void StageManager::OnCreate() {
  instance_ = this;
  autoPlay = GMController::stageAutoMode;
  mainCamera = Camera::Main();
  if (!Facade::Exists()) return;
  delayTime += Game().MusicDelay();
  Game().ResetStars();
}

void StageManager::OnEnable() {
  if (!Facade::Exists()) return;
  Game().SetStagePlayerListenerPanel(true);
  EventHandler::ExecuteEvent(EventConst::StartRecordFPS);
}

void StageManager::OnDisable() {
  if (!Facade::Exists()) return;
  Game().SetStagePlayerListenerPanel(false);
  EventHandler::ExecuteEvent(EventConst::EndRecordFPS);
}

void StageManager::InitStageManager(int stageID) {
  Log::Info("Init Stage Manager :{}", stageID);
  stageID_ = stageID;
  // Slot 0 is the stage's start, so crown n stands at index n and the progress rules can treat the
  // time up to the first crown as an interval.
  crownTimePoint = {0};
  if (const auto* record = controllers.front()->Owner().Get<LineRecord>()) {
    for (const auto& point : *record->timePointConfigList) {
      if (point.crown) crownTimePoint.push_back(point.time);
    }
  }
  for (int i = 0; i < std::ssize(controllers); ++i) {
    controllers[i]->Initialize(i);
    // The ids run on across the sections: with two cups in the first section, the next section's
    // cup gets 2. CupSlot and CupIsOffered rely on this order.
    for (const auto& cup : controllers[i]->cupList) cupIDMap.emplace(cup.Get(), cupIDMap.size());
    for (const auto& item : controllers[i]->crowns) {
      crownIDMap.emplace(item.Get(), crownIDMap.size());
    }
  }

  ColorTransition().Open();
  // The animation is held in a static handle and can outlast this manager, so the callback keeps a
  // handle and tests it before use.
  ColorTransition().changeColorAction = [self = Handle(*this)](int from, int to, float f) {
    if (self) self->ChangeStageColor(from, to, f);
  };
  nowStageColorIndex = nextStageColorIndex = Game().GetSceneStartColor(stageID);
  MakeEndAnim();
  clipTimeCount = 0;
  StagePlayerPanel::cacheProgress = -10000;
  UpdateProgress();
}

void StageManager::Initialize(const Template& skin, AudioClipRef song) {
  Log::Info("StageManager Initialize：{}", stageID_);
  Facade& facade = Game();
  auto& startPanel = *Panels().startByWaitPlayerInputPanel;
  AsLine(controllers.front()) ? startPanel.InitGuideLine() : startPanel.InitGuideSnake();
  score = normalScore = diamond = 0;
  facade.UpdateStageCombo(0);
  offsetTime += delayTime;
  for (const auto& section : controllers) {
    section->skinGO = skin.Instantiate(&section->Owner());
    for (Renderer* part : section->skinGO->GetAllInChildren<Renderer>()) {
      part->sortingOrder += draw_order::kFigure;
    }
  }

  audioSource = Owner().Add<AudioSource>();
  UpdateStageSpeed(1, false);
  // Taken before std::move empties song. A 60 s song with an offset of 1.5 gives 61.5; without a
  // song just the offset remains.
  clipLengh = (song ? song->Length() : 0) + offsetTime;
  audioSource->SetClip(std::move(song));
  HoldClockAt(0);
  Active(*controllers[nowControllerIndex]);
  MarkSectionStart();

  SetEnabled(false);
  facade.UpdateStagePlayerPanel();
  if (pkMode) facade.ResetPkStagePlayerPanel();
  EventHandler::ExecuteEvent(EventConst::ShowCrownProgress);
  reviveTargetSpeed = 1;
}

void StageManager::StartPlay() {
  Game().stageSceneLoaded = true;
  CheckMuteState();
  if (pkMode && rival) {
    rival->Init(controllers, *this);
    rival->StartPlay();
  } else if (pkMode) {
    Log::Warning("Rival is null {}", stageID_);
  }
  SetEnabled(true);
  if (!isrevive) HideStartMarker();
}

void StageManager::Pasue() {
  Log::Info("Pasue: {} : {}", stageID_, inited);
  SetEnabled(false);
  if (!moving) return;
  audioSource->Pause();
  songPaused_ = true;
}

void StageManager::Continue() {
  if (!isrevive) HideStartMarker();
  Log::Info("Continue: {} : {}", stageID_, inited);
  SetEnabled(true);
  CheckMuteState();
  // Brings in the speed that Revive left in stageTargetSpeed, and cuts short a smooth change that
  // the pause interrupted.
  if (stageTargetSpeed != stageSpeed) UpdateStageSpeed(stageTargetSpeed, false);
}

void StageManager::CheckMuteState() const {
  if (!audioSource) Log::Warning("audioSource is null{}", stageID_);
}

void StageManager::Update() {
  if (pkMode && ConnectionFoundLost()) {
    Game().ShowPKNetErrorPanel();
    return;
  }
  if (waitEndlessAnim) return;
  UpdateReviveHold();
  if (speedUpdate) UpdateSmoothSpeed();
  // Read before WaitForStart, which sets moving: it stays true for the frame in which the clock
  // starts.
  const bool starting = !moving;
  const float step = Time::Delta() * stageSpeed;
  const std::optional<float> deltaTime = starting ? WaitForStart(step) : step;
  if (!deltaTime) return;

  AdvanceClock(*deltaTime);
  if (starting) audioSource->SetVolume(1);
  // Placing a paused song afresh, instead of resuming it, keeps pauses from adding up to a drift.
  if (std::exchange(songPaused_, false) || starting) ScheduleSong(starting ? kSongLead : 0);
  UpdateProgress();
  if (!waitEndAnim) {
    UpdateController(*deltaTime);
  } else if (active_) {
    active_->Owner().SetPosition(endAnim->playerParent->Position());
    active_->OnTransition(*deltaTime, clipTimeCount);
  }
}

void StageManager::UpdateReviveHold() {
  if (!active_ || active_->reviveTriggerTimePoint.empty()) return;
  const int point = std::max(0, active_->targetReviveIndex - 1);
  const float trigger = active_->reviveTriggerTimePoint[point];
  const auto* line = AsLine(active_);
  if (isrevive && clipTimeCount >= (line ? line->ReviveHoldEnd(point) : trigger + kReviveGrace)) {
    isrevive = false;
  }
  if (!line || !startButton || !startButton->ActiveSelf()) return;
  if (clipTimeCount < trigger - kMarkerWarning) return;
  startButton->Get<BreatheAnim>()->speed = 30;
  // Set once, on the first frame in the window. With a trigger at 20 the flicker starts at clock
  // 19.28 and ends 0.72 s of Time::Now() later, whatever the stage speed.
  if (!hideMarkerAt_) hideMarkerAt_ = Time::Now() + kMarkerWarning;
  if (Time::Now() >= *hideMarkerAt_) HideStartMarker();
}

// stageTargetSpeed changes at once even when smooth, while stageSpeed and the pitch are left to
// UpdateSmoothSpeed. A call during a smooth change starts again from the speed reached so far.
void StageManager::UpdateStageSpeed(float newSpeed, bool smooth) {
  stageTargetSpeed = newSpeed;
  speedUpdate = smooth;
  speedUpdateStartTime = Time::Now();
  speedUpdateStartValue = stageSpeed;
  if (smooth) return;
  stageSpeed = newSpeed;
  if (audioSource) audioSource->SetPitch(newSpeed);
}

void StageManager::UpdateSmoothSpeed() {
  const float done = (Time::Now() - speedUpdateStartTime) / kSmoothSpeedSeconds;
  speedUpdate = done < 1;
  // From 1 to 1.4, two seconds in, this gives 1.1. The last step assigns the target itself, so
  // that Continue's comparison finds the two equal.
  stageSpeed = speedUpdate ? Lerp(speedUpdateStartValue, stageTargetSpeed, done) : stageTargetSpeed;
  audioSource->SetPitch(stageSpeed);
}

std::optional<float> StageManager::WaitForStart(float deltaTime) {
  // A negative startMoveTime marks a fresh hold: this frame just opens the wait and counts
  // nothing.
  if (startMoveTime < 0) {
    startMoveTime = kStartWait;
    timeCount4StartMove = 0;
  } else {
    timeCount4StartMove += deltaTime;
  }
  moving = timeCount4StartMove > startMoveTime;
  if (!moving) return {};
  // The surplus goes to the clock, so the frame rate does not shift the start. Steps of 0.15 count
  // 0, 0.15, 0.3, and the third frame returns 0.1.
  return timeCount4StartMove - startMoveTime;
}

void StageManager::AdvanceClock(float deltaTime) {
  // Summed in double: past 128 s neighbouring floats lie about 0.000015 apart, and dropping that
  // rounding every frame would let the clock drift from the song.
  const double exact = clockRemainder_ + clipTimeCount + deltaTime;
  clipTimeCount = static_cast<float>(exact);
  clockRemainder_ = exact - clipTimeCount;
}

void StageManager::ScheduleSong(float leadSeconds) {
  const float untilSong = offsetTime - clipTimeCount;
  // Before offsetTime the song waits at position 0. After it, the song is placed where the clock
  // will be once the lead is over: offset 1, clock 31 and lead 0.1 give position 30.1. The wait is
  // stage time, hence the division by stageSpeed below.
  const float wait = untilSong > 0 ? untilSong : leadSeconds;
  audioSource->Stop();
  audioSource->SetPosition(wait - untilSong);
  audioSource->PlayDelayed(wait / stageSpeed);
}

void StageManager::HoldClockAt(float time) {
  moving = songPaused_ = false;
  startMoveTime = -1;
  clipTimeCount = time;
  clockRemainder_ = 0;
  audioSource->Stop();
}

void StageManager::UpdateController(float deltaTime) {
  if (!active_) return;
  // A frame that crosses a boundary is split. With the next start at 10, the clock at 10.010 and a
  // step of 0.016, the old section gets 0.006 and the new one 0.010. The loop also passes through
  // sections shorter than a frame.
  while (nowControllerIndex + 1 < std::ssize(controllers)) {
    StageController& next = *controllers[nowControllerIndex + 1];
    if (next.startTimePoint >= clipTimeCount) break;
    const float inNext = clipTimeCount - next.startTimePoint;
    if (!StepSection(std::max(0.f, deltaTime - inNext))) return;
    // StepSection leaves this check out during a transition, and the section is about to be left.
    if (active_->transition()) CheckRevivePoint();
    // A miss kills even when the section runs out while it is still blinking.
    if (const auto* line = AsLine(active_); line && line->isMiss) return PlayerDie(CanRevive());
    active_->OnStageFinish();
    ++nowControllerIndex;
    isrevive = false;
    Active(next);
    deltaTime = inNext;
  }
  StepSection(deltaTime);
}

bool StageManager::StepSection(float deltaTime) {
  if (active_->transition()) {
    active_->OnTransition(deltaTime, clipTimeCount);
    return true;
  }
  const bool died = active_->OnUpdate(deltaTime, clipTimeCount, autoPlay);
  // Comes before PlayerDie, which clears the active_ that this reads.
  CheckRevivePoint();
  if (died) PlayerDie(CanRevive());
  return !died;
}

void StageManager::CheckRevivePoint() {
  // UpdateRevivePoint stands before the lap test so that it runs on the first lap too;
  // reviveTargetSpeed stays 1 until a lap is done.
  if (!pkMode && active_->UpdateRevivePoint() >= 0 && isFinish > 0) {
    reviveTargetSpeed = stageTargetSpeed;
  }
}

void StageManager::Active(StageController& sc) {
  active_ = sc;
  sc.stageManager = this;
  sc.OnActive(clipTimeCount);
  sc.UpdateCamera();
}

void StageManager::HandleInput() {
  if (active_ && moving) active_->HandleInput();
}

void StageManager::HandleInputEnd() {
  if (active_ && moving) active_->HandleInputEnd();
}

void StageManager::StartTransition() {
  if (active_) active_->SetTransition(true);
  Game().ShowStageTransitionPanel();
}

void StageManager::RestartScene() { mainCamera->Owner().SetAngle(0); }

int StageManager::beatCount() const {
  int count = 0;
  for (const auto& section : controllers) count += section->beatCount();
  return count;
}

float StageManager::stageProgressValue() const {
  // Clamped because OnEndAnimPlayEnd puts the clock past clipLengh, which then reads as 1.
  return clipLengh > 0 ? Clamp01(clipTimeCount / clipLengh) : 0;
}

BreakLineStageController* StageManager::AsLine(const Handle<StageController>& section) {
  return dynamic_cast<BreakLineStageController*>(section.Get());
}

BreatheAnim& StageManager::ShowStartMarker(Vec2 position) {
  if (!startButton) {
    startButton = Instantiate("pfb_lineStartPoint");
    startButton->KeepAcrossScenes();
  }
  // Otherwise the time left from an earlier revive would hide the marker as soon as its flicker
  // began.
  hideMarkerAt_.reset();
  startButton->SetPosition(position);
  startButton->SetActive(true);
  return *startButton->Get<BreatheAnim>();
}

void StageManager::HideStartMarker() {
  if (startButton) startButton->SetActive(false);
}

void StageManager::MarkSectionStart() {
  AsLine(active_) ? ShowStartMarker(active_->position).Calm() : HideStartMarker();
}

}  // namespace game

/*
 * Simulates the opponent's run from the tap times of the stage's sections. Each step asks
 * NextTapTime for the pending tap, hands it to Tap for scoring or death, then lets DieIfOverdue
 * end a run that has outlasted the player's for too long. RivalUpdate does this against a running
 * clock, UpdateUntilFinish in a loop without waiting. Init must come before StartPlay, and nothing
 * moves until StartPlay sets playing.
 */
#include "game/modes/pk/rival.h"

#include "game/core/shortcuts.h"
#include "game/modes/pk/pk_data.h"
#include "game/stage/line/break_line_stage_controller.h"
#include "game/stage/snake/snake_stage_controller.h"
#include "game/stage/stage_manager.h"

namespace game {
namespace {

/// Null for another kind of section.
template <class Kind>
const Kind* As(const Handle<StageController>& section) {
  return dynamic_cast<const Kind*>(section.Get());
}

}  // namespace

void Rival::Init(std::vector<Handle<StageController>> sections, Handle<StageManager> sm) {
  stageManager = sm;
  controllers = std::move(sections);
  playing = playerdie = false;
  timeCount = 0;
  controllerIndex = inputIndex = 0;
  score = 0;

  const RivalPlan plan = PlanRival(StoredPKRecord());
  keepPerfectCount = plan.keepPerfectCount;
  dieOffsetTime = Random::Range(10.f, 25.f);
  // The progress is a fraction of the clip's length: 0.5 of a 120 s clip gives 60 s.
  godieTime = plan.godieProgress < 0 ? -1 : plan.godieProgress * sm->audioSource->Clip()->Length();
  Log::Warning("Rival -> godieprogress :{}", plan.godieProgress);
  Log::Warning("Rival -> godieTime :{}", godieTime);
  Log::Warning("Rival -> keepPerfectCount : {}", keepPerfectCount);
}

void Rival::StartPlay() {
  playing = true;
  finish = false;
}

void Rival::OnPlayerDie() {
  playerdie = true;
  playerDieTime = timeCount;
}

void Rival::ScoreUP(int addValue) {
  score += addValue;
  if (!unseen_ && stageManager && stageManager->Enabled()) {
    Game().UpdateRivalScoreUI(score);
  }
}

void Rival::GoDie() {
  death = true;
  Game().PKModePlayerDie(kOpponentSide);
}

void Rival::Update() {
  if (ConnectionFoundLost()) SetEnabled(false);
  RivalUpdate(Time::Delta());
}

void Rival::RivalUpdate(float deltaTime) {
  if (!playing || Ended()) return;
  timeCount += deltaTime;
  delayTime = Random::Range(0.5f, 0.8f);
  const std::optional<float> tapTime = NextTapTime();
  if (!tapTime) return;
  // At most one tap is taken in a call, 0.5 to 0.8 s late: at clock 10 with a delay of 0.6, a tap
  // due at 9.3 is taken and one due at 9.5 waits.
  if (const float lagged = timeCount - delayTime; *tapTime < lagged) Tap(lagged);
  DieIfOverdue();
}

void Rival::UpdateUntilFinish() {
  unseen_ = true;
  while (playing && !Ended()) {
    const std::optional<float> tapTime = NextTapTime();
    if (!tapTime) return;
    // The clock jumps to the tap's own time, which keeps the checks against godieTime and the
    // player's death working.
    timeCount = *tapTime;
    Tap(timeCount);
    DieIfOverdue();
  }
}

std::optional<float> Rival::NextTapTime() {
  for (; controllerIndex < controllers.size(); ++controllerIndex) {
    const Handle<StageController>& section = controllers[controllerIndex];
    if (section && inputIndex < section->inputTimePoints.size()) {
      return section->inputTimePoints[inputIndex];
    }
    // A snake section's final score is added as it closes, so the count of its taps must be reset
    // only afterwards.
    if (const auto* snake = As<SnakeStageController>(section)) {
      ScoreUP(snake->GetFinalScore(snakeInputCount));
    }
    inputIndex = 0;
    snakeInputCount = blscBPIndex = 0;
  }
  playing = false;
  finish = true;
  return std::nullopt;
}

void Rival::Tap(float time) {
  const auto* line = As<BreakLineStageController>(controllers[controllerIndex]);
  const auto* snake = As<SnakeStageController>(controllers[controllerIndex]);
  if (snake) ++snakeInputCount;
  if (godieTime > 0 && time > godieTime) {
    if (snake) ScoreUP(snake->GetFinalScore(snakeInputCount));
    return GoDie();
  }
  ++inputIndex;
  // With keepPerfectCount at 3 the combo runs 1, 2, 3, 0, 1, so every fourth tap is not perfect;
  // at 0 no tap is perfect.
  comboCount = comboCount < keepPerfectCount ? comboCount + 1 : 0;
  const bool perfect = comboCount != 0;
  if (snake) ScoreUP(snake->ComputeScore(comboCount, perfect));
  if (line && !line->IsGroup(blscBPIndex++)) ScoreUP(line->ComputeScore(comboCount, perfect));
}

void Rival::DieIfOverdue() {
  if (!death && playerdie && timeCount - playerDieTime > dieOffsetTime) GoDie();
}

}  // namespace game

/*
 * Plays the result screen as steps on the game's action queue. PlayShowPanelAnim queues the
 * slide-in and attaches the count-up and the crowns or cups to it as next nodes, so they follow
 * the slide. A step receives the passed seconds, moves its own clock on and reports the overrun.
 * The count-up ends in OnCountedUp, which adds the best badge or the figures of an own song.
 * Banners and offers fade in through the shared FadeIn.
 */
#include "game/core/queue/steps.h"
#include "game/core/shortcuts.h"
#include "game/core/ui_manager.h"
#include "game/stage/stage_manager.h"
#include "game/stage_ui/result/game_over_panel.h"

namespace game {
namespace {

using Node = ActionQueue::Node;

constexpr float kSlideSeconds = 0.6f;
constexpr Vec2 kSlideStart{0, -500};
/// Out of view, for as long as the queue is busy with something else.
constexpr Vec2 kParked{0, -3500};
constexpr float kGameSongBarY = 264.0499f;
constexpr float kOwnSongBarY = 444.86f;
constexpr float kFanfareDelay = 0.55f;
constexpr float kCelebrationSeconds = 2;

Node Step(ActionStep step) { return Node().PushAction(std::move(step)); }

Node Later(float seconds, std::function<void()> action) {
  Node wait = Step(DelayAction(seconds));
  wait.Attacth2SelfNextNode(Step(CallAction(std::move(action))));
  return wait;
}

void Celebrate(const char* sound) {
  Game().PlaySound(sound);
  Game().PlayFlower();
}

// The cast drops the decimals, so 0.999 shows as 99% and a full bar is needed for 100%.
std::string Percent(float share) { return fmt::format("{}%", static_cast<int>(share * 100)); }

std::string Percent(int part, int whole) {
  // A song without beats gives 0% instead of a division by zero.
  return Percent(whole > 0 ? static_cast<float>(part) / whole : 0);
}

}  // namespace

void GameOverPanel::PlayShowPanelAnim(const RunResult& run) {
  canvasGroup->Owner().SetLocalPosition(kParked);
  Owner().SetActive(true);
  // The reference to the queued node is kept, because the count-up and the marks are attached to
  // it below.
  Node& slideIn = Game().actionQueue.PushAction(
      *this, [this, clock = StepClock{kSlideSeconds}](float seconds) mutable {
        clock.Advance(seconds);
        canvasGroup->alpha = Clamp01(clock.Progress());
        canvasGroup->Owner().SetLocalPosition(Lerp(kSlideStart, Vec2(0), clock.Progress()));
        return clock.Overrun();
      });

  const bool endless = StageManager::gameMode == GameMode::Endless;
  progressSlider->Owner().SetActive(!endless);
  progressSlider->Owner().SetLocalPosition(Vec2(0, IsGameSong() ? kGameSongBarY : kOwnSongBarY));
  ShowProgress(0);
  // An endless run shows its final score at once. It gets no count-up, so OnCountedUp does not run
  // for it either.
  textScore->SetText(std::to_string(endless ? run.score : 0));
  if (!endless) slideIn.Attacth2SelfNextNode(Step(CountUp(run)));

  // One cup is enough to replace the crowns: cupNum 1 with crownNum 3 shows one cup and no crown.
  // An own song shows neither row.
  const bool cups = IsGameSong() && run.cupNum >= 1;
  const bool crowns = IsGameSong() && !cups;
  crownRootGO->SetActive(crowns);
  cupRootGO->SetActive(cups);
  crownLineGO->SetActive(crowns && endless);
  if (crowns) PopMarks(slideIn, crownImage, run.crownNum);
  if (cups) PopMarks(slideIn, cupImage, run.cupNum);
}

ActionStep GameOverPanel::CountUp(const RunResult& run) {
  // The step outlives this call, so it holds its own copy of run. The count lasts 2 seconds times
  // the progress: a run that got halfway counts for 1 second.
  return [this, run, clock = StepClock{2 * run.progress}](float seconds) mutable {
    clock.Advance(seconds);
    // The clamp makes the last frame land exactly on the final progress and score, even if the
    // clock runs past its end.
    const float share = Clamp01(clock.Progress());
    ShowProgress(run.progress * share);
    textScore->SetText(std::to_string(static_cast<int>(share * run.score)));
    if (clock.Overrun()) OnCountedUp(run);
    return clock.Overrun();
  };
}

void GameOverPanel::ShowProgress(float value) {
  progressSlider->SetValue(value);
  // The label depends on how full the bar is: 0.6 uses the centre one, 0.1 the left one and 0.3
  // the plain one. Both limits themselves belong to the plain one.
  const Handle<Text> label = value > 0.56f   ? textProgressCenter
                             : value < 0.15f ? textProgressLeft
                                             : textProgress;
  for (const Handle<Text>& each : {textProgressCenter, textProgressLeft, textProgress}) {
    each->Owner().SetActive(each == label);
  }
  label->SetText(Percent(value));
}

void GameOverPanel::OnCountedUp(const RunResult& run) {
  if (IsGameSong()) {
    if (!run.NewBest()) return;
    kit::Punch(*newBestBadge, 0.3f);
    return Game().PlaySound("HigherScore2");
  }
  diy_perfectRatioText->SetText(Percent(run.perfectCount, run.beatCount));
  diy_perfectText->SetText(fmt::format("{}/{}", run.perfectCount, run.beatCount));
  diy_best->SetText(Percent(run.topPerfectCount, run.beatCount));
  diyRoot->SetActive(true);
  // Equalling the old count is not enough for a celebration.
  if (run.perfectCount > run.oldPerfectCounr) Celebrate("HigherScore2");
}

void GameOverPanel::PopMarks(Node& after, const Marks& marks, int count) const {
  for (const Handle<Image>& mark : marks) mark->Owner().SetActive(false);
  for (int i = 0; i < std::min(count, 3); ++i) {
    // The marks hang on the same node, and the delay makes them follow one another. With a
    // crownAnimTime of 0.3 they start at 0, 0.3 and 0.6 seconds, each with its sound, colour and
    // scale together.
    const float delay = i * crownAnimTime;
    after.Attacth2SelfNextNode(Later(delay, [] { Game().PlaySound("Ending-Crowns"); }));
    after.Attacth2SelfNextNode(
        Step(ImageColorAction(marks[i], crownShowGradient, crownAnimTime, delay)));
    after.Attacth2SelfNextNode(Step(
        ScaleAction(crownAnimTime, crownAnimCurve, crownAnimCurve, {}, marks[i]->Owner(), delay)));
  }
  if (count < 3) return;
  // The fanfare waits for all three marks: at 0.3 seconds each it comes after 0.9 + 0.55 = 1.45
  // seconds.
  after.Attacth2SelfNextNode(
      Later(3 * crownAnimTime + kFanfareDelay, [] { Celebrate("HigherScore"); }));
  // This goes into the main queue, not onto the node, and so holds back what is queued later while
  // the celebration plays.
  Game().actionQueue.PushAction(DelayAction(kCelebrationSeconds));
}

Node GameOverPanel::FadeIn(CanvasGroup& group, std::function<void()> show) const {
  // The group turns transparent now, before the queue reaches the node, so it does not flash up
  // when show activates it.
  group.alpha = 0;
  Node node = Step(CallAction(std::move(show)));
  node.Attacth2SelfNextNode(Step(CanvasGroupAlphaAction(group, diamondRewardShowGradient, 0.4f)));
  return node;
}

void GameOverPanel::ShowBanner(Handle<Object> banner) {
  // The reminder has the banner's place.
  Game().actionQueue.PushNode(FadeIn(*banner->Get<CanvasGroup>(), [this, banner] {
    // Checked when the step runs, since the reminder can open between queueing and showing.
    banner->SetActive(!doubleRewardHintPanel->ActiveSelf());
  }));
}

// Pushes the queue far ahead so that waiting steps finish at once. One of them may bring up the
// unlock panel; the result is then false and the caller must not leave the screen.
bool FinishResultAnimations() {
  Game().actionQueue.PushTime(10000);
  return !Panels().UnlockStagePanelIsDisplay();
}

}  // namespace game

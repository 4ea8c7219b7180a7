/*
 * Chooses what the result screen offers: a locked stage to try, or a set of buttons that fly in
 * one by one. For the buttons, the run is turned into a set of conditions, these select a rule
 * from the loaded config, and a saved counter per rule selects the names for this turn.
 */
#include "game/core/queue/steps.h"
#include "game/core/shortcuts.h"
#include "game/data/player_data.h"
#include "game/stage_ui/result/game_over_panel.h"
#include "game/stage_ui/result/offer_buttons.h"
#include "game/stage_ui/result/pop_button_ad_stage.h"

namespace game {
namespace {

std::set<std::string> ConditionsOf(const RunResult& run) {
  // This entry is there for each run, so the set is never empty.
  std::set<std::string> holding{"none"};
  if (run.NewBest()) holding.insert("best");
  if (run.roundCount > 0) holding.insert("finish");
  if (Profile().Spend() == "true") holding.insert("spend");
  if (Game().RemovePopAds()) holding.insert("removead");
  if (Game().IsVIP()) holding.insert("vip");
  return holding;
}

/// From the left, one row after another, overshooting a little and stepping back. The move shows
/// the button.
ActionQueue::Node FlyIn(Object& button, int row) {
  // Rows lie 187 apart: row 0 is at -29, row 1 at -216 and row 2 at -403. Each row also starts 0.3
  // seconds after the one before.
  const float y = -29 - 187.f * row;
  const Vec3 outside(-1080, y, 0), overshoot(-130, y, 0), rest(GameOverPanel::kOfferX, y, 0);
  button.SetLocalPosition(outside);
  ActionQueue::Node flight;
  flight.PushAction(MoveAction(button, 0.4f, outside, overshoot, false, {}, false, 0.3f * row));
  flight.Attacth2SelfNextNodeReturnNext({}).PushAction(
      MoveAction(button, 0.2f, overshoot, rest, false, {}, false));
  return flight;
}

}  // namespace

void GameOverPanel::LoadPopButtonConfig(const std::string& config) {
  Log::Info("[GAME_OVER_POP_BUTTON]\n{}", config);
  // ShowOffers uses the buttons without a null check, so the parser is told which names exist. The
  // button array must therefore be filled before the config is loaded.
  popButtonParamConfig = ParsePopButtonConfig(
      config, [this](const std::string& name) { return GetPopButtonByName(name) != nullptr; });
}

GameOverPanelPopupBtn* GameOverPanel::GetPopButtonByName(const std::string& buttonName) const {
  for (const auto& button : gameOverPopButtonArray) {
    if (button->buttonName == buttonName) return button.Get();
  }
  return nullptr;
}

std::vector<GameOverPanelPopupBtn*> GameOverPanel::GetPopButton(
    const std::set<std::string>& condition) const {
  const PopButtonParam* rule = FindPopButtonParam(popButtonParamConfig, condition);
  if (!rule) return {};
  PlayerData& player = Profile();
  // Asking has a side effect: each call moves this rule on to its next turn. At the largest int
  // the counter restarts at 0, since adding one would overflow.
  const int turn = player.GetEndPopBtnCount(rule->config);
  player.SetEndPopBtnCount(rule->config, turn == std::numeric_limits<int>::max() ? 0 : turn + 1);

  std::vector<GameOverPanelPopupBtn*> buttons;
  for (const std::string& name : rule->GetBtn(turn)) buttons.push_back(GetPopButtonByName(name));
  return buttons;
}

void GameOverPanel::ShowOffers(const RunResult& run) {
  // An empty node serves as the anchor to which the stage or the buttons are attached.
  ActionQueue::Node& area = Game().actionQueue.PushNode({});
  popBtnADStage->Owner().SetActive(false);
  for (const auto& button : gameOverPopButtonArray) button->Owner().SetActive(false);

  const bool recommend = run.roundCount >= 1 && Random::Range(0, 2) == 0;
  // If no locked stage is found, the buttons below are used instead. A recommended stage returns
  // early, so it does not use up a turn of the button rules.
  if (const Handle<Stage> stage = recommend ? Game().GetLockADOrDiamondStage() : nullptr) {
    area.Attacth2SelfNextNode(FadeIn(*popBtnADStage->canvasGroup, [this, stage] {
      popBtnADStage->Owner().SetActive(true);
      popBtnADStage->Init(stage->id, stage->stageName, stage->author, stage->stageimage,
                          stage->unlockType);
    }));
    return;
  }

  std::vector<GameOverPanelPopupBtn*> buttons = GetPopButton(ConditionsOf(run));
  const auto wheel = std::ranges::find(buttons, "Lottery", &GameOverPanelPopupBtn::buttonName);
  // Once the day's spins are used up, the package button takes the wheel's place in the same row.
  if (wheel != buttons.end() && Game().GetLotteryCount1Day() >= Facade::kSpinsPerDay) {
    *wheel = GetPopButtonByName("3hPackage");
  }
  for (int row = 0; GameOverPanelPopupBtn * button : buttons) {
    button->PushShow();
    button->ActiveBtn();
    area.Attacth2SelfNextNode(FlyIn(button->Owner(), row++));
  }
}

}  // namespace game

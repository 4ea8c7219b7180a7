/*
 * Offers an item a second time in a window that grows into view, and holds two helpers, one
 * cycling a button's frames and one swapping a hint with its reward. `Show` keeps the item until
 * Yes grants it; No only hides the panel.
 */
#include "game/economy/rewards/double_reward_panel.h"

#include "game/economy/context.h"
#include "game/economy/widgets/art.h"
#include "game/economy/widgets/widgets.h"

namespace game {
namespace {

void BuildDoubleRewardPanel(Object& root) {
  auto& panel = root.Add<DoubleRewardPanel>();
  const kit::Dialog dialog(root, "double_reward_question", kOverDialog + 40);
  Prize(dialog, art::kGift);
  panel.window = dialog;
  const auto buttons = dialog.ButtonRow();
  kit::QuietButton(buttons, "No")
      .Grow()
      .WithBackKey()
      .OnClick(panel, &DoubleRewardPanel::OnClickNo);
  kit::PrimaryButton(buttons, "Yes").Grow().OnClick(panel, &DoubleRewardPanel::OnClickYes);
  root.SetActive(false);
}

const RegisteredTemplate kPanel("pfb_DoubleRewardPanel", BuildDoubleRewardPanel);

}  // namespace

void DoubleRewardPanel::Show(ItemGetData item) {
  data = item;
  window->SetLocalScale(0.f);
  Owner().SetActive(true);
  // The scale is the share of `animLen` that has passed: 0.2 s into 0.5 s gives 0.4. Returning
  // true ends the action.
  Game().actionQueue.PushAction(*this, [this, elapsed = 0.f](float seconds) mutable {
    elapsed += seconds;
    window->SetLocalScale(Clamp01(elapsed / animLen));
    return elapsed >= animLen;
  });
}

void DoubleRewardPanel::OnClickYes() {
  Game().GetItem(data, false);
  Owner().SetActive(false);
}

void DoubleRewardBtnAnim::Update() {
  timeCount += Time::Delta();
  if (timeCount <= speed || goList.empty()) return;
  // Subtracting keeps the overshoot: 0.25 s at a speed of 0.2 carries 0.05 s into the next frame.
  timeCount -= speed;
  goList[index]->SetActive(false);
  index = (index + 1) % goList.size();
  goList[index]->SetActive(true);
}

void DoubleRewardHintPanel::OnEnable() { rewardGO->SetActive(false); }

void DoubleRewardHintPanel::OnDisable() {
  // The reward may already be gone by now, so its handle is tested first.
  if (rewardGO) rewardGO->SetActive(true);
}

}  // namespace game

/*
 * Fills one mission row and pays its bonus once. The target, bonus and key must be set before
 * Init, which finds the row's parts by name and shows the stored state. Progress and claiming both
 * end in ShowClaimable, so the button follows `got` and the count.
 */
#include "game/economy/missions/mission.h"

#include "game/economy/context.h"
#include "game/economy/widgets/art.h"

namespace game {

void Mission::Init(int prossage, bool collected) {
  got = collected;
  const Object& row = Owner();
  getBonusButton = row.Find("GetBonusButton")->Get<Button>();
  getBonusButton->onClick.Add(*this, &Mission::Claim);
  slider = row.Find("Prossage")->Get<Slider>();
  prossageText = row.Find("Prossage/ProssageText")->Get<Text>();
  bonusIcon_ = row.Find("GetBonusButton/Icon")->Get<Image>();
  bonusText_ = row.Find("GetBonusButton/TextNum")->Get<Text>();

  bonusText_->SetText(std::to_string(bonusData.value));
  // Other types keep the icon that the row was built with.
  if (bonusData.type == ItemType::Energy) bonusIcon_->SetSprite(art::kHeartIcon);
  if (bonusData.type == ItemType::Diamond) bonusIcon_->SetSprite(art::kDiamondIcon);
  UpdateProssage(prossage);
  if (got) OnGotBonusFinish();
}

void Mission::UpdateProssage(int value) {
  nowProssage = std::min(value, targetProssage);
  // A target of 0 shows a full bar and avoids dividing by zero. With a target of 3, a value of 2
  // fills two thirds, and 5 is cut to "3/3".
  slider->SetValue(targetProssage > 0 ? static_cast<float>(nowProssage) / targetProssage : 1);
  prossageText->SetText(fmt::format("{}/{}", nowProssage, targetProssage));
  ShowClaimable();
}

void Mission::OnGotBonusFinish() {
  ShowClaimable();
  getBonusButton->Owner().SetActive(false);
  Owner().Find("Done")->SetActive(true);
}

void Mission::ShowClaimable() {
  getBonusButton->SetInteractable(Claimable());
  kit::SetLook(*getBonusButton, Claimable() ? kit::ButtonLook::Primary : kit::ButtonLook::Quiet);
  // The look's ink is for the amount; a currency keeps its own colours.
  bonusText_->color = std::exchange(bonusIcon_->color, kWhite);
}

void Mission::Claim() {
  if (!Claimable()) return;
  // Set before the grant, so that a second claim stops at the check above.
  got = true;
  Game().GetItem(bonusData, true, true);
  Game().SaveMissionGotState(MissionName);
  OnGotBonusFinish();
}

}  // namespace game

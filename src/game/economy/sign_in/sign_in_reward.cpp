/*
 * Shows one day's box as claimed, ready or waiting, and pays out what it holds. GetReward marks
 * the tile and passes each reward to Grant, which multiplies it and picks the facade call for its
 * kind. Whether a claim is allowed is not checked here; the caller has to do that first.
 */
#include "game/economy/sign_in/sign_in_reward.h"

#include "game/economy/context.h"

namespace game {

void SignInReward::ChangeState(bool today, bool claimable) {
  using State = kit::RewardTile::State;
  // Claimed wins over today, so a box taken today shows as claimed while still getting the lit
  // card.
  tile->SetState(!claimable ? State::Claimed : today ? State::Ready : State::Waiting);
  if (today) tile->card->style = kit::kLitCardStyle;
}

void SignInReward::GetReward(int mult) {
  Game().PlaySound("Lock", true);
  Log::Info("GetReward");
  tile->SetState(kit::RewardTile::State::Claimed);
  for (const Reward& reward : RewardList) Grant(reward, mult);
}

// Uses the first reward's value as the skin id, so call it only on a box for which HoldsSkin() is
// true.
void SignInReward::EquipSkin() { Game().SelectSkinAndChangeUI(RewardList.front().value); }

void SignInReward::Grant(const Reward& reward, int mult) {
  Facade& game = Game();
  const int amount = mult * reward.value;
  // Only the timed kinds use this. A value of 2 claimed double makes 4 hours, passed on as a
  // length in ticks and not as a point in time.
  const int64_t hours = TimeSpan::FromHours(amount).ticks;
  switch (reward.type) {
    case RewardType::Heart:
      return game.OnDidGive_FreeEnergy(Owner(), game.PlayerItemPanelEnergyImageTransf(), amount);
    case RewardType::Revive:
      return game.OnDidGive_FreeRevive(Owner(), game.PlayerItemPanelReviveImageTransf(), amount);
    case RewardType::Diamond:
      return game.OnDidGive_FreeDiamonds(Owner(), game.PlayerItemPanelDiamondImageTransf(), amount);
    case RewardType::HeartUnlimited: return game.UpdateExpirationTime4Heart(hours);
    case RewardType::ReviveUnlimited: return game.UpdateExpirationTime4Revive(hours);
    case RewardType::RemovePopAd: return game.UpdateExpirationTime4Ad(hours);
    // Takes the plain value and not `amount`, because it is an id: skin 7 claimed double would
    // otherwise unlock skin 14.
    case RewardType::Skin: return game.UnlockSkinSuccess(std::to_string(reward.value));
  }
}

}  // namespace game

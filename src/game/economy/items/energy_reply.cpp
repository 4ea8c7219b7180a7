#include "game/economy/items/energy_reply.h"

#include "game/core/queue/mono_timer.h"
#include "game/data/app_const.h"
#include "game/economy/context.h"

namespace game {

void EnergyReply::Init() {
  Object& holder = Object::Create("Timer4EnergyReply");
  holder.KeepAcrossScenes();
  timer = holder.Add<MonoTimer>();
  timer->onFinish.Add(*this, &EnergyReply::OnStepEnd);
  timer->onUpdate.Add(*this, &EnergyReply::OnTick);
  playerData = Owner().Get<PlayerData>();

  // A step cannot have begun in the future: the clock was turned back, and would hold it up.
  const auto stored = DateTime::ParseTicks(playerData->ReplyEnergyTime());
  finishTime = std::min(stored.value_or(DateTime()), DateTime::Now());
  heartsCounted_ = Game().HeartIsExpiration();
  Game().EnergyUP(0);
}

void EnergyReply::StartReply() {
  finishTime = DateTime::Now();
  playerData->SetReplyEnergyTime(finishTime.TicksText());
  timer->Play(finishTime, interval);
}

void EnergyReply::ContinueReply() { timer->StartOnDisbaled(finishTime, interval); }

void EnergyReply::StopReply() { timer->Stop(); }

const std::string& EnergyReply::UpdateRemainTime(TimeSpan left) {
  cacheRemainStr.clear();
  fmt::format_to(std::back_inserter(cacheRemainStr), "{:02}:{:02}", left.Minutes(), left.Seconds());
  return cacheRemainStr;
}

void EnergyReply::Update() {
  if (!playerData) return;
  // Nothing else wakes the refill when unlimited hearts run out: with none left, none is spent.
  const bool counted = Game().HeartIsExpiration();
  if (!std::exchange(heartsCounted_, counted) && counted) Game().EnergyUP(0);
}

void EnergyReply::OnStepEnd(DateTime end) {
  finishTime = end;
  playerData->SetReplyEnergyTime(end.TicksText());
  if (playerData->Energy() < AppConst::MaxHeartNum) Game().EnergyUP(1);
}

void EnergyReply::OnTick(TimeSpan left) {
  UpdateRemainTime(left);
  Game().UpdateEnergyReplyTimeCountUI();
}

}  // namespace game

#include "game/services/remote_values.h"

#include <nlohmann/json.hpp>

#include "game/data/player_data.h"

namespace game {
namespace {

constexpr std::pair<std::string_view, void (PlayerData::*)(int)> kWholeNumbers[] = {
    {"new_show_ins", &PlayerData::SetNewUserShowIns},
    {"new_ins_interval", &PlayerData::SetNewUserInsInterval2},
    {"new_first_ins_interval", &PlayerData::SetNewUserFirstInsInterval2},
    {"old_show_ins", &PlayerData::SetOldUserShowIns},
    {"old_ins_interval", &PlayerData::SetOldUserInsInterval2},
    {"old_first_ins_interval", &PlayerData::SetOldUserFirstInsInterval},
    {"revive_show_ins", &PlayerData::SetRevivePanelShowIns},
    {"revive_wait_time", &PlayerData::SetReviveWaitTime0425},
};

}  // namespace

Result<RemoteValues> ParseRemoteValues(std::string_view json) {
  const auto object = nlohmann::json::parse(json, nullptr, false);
  if (!object.is_object()) return Failure{"the remote configuration is not a JSON object"};
  RemoteValues values;
  for (const auto& [key, value] : object.items()) {
    if (value.is_string()) values[key] = value.get<std::string>();
    if (value.is_number() || value.is_boolean()) values[key] = value.dump();
  }
  return values;
}

void ApplyRemoteValues(const RemoteValues& values, PlayerData& player) {
  for (const auto& [key, text] : values) {
    for (const auto& [numberKey, set] : kWholeNumbers) {
      const std::optional<int64_t> number = key == numberKey ? ParseInt64(text) : std::nullopt;
      if (number) (player.*set)(static_cast<int>(*number));
    }
    if (key == "not_spend") player.SetSpend(text == "true" ? "false" : "true");
    if (key == "default_endless") player.SetDefaultEndless(text == "true");
    if (key == "revive_ab_btn_key") player.SetADReviveBtnKey(text);
  }
}

}  // namespace game

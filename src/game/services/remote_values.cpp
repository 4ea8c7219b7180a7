/*
 * Reads a JSON object of remote settings into a map of texts and writes them into the player data.
 * Parsing and applying are separate steps, joined by that map. A setting that is absent falls back
 * on what the player data already holds, so a partial configuration is enough.
 */
#include "game/services/remote_values.h"

#include <nlohmann/json.hpp>

#include "game/data/player_data.h"

namespace game {
namespace {

// Each row ties a key to its getter and setter, so a further whole number needs just a new row.
struct WholeNumber {
  const char* key;
  const int& (PlayerData::*get)() const;
  void (PlayerData::*set)(int);
};

constexpr WholeNumber kWholeNumbers[] = {
    {"new_show_ins", &PlayerData::NewUserShowIns, &PlayerData::SetNewUserShowIns},
    {"new_ins_interval", &PlayerData::NewUserInsInterval2, &PlayerData::SetNewUserInsInterval2},
    {"new_first_ins_interval", &PlayerData::NewUserFirstInsInterval2,
     &PlayerData::SetNewUserFirstInsInterval2},
    {"old_show_ins", &PlayerData::OldUserShowIns, &PlayerData::SetOldUserShowIns},
    {"old_ins_interval", &PlayerData::OldUserInsInterval2, &PlayerData::SetOldUserInsInterval2},
    {"old_first_ins_interval", &PlayerData::OldUserFirstInsInterval,
     &PlayerData::SetOldUserFirstInsInterval},
    {"revive_show_ins", &PlayerData::RevivePanelShowIns, &PlayerData::SetRevivePanelShowIns},
    {"revive_wait_time", &PlayerData::ReviveWaitTime0425, &PlayerData::SetReviveWaitTime0425},
};

}  // namespace

Result<RemoteValues> ParseRemoteValues(std::string_view json) {
  // With exceptions switched off, malformed text gives a discarded value, which is not an object
  // and so ends in the Failure.
  const auto object = nlohmann::json::parse(json, nullptr, false);
  if (!object.is_object()) return Failure{"the remote configuration is not a JSON object"};
  RemoteValues values;
  for (const auto& [key, value] : object.items()) {
    if (value.is_string()) values[key] = value.get<std::string>();
    // Numbers and booleans are kept as text, 5 as "5" and true as "true". Nulls, arrays and nested
    // objects are left out and later count as missing.
    if (value.is_number() || value.is_boolean()) values[key] = value.dump();
  }
  return values;
}

std::string RemoteText(const RemoteValues& values, const std::string& key, std::string fallback) {
  const auto found = values.find(key);
  if (found == values.end()) return fallback;
  return found->second;
}

void ApplyRemoteValues(const RemoteValues& values, PlayerData& player) {
  for (const auto& [key, get, set] : kWholeNumbers) {
    // A missing key yields an empty text, which holds no number, so the current value is written
    // back.
    const int64_t number = ParseInt64(RemoteText(values, key, "")).value_or((player.*get)());
    (player.*set)(static_cast<int>(number));
  }
  // Just the exact text "true" switches a flag on; "1" or "True" switches it off.
  const auto flag = [&](const char* key, bool fallback) {
    return RemoteText(values, key, fallback ? "true" : "false") == "true";
  };
  // The remote key has the opposite sense of the stored text: a "not_spend" of true stores
  // "false". Without the key, a stored "true" gives the fallback false and is stored as "true"
  // again.
  player.SetSpend(flag("not_spend", player.Spend() != "true") ? "false" : "true");
  player.SetDefaultEndless(flag("default_endless", player.DefaultEndless() != 0));
  player.SetADReviveBtnKey(RemoteText(values, "revive_ab_btn_key", player.ADReviveBtnKey()));
}

}  // namespace game

#pragma once

#include "game/prelude.h"

namespace game {

class PlayerData;

/// The remote configuration: every value as text.
using RemoteValues = std::map<std::string, std::string>;

/// Reads a JSON object. A number or a flag is given as JSON writes it; anything deeper is left out.
Result<RemoteValues> ParseRemoteValues(std::string_view json);

std::string RemoteText(const RemoteValues& values, const std::string& key, std::string fallback);

/// Stores every remote setting. One that the backend does not define keeps the profile's value.
void ApplyRemoteValues(const RemoteValues& values, PlayerData& player);

}  // namespace game

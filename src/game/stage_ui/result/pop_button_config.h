#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/prelude.h"

namespace game {

/// The names of buttons that take turns in one place. A name may repeat, to weight it.
struct PopButtonGroup {
  std::vector<std::string> btns;
};

/// One rule for the result screen's offers: under these conditions, one button of each group.
struct PopButtonParam {
  /// The buttons whose turn it is after `turn` earlier showings.
  std::vector<std::string> GetBtn(int turn) const;

  std::set<std::string> condition;
  std::vector<PopButtonGroup> groupList;
  /// The rule's whole text, which keys its stored turn.
  std::string config;
};

/// Reads rules such as "vip&best=Share&Lottery,VIP|none=VIP". Drops a rule with no "=", a name that
/// is no button, and a group left empty.
std::vector<PopButtonParam> ParsePopButtonConfig(
    std::string_view text, const std::function<bool(const std::string&)>& isButton);

/// The first rule whose conditions all hold, or null.
const PopButtonParam* FindPopButtonParam(const std::vector<PopButtonParam>& rules,
                                         const std::set<std::string>& holding);

}  // namespace game

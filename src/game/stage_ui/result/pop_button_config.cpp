/*
 * Parses the rules that decide which offers appear and picks the rule and buttons for a situation.
 * The text "a&b=X,Y&Z" needs both a and b, and offers X or Y from one group plus Z from another.
 */
#include "game/stage_ui/result/pop_button_config.h"

namespace game {

std::vector<std::string> PopButtonParam::GetBtn(int turn) const {
  std::vector<std::string> names;
  for (const PopButtonGroup& group : groupList) {
    const int size = static_cast<int>(group.btns.size());
    // Wraps any turn, even a negative one: with two buttons, -1 gives index 1. Groups must not be
    // empty.
    names.push_back(group.btns[(turn % size + size) % size]);
  }
  return names;
}

std::vector<PopButtonParam> ParsePopButtonConfig(
    std::string_view text, const std::function<bool(const std::string&)>& isButton) {
  std::vector<PopButtonParam> rules;
  for (const std::string& entry : Split(text, "|")) {
    const std::vector<std::string> sides = Split(entry, "=");
    if (sides.size() < 2) continue;

    PopButtonParam& rule = rules.emplace_back();
    rule.config = entry;
    for (const std::string& word : Split(sides[0], "&")) rule.condition.insert(word);
    for (const std::string& group : Split(sides[1], "&")) {
      std::vector<std::string> names = Split(group, ",");
      // Drops unknown names; a rule left without groups stays and can still match.
      std::erase_if(names, std::not_fn(isButton));
      if (!names.empty()) rule.groupList.push_back({std::move(names)});
    }
  }
  return rules;
}

// The first match wins, so put narrower rules first. The pointer refers into rules.
const PopButtonParam* FindPopButtonParam(const std::vector<PopButtonParam>& rules,
                                         const std::set<std::string>& holding) {
  const auto rule = std::ranges::find_if(rules, [&](const PopButtonParam& candidate) {
    return std::ranges::includes(holding, candidate.condition);
  });
  return rule == rules.end() ? nullptr : &*rule;
}

}  // namespace game

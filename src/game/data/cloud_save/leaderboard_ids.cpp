/*
 * Reads leaderboard IDs out of an XML text and builds the keys to look them up by. The parser
 * keeps names exactly as the XML has them, so LeaderboardKey has to produce that same form.
 */
#include "game/data/cloud_save/leaderboard_ids.h"

#include <pugixml.hpp>

namespace game {
namespace {

/// The stages whose boards go by number.
constexpr std::pair<std::string_view, std::string_view> kNumberedKeys[] = {
    {"Für Elise", "125"},
    {"Symphony No. 40", "126"},
};

struct IdCollector : pugi::xml_tree_walker {
  bool for_each(pugi::xml_node& node) override {
    const pugi::xml_attribute name = node.attribute("name");
    if (node.name() == std::string_view("string") && name) {
      ids.emplace(name.value(), node.text().get());
    }
    // Returning false would end the whole traversal at this node.
    return true;
  }

  LeaderboardIds ids;
};

}  // namespace

Result<LeaderboardIds> ParseLeaderboardIds(std::string_view xml) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
  if (!parsed) return Failure{parsed.description()};
  IdCollector collector;
  document.traverse(collector);
  return std::move(collector.ids);
}

std::string LeaderboardKey(std::string_view stageName) {
  for (const auto& [name, key] : kNumberedKeys) {
    if (stageName == name) return std::string(key);
  }
  std::string key = "leaderboard_";
  for (const char c : ToLower(stageName)) {
    // Apostrophes vanish, and each space or bracket becomes its own underscore: "Moon (Live)"
    // gives "leaderboard_moon__live_".
    if (c != '\'') key += c == ' ' || c == '(' || c == ')' ? '_' : c;
  }
  return key;
}

}  // namespace game

/*
 * Turns JSON text into the task and gift tables, keeping the order of the rows. Both parsers share
 * one template and hand it the function that reads a single row.
 */
#include "game/economy/festival/festival_tables.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

using Json = nlohmann::json;

/// The table's "list", each object read by `read`. A missing field keeps its default.
template <class Table>
Result<Table> ParseList(std::string_view json, typename Table::Data (*read)(const Json&)) {
  // Malformed text, a missing "list" or a field of the wrong type fails the whole table, not just
  // one row.
  try {
    const Json document = Json::parse(json);
    Table table;
    for (const Json& row : document.at("list")) table.list.push_back(read(row));
    return table;
  } catch (const Json::exception& error) {
    return Failure{error.what()};
  }
}

}  // namespace

Result<TaskData> TaskData::Parse(std::string_view json) {
  return ParseList<TaskData>(json, [](const Json& row) {
    // Filled by position, so the order must follow the members of Data.
    return Data{row.value("id", ""), row.value("des", ""), row.value("reward", 0),
                row.value("taskType", 0), row.value("taskNum", 0)};
  });
}

Result<GiftData> GiftData::Parse(std::string_view json) {
  return ParseList<GiftData>(json, [](const Json& row) {
    return Data{row.value("id", ""),  row.value("icon", ""), row.value("type", 0),
                row.value("cost", 0), row.value("num", 0),   row.value("limited", 0)};
  });
}

}  // namespace game

#include "pack/tables.h"

#include <cstdlib>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

namespace pack {
namespace {

bool IsNumber(const std::string& field) {
  char* end = nullptr;
  (void)std::strtod(field.c_str(), &end);
  return !field.empty() && end == field.c_str() + field.size();
}

/// A column whose fields are nearly all numbers, as a column of amounts or chances is: the odd
/// one out is a slip of the hand, such as "3k".
Result<> CheckNumbers(const Source& table, const std::vector<std::vector<std::string>>& rows,
                      const std::vector<std::string>& names) {
  // A row of words only describes the columns.
  const auto words = [](const std::vector<std::string>& row) {
    return std::ranges::none_of(row, IsNumber);
  };
  for (size_t column = 0; column < names.size(); ++column) {
    size_t numbers = 0, filled = 0;
    for (const auto& row : rows) {
      if (row[column].empty() || words(row)) continue;
      ++filled;
      numbers += IsNumber(row[column]);
    }
    const size_t others = filled - numbers;
    if (numbers < 3 || others == 0 || others > std::max<size_t>(1, filled / 10)) continue;
    for (size_t i = 0; i < rows.size(); ++i) {
      const std::string& field = rows[i][column];
      if (field.empty() || IsNumber(field) || words(rows[i])) continue;
      return table.Fault(
          fmt::format("line {}: {} \"{}\" is not a number", i + 3, names[column], field));
    }
  }
  return {};
}

/// A table of rows under a line of column names: the version line, then the names, then rows of
/// as many fields.
Result<> CheckColumns(const Source& table) {
  const std::vector<std::string> lines = Split(table.text, "\n");
  if (lines.size() < 2 || lines[1].find('\t') == std::string::npos) return {};
  const std::vector<std::string> names = Split(lines[1], "\t");
  std::vector<std::vector<std::string>> rows;
  for (size_t i = 2; i < lines.size(); ++i) {
    std::vector<std::string> fields = Split(lines[i], "\t");
    if (!lines[i].empty() && fields.size() != names.size()) {
      return table.Fault(
          fmt::format("line {} has {} fields instead of {}", i + 1, fields.size(), names.size()));
    }
    // Empty lines keep their place, so that a fault names its line.
    if (lines[i].empty()) fields.assign(names.size(), "");
    rows.push_back(std::move(fields));
  }
  return CheckNumbers(table, rows, names);
}

/// Catches what a hand edit breaks most often. The game reads each table more closely, and the
/// tests read every packaged one as the game does.
Result<> CheckTable(const Source& table) {
  if (table.path.extension() == ".json") {
    try {
      (void)nlohmann::json::parse(table.text);
    } catch (const nlohmann::json::exception& fault) {
      return table.Fault(fault.what());
    }
    return {};
  }
  if (table.text.starts_with("<?xml")) {
    pugi::xml_document document;
    if (const auto parsed = document.load_string(table.text.c_str()); !parsed) {
      return table.Fault(fmt::format("{} at byte {}", parsed.description(), parsed.offset));
    }
    return {};
  }
  return CheckColumns(table);
}

void AddTable(Build& build, const Path& output, const Source& table) {
  if (const auto checked = CheckTable(table); !checked) return build.Fail(checked.Reason());
  build.AddBytes(output, table.text);
}

}  // namespace

void AddSharedTable(Build& build, const Path& name, const std::string& text) {
  build.AddBytes("data" / name, text);
  build.AddBytes("cloud/Resources" / name, text);
}

void AddTables(Build& build) {
  for (const Source& table : build.Sources("tables")) {
    const Path name = table.path.lexically_relative("tables");
    if (name.extension() == ".txt" && !name.has_parent_path()) {
      if (const auto checked = CheckTable(table); !checked) {
        build.Fail(checked.Reason());
        continue;
      }
      AddSharedTable(build, name, table.text);
    } else {
      AddTable(build, "data" / name, table);
    }
  }
  for (const Source& file : build.Sources("cloud")) AddTable(build, file.path, file);
}

}  // namespace pack

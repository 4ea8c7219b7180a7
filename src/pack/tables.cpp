#include "pack/tables.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

namespace pack {
namespace {

/// A table of rows under a line of column names: the version line, then the names, then rows of
/// as many fields.
Result<> CheckColumns(const Source& table) {
  const std::vector<std::string> lines = Split(table.text, "\n");
  if (lines.size() < 2 || lines[1].find('\t') == std::string::npos) return {};
  const size_t columns = Split(lines[1], "\t").size();
  for (size_t i = 2; i < lines.size(); ++i) {
    const size_t fields = Split(lines[i], "\t").size();
    if (!lines[i].empty() && fields != columns) {
      return table.Fault(
          fmt::format("line {} has {} fields instead of {}", i + 1, fields, columns));
    }
  }
  return {};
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

#include "pack/tables.h"

namespace pack {

void AddSharedTable(Build& build, const Path& name, const std::string& text) {
  build.AddBytes("data" / name, text);
  build.AddBytes("cloud/Resources" / name, text);
}

void AddTables(Build& build) {
  for (const Source& table : build.Sources("tables")) {
    const Path name = table.path.lexically_relative("tables");
    if (name.extension() == ".txt" && !name.has_parent_path()) {
      AddSharedTable(build, name, table.text);
    } else {
      build.AddBytes("data" / name, table.text);
    }
  }
  for (const Source& file : build.Sources("cloud")) build.AddBytes(file.path, file.text);
}

}  // namespace pack

#pragma once

#include "pack/common.h"

namespace pack {

/// A folder of its own for the files of one run of a tool, deleted with all that it holds.
class Scratch {
 public:
  Scratch();
  Scratch(const Scratch&) = delete;
  ~Scratch();

  std::string operator/(std::string_view name) const { return (folder_ / name).string(); }

 private:
  Path folder_;
};

/// Runs an installed program and waits for it. Gives what it printed.
Result<std::string> RunTool(std::vector<std::string> arguments);

}  // namespace pack

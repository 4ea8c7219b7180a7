#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/files.h"
#include "engine/base/result.h"
#include "engine/base/strings.h"

namespace pack {

using namespace engine;

/// A file under content/, read whole.
struct Source {
  Path path;  ///< Relative to content/.
  std::string text;

  Failure Fault(std::string_view reason) const {
    return {fmt::format("content/{}: {}", path.string(), reason)};
  }
};

}  // namespace pack

#pragma once

#include "game/prelude.h"

namespace game {

/// The name of a bus event, with the arguments that it is raised with.
template <class... Args>
struct Event {
  std::string_view name;
};

}  // namespace game

#pragma once

#include "game/prelude.h"

namespace game {

/// Keeps the whole stage's time points on a section.
class LineRecord final : public Component {
 public:
  /// A moment at which something happens on the path.
  struct TimePointConfig {
    /// In stage seconds.
    float time = 0;
    bool crown = false;
    bool revive = false;
    bool input = false;
    bool change = false;
    bool diamond = false;
    bool StartRotate = false;
    bool EndRotate = false;
    bool Restart = false;
  };

  Handle<Object> target;
  std::shared_ptr<const std::vector<TimePointConfig>> timePointConfigList;
};

using TimePoints = std::vector<LineRecord::TimePointConfig>;

}  // namespace game

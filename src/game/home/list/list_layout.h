#pragma once

#include <span>

#include "game/home/list/stage_element.h"
#include "game/prelude.h"

namespace game {

inline constexpr float kStageButtonHeight = 274;
inline constexpr float kRowPitch = 270;
inline constexpr float kRowX = 24;
/// The room above it holds the way into the player's own music.
inline constexpr float kHotRowTop = -270;

/// The fixed slots of the list of all stages.
struct HomeLayout {
  /// One for each stage.
  std::vector<float> tops;
  std::vector<GroupScrollElement> groups;
  /// Where the last row or group ends.
  float end = 0;
};

/// Lays the stages out below the hot row.
HomeLayout LayOutHomeList(std::span<const Handle<Stage>> stages);

/// Where a slot lies, seen from the list's window.
enum class Sight { InView, Near, Far };

Sight SightOf(float top, float buttom, float contentY, float viewHeight);

}  // namespace game

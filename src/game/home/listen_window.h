#pragma once

#include "game/prelude.h"

namespace game {

/// The part of a song that the menu loops, in seconds.
struct ListenWindow {
  float start = 0;
  float end = 0;

  bool operator==(const ListenWindow&) const = default;
};

/// A song that ran to its very end would stop before the loop could take it back.
inline constexpr float kListenTail = 0.1f;

/// Brings a window from the stage table within its song. An empty one stands for the whole song.
constexpr ListenWindow FitListenWindow(ListenWindow window, float songLength) {
  const float last = std::max(songLength - kListenTail, 0.f);
  const float start = std::clamp(window.start, 0.f, last), end = std::clamp(window.end, 0.f, last);
  return start < end ? ListenWindow{start, end} : ListenWindow{0, last};
}

}  // namespace game

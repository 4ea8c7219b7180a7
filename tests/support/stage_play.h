#pragma once

#include "game/stage/stage_types.h"
#include "support/player.h"

namespace support {

/// The stage that is loaded, as it stands.
struct StageReport {
  /// A run is playing until its end animation is over, and paused at "tap to continue".
  enum class State { Ready, Playing, Paused, Dead, Finished };

  State state;
  float clock;
  /// The mixer's real position in the song, as stage time; none while it is silent.
  std::optional<double> song;
  float speed;
  /// How often the run has reached the end.
  int lap;
  int score, combo, perfects, crowns, cups, diamonds;
  /// The time of every tap target.
  std::vector<float> taps;
};

/// None outside a stage.
std::optional<StageReport> ReportStage();

/// Loads a stage, and closes any pop-up or guide in the way. The stage then waits for its first
/// tap.
Outcome LoadStage(Player& player, int id, game::LoadType type, game::GameMode mode);
/// The same, and taps to start. Returns once the stage clock runs.
Outcome PlayStage(Player& player, int id, game::LoadType type,
                  game::GameMode mode = game::GameMode::Normal);
/// Presses what starts or continues the stage, and returns once its clock runs.
Outcome ResumeStage(Player& player);

/// Taps when the stage clock reaches each time, between frames where it falls so. In endless play
/// a time that is long past waits for the next lap. Stops early at a death; gives the taps made.
int TapAt(Player& player, std::span<const float> times);

}  // namespace support

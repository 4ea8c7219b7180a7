#pragma once

#include "pack/stages/taps.h"

namespace pack {

/// As many as the last diamond milestone asks for.
constexpr int kDiamondsPerStage = 20;

struct Section {
  double start = 0;
  MapType type = MapType::Line;
};

/// Everything that lies on a stage's path, in seconds into the song.
struct Chart {
  std::vector<Tap> taps;
  std::vector<Section> sections;  ///< Empty unless the stage is a Mix.
  std::vector<double> revives;
  std::vector<double> crowns;
  std::vector<double> diamonds;
};

/// Lays a stage out on a score. Every file plays as Line, as Snake and, with sections, as Mix.
Result<Chart> MakeChart(const Score& score);

std::string StageFile(const Chart& chart);

}  // namespace pack

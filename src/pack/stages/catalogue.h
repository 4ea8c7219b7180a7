#pragma once

#include "pack/music/score.h"

namespace pack {

/// A stage as content/stages.txt lists it. The rest of its row comes from its score.
struct Listing {
  int id = 0;
  std::string song;
  std::string unlock;
  int level = 0;
  int theme = 0;
  int crowns = 0;
  int diamonds = 0;
  int snowflakes = 0;
  bool builtIn = false;
  bool hard = false;
};

struct Catalogue {
  std::vector<Listing> stages;
  std::vector<int> weekdays;  ///< From Sunday.
  std::vector<int> recommended;
};

Result<Catalogue> ParseCatalogue(const Source& source);

/// The table that the game reads, given the score of each stage in the catalogue's order.
std::string StageTable(const Catalogue& catalogue, const std::vector<Score>& scores);

}  // namespace pack

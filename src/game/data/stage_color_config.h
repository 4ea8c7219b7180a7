#pragma once

#include "game/prelude.h"

namespace game {

/// The colour themes, by `Stage::StartColor`: the data asset "StageColorConfig".
struct StageColorConfig {
  struct Data {
    Color background;
    Color light;
    Color lineComboPointColor;
    Color lineNormalPointColor;
    /// Behind the chosen tab of the menu.
    SpriteRef NowTapBG;
  };

  /// The index comes from a downloaded table, so one that is out of range gives the first theme.
  const Data& At(int index) const {
    return dataList.at(index >= 0 && index < std::ssize(dataList) ? index : 0);
  }

  std::vector<Data> dataList;
};

}  // namespace game

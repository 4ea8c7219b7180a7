/*
 * Fits the grid's columns, cell size and spacing to the current child count on each update,
 * editing the settings only when columns or cell size differ.
 */
#include "game/home/scroll/grid_manager.h"

namespace game {

void GridManager::Update() {
  const int count = Owner().ChildCount();
  const bool even = count % 2 == 0;
  const int columns = even ? 2 : 3;
  const Vec2 cell(even ? 300 : 200);
  auto& grid = *Owner().Get<LayoutGroup>();
  const LayoutGroup::Settings& now = grid.GetSettings();
  // A lone child keeps whatever layout is there.
  if (count == 1 || (now.columns == columns && now.cellSize == cell)) return;
  LayoutGroup::Settings& settings = grid.Edit();
  settings.columns = columns;
  settings.cellSize = cell;
  settings.spacing = {even ? 120 : 40, 120};
}

}  // namespace game

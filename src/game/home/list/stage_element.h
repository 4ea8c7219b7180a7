#pragma once

#include "game/data/stage.h"
#include "game/prelude.h"

namespace game {

class StageButtonUI;
class StageGroupUI;

/// One row of a stage list: its stage, its slot, and the button that it has while near the view.
class StageElement final : public Tracked {
 public:
  explicit StageElement(Stage& stage);
  StageElement(const StageElement&) = delete;

  Handle<Stage> stage;
  /// In the list's content, negative downwards.
  float top = 0;
  float buttom = 0;
  Handle<StageButtonUI> stageButtonUI;

  int id() const { return stage->id; }
  bool inited() const { return static_cast<bool>(stageButtonUI); }
  void PlaceAt(float newTop);

 private:
  void OnPreview(int stageID, bool playing);
  void OnResult(int stageID, int progress, int crown, int cup);
};

using StageRows = std::vector<std::unique_ptr<StageElement>>;

/// A run of stages that the same number of crowns unlocks, and its header while it is in view.
struct GroupScrollElement {
  float top = 0;
  float buttom = 0;
  /// The crowns needed.
  int id = 0;
  Handle<StageGroupUI> ui;

  bool inited() const { return static_cast<bool>(ui); }
};

}  // namespace game

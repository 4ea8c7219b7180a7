#pragma once

#include "game/prelude.h"
#include "game/stage/line/beat_point.h"

namespace game {

/// A run of close targets, its object's children, off which the figure bounces.
class BeatPointGroup final : public Component, public IBeatPointFinder {
 public:
  /// Makes the members' bars touch end to end.
  void ReLayout();
  /// Counts a member unless it is finished already.
  bool HandleChildHitEvent(int groupID);
  void OnRevive() { finishCount = 0; }
  bool IsFinish() const { return finishCount == pointCount; }
  int finalPointID() const { return pointCount - 1; }
  Handle<BeatPoint> GetFinalPoint() const { return points.back(); }
  std::vector<Handle<BeatPoint>> FindBeatPoints() override;

  int pointCount = 0;
  std::vector<Handle<BeatPoint>> points;
  int finishCount = 0;

 private:
  void OnEnable() override;
};

}  // namespace game

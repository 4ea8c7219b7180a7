/*
 * Collects the targets among its object's children, numbers them in child order and lays them out
 * as one run. FindBeatPoints rebuilds `points` and `pointCount` together, and both OnEnable and
 * ReLayout call it before they use either.
 */
#include "game/stage/line/beat_point_group.h"

#include "game/stage/line/line_rules.h"

namespace game {
namespace {

constexpr float kFrameMargin = 0.171875f;

}  // namespace

void BeatPointGroup::OnEnable() {
  FindBeatPoints();
  for (int i = 0; i < pointCount; ++i) points[i]->Attach2Group(*this, i);
  finishCount = 0;
}

std::vector<Handle<BeatPoint>> BeatPointGroup::FindBeatPoints() {
  points.clear();
  for (int i = 0; i < Owner().ChildCount(); ++i) {
    // Children without a BeatPoint are skipped, so an id can differ from the child's index.
    if (auto* point = Owner().Child(i)->Get<BeatPoint>()) points.push_back(point);
  }
  pointCount = static_cast<int>(points.size());
  return points;
}

void BeatPointGroup::ReLayout() {
  std::vector<float> heights;
  for (const auto& point : FindBeatPoints()) heights.push_back(point->Owner().LocalPosition().y);
  // A lone target keeps its own length and hit direction.
  if (pointCount < 2) return;
  const std::vector<Bar> bars = LayOutGroup(heights);
  for (int i = 0; i < pointCount; ++i) {
    points[i]->Owner().SetLocalPosition(Vec2(0, bars[i].centre));
    points[i]->SetBarSize(bars[i].length, kFrameMargin);
    points[i]->SetHitDir(-1);
  }
}

bool BeatPointGroup::HandleChildHitEvent(int groupID) {
  if (points[groupID]->finish) return false;
  ++finishCount;
  return true;
}

}  // namespace game

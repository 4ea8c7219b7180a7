/*
 * Sizes and positions a group's children in two steps. `Measure` collects the items, has
 * `Layouter::Fit` size them and stores their extent; `Place` then positions the same items from
 * that extent, so it relies on a `Measure` just before it. As `Layouter::Fit` measures and places
 * an item's own content, nested groups are finished from the inside out.
 */
#include "engine/ui/layout.h"

#include "engine/ui/layouter.h"

namespace engine {
namespace {

bool Fits(const RectTransform& item, int axis) {
  return axis == 0 ? item.Hints().fitWidth : item.Hints().fitHeight;
}

/// An empty label leaves no gap, so that the icon beside it is centred.
bool TakesRoom(const RectTransform& item, int axis) {
  // A growing item counts even at size 0, since its length is only handed out later.
  return item.Hints().grow > 0 || item.Size()[axis] > 0;
}

/// The length that the longest of `lengths` must be cut to for them all to lose `excess`.
float CommonCap(std::vector<float> lengths, float excess) {
  // Lengths 100, 60 and 20 with an excess of 50: cutting only the first gives 50, which is below
  // 60, so the first two share the loss. (160 - 50) / 2 = 55 is not below 20, and 55 is the cap.
  std::ranges::sort(lengths, std::greater());
  float sum = 0;
  for (size_t i = 0; i < lengths.size(); ++i) {
    sum += lengths[i];
    const float cap = (sum - excess) / static_cast<float>(i + 1);
    if (i + 1 == lengths.size() || cap >= lengths[i + 1]) return std::max(cap, 1.f);
  }
  // Reached only without lengths, when the caller has no item to cut either.
  return 0;
}

void PutTopLeft(RectTransform& item, Vec2 topLeft) {
  const Rect own = item.LocalRect();
  // `own` is relative to the pivot. An item of 100 by 40 with a centred pivot has its top left at
  // (-50, 20), so a corner at (0, 0) puts the object at (50, -20).
  const Vec2 position = topLeft - Vec2(own.min.x, own.max.y);
  if (position != Vec2(item.Owner().LocalPosition())) item.Owner().SetLocalPosition(position);
}

}  // namespace

LayoutGroup::Settings& LayoutGroup::Edit() {
  // This only queues the rectangle, so the caller's change is in place when the layout runs. A
  // reference kept for later changes queues nothing more.
  GetRect().RequestLayout();
  return settings_;
}

Vec2 LayoutGroup::Measure(Vec2 limit, glm::bvec2 fit) {
  CollectItems();
  const Vec2 padding = settings_.padding.Total();
  extent_ = settings_.kind == Kind::Grid ? MeasureGrid()
                                         : MeasureLine(glm::max(limit - padding, 0.f), fit);
  return extent_ + padding;
}

void LayoutGroup::Place() {
  const Rect outer = GetRect().LocalRect();
  const Insets& padding = settings_.padding;
  const Rect inner{outer.min + Vec2(padding.left, padding.bottom),
                   outer.max - Vec2(padding.right, padding.top)};
  // The top left corner of a box of `size` within `inner`. With 300 by 100 at the origin, a box of
  // 100 by 40 and alignment 0.5, the bottom left is (100, 30) and the result (100, 70).
  const auto aligned = [&](Vec2 size) {
    return inner.min + (inner.Size() - size) * settings_.alignment + Vec2(0, size.y);
  };
  // Y points up, so later rows and items lie at lower y.
  const Vec2 forward{1, -1};
  Vec2 next = aligned(extent_);

  if (settings_.kind == Kind::Grid) {
    const int columns = std::max(1, settings_.columns);
    for (int i = 0; i < std::ssize(items_); ++i) {
      const Vec2 cell(i % columns, i / columns);
      PutTopLeft(*items_[i], next + cell * (settings_.cellSize + settings_.spacing) * forward);
    }
    return;
  }
  const int along = MainAxis();
  for (RectTransform* item : items_) {
    // Across the line, an item is aligned by its own size; along it, the running position counts.
    Vec2 corner = aligned(item->Size());
    corner[along] = next[along];
    PutTopLeft(*item, corner);
    if (TakesRoom(*item, along)) next += (item->Size() + settings_.spacing) * forward;
  }
}

void LayoutGroup::CollectItems() {
  items_.clear();
  for (int i = 0; i < Owner().ChildCount(); ++i) {
    const Object& child = *Owner().Child(i);
    auto* item = child.Get<RectTransform>();
    if (!item || !child.ActiveSelf() || item->Hints().ignore) continue;
    // A size that followed this rectangle's would feed back into it.
    if (item->AnchorMin() != item->AnchorMax()) {
      // Read before the anchors change: `SetAnchors` keeps the size delta, which for stretched
      // anchors is not the size. Anchors 0 to 1 in a width of 300 with a delta of -20 mean 280.
      const Vec2 size = item->Size();
      item->SetAnchors(Vec2(0.5f), Vec2(0.5f));
      item->SetSize(size);
    }
    items_.push_back(item);
  }
}

Vec2 LayoutGroup::MeasureLine(Vec2 room, glm::bvec2 fit) {
  const int along = MainAxis(), across = 1 - along;
  // While the group fits its breadth to the items, none can be stretched to it yet.
  bool breadthKnown = !fit[across];
  // A group that fits its own length has no spare room to share, so there its growing items are
  // sized like the others.
  const auto grows = [&](const RectTransform* item) {
    return item->Hints().grow > 0 && !fit[along];
  };
  const auto fitItem = [&](RectTransform* item, float length) {
    Vec2 itemRoom = room;
    itemRoom[along] = length;
    glm::bvec2 exact;
    exact[along] = grows(item);
    exact[across] = item->Hints().stretch && breadthKnown;
    Layouter::Fit(*item, itemRoom, exact);
  };

  float shares = 0, grown = 0;
  for (RectTransform* item : items_) {
    if (grows(item)) {
      shares += item->Hints().grow;
      grown += item->Size()[along];
    } else {
      fitItem(item, room[along]);
    }
  }
  // The growing items' old lengths are taken out, but the gaps beside them still count.
  const auto spare = [&] { return room[along] - (LineExtent()[along] - grown); };

  if (spare() < -0.5f) {
    const auto yields = [&](const RectTransform* item) {
      return Fits(*item, along) && !grows(item);
    };
    std::vector<float> lengths;
    for (RectTransform* item : items_) {
      if (yields(item)) lengths.push_back(item->Size()[along]);
    }
    const float cap = CommonCap(std::move(lengths), -spare());
    for (RectTransform* item : items_) {
      if (yields(item) && item->Size()[along] > cap) fitItem(item, cap);
    }
  }

  // With 300 left, items that grow by 1 and 2 get 100 and 200.
  const float left = std::max(0.f, spare());
  for (RectTransform* item : items_) {
    if (grows(item)) fitItem(item, left * item->Hints().grow / shares);
  }

  // Comes last, since an item's breadth may depend on the length it was given above.
  if (!breadthKnown) {
    breadthKnown = true;
    room[across] = LineExtent()[across];
    for (RectTransform* item : items_) {
      if (item->Hints().stretch) fitItem(item, item->Size()[along]);
    }
  }
  return LineExtent();
}

Vec2 LayoutGroup::MeasureGrid() {
  if (items_.empty()) return {0, 0};
  for (RectTransform* item : items_) Layouter::Fit(*item, settings_.cellSize, {true, true});
  const int count = static_cast<int>(items_.size());
  // Three items in a grid of five columns measure three cells wide, so the alignment sees no empty
  // columns.
  const int columns = std::clamp(settings_.columns, 1, count);
  // Rounded up: 7 items in 3 columns take (7 + 2) / 3 = 3 rows.
  const Vec2 cells(columns, (count + columns - 1) / columns);
  return cells * (settings_.cellSize + settings_.spacing) - settings_.spacing;
}

Vec2 LayoutGroup::LineExtent() const {
  const int along = MainAxis(), across = 1 - along;
  Vec2 extent{0, 0};
  int count = 0;
  for (const RectTransform* item : items_) {
    if (!TakesRoom(*item, along)) continue;
    extent[along] += item->Size()[along] + (count++ > 0 ? settings_.spacing[along] : 0);
    // A stretched item's breadth comes from the group. Counting it would stop the group from ever
    // getting narrower again.
    if (!item->Hints().stretch || Fits(*item, across)) {
      extent[across] = std::max(extent[across], item->Size()[across]);
    }
  }
  return extent;
}

}  // namespace engine

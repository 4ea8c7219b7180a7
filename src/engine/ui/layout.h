#pragma once

#include "engine/ui/rect_transform.h"

namespace engine {

/// Distances in from the four sides of a rectangle.
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  constexpr Insets(float all = 0) : Insets(all, all) {}
  constexpr Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
  constexpr Insets(float left, float top, float right, float bottom)
      : left(left), top(top), right(right), bottom(bottom) {}

  Vec2 Total() const { return {left + right, top + bottom}; }
};

/// What a rectangle can be fitted to: a text, or a layout group's children.
class LayoutContent {
 public:
  /// The size that the content takes within `limit`. Along an axis that `fit` leaves out, the
  /// limit is the rectangle's settled size.
  virtual Vec2 Measure(Vec2 limit, glm::bvec2 fit) = 0;
  /// Called once the rectangle has its size.
  virtual void Place() {}

 protected:
  ~LayoutContent() = default;
};

/// Arranges its active children in a row, a column or a grid. They keep their own sizes unless
/// their `LayoutHints` say otherwise; when room is short, those that fit their content give way.
class LayoutGroup final : public InRect<Component>, public LayoutContent {
 public:
  enum class Kind { Row, Column, Grid };

  struct Settings {
    Kind kind = Kind::Row;
    Vec2 spacing{0, 0};
    Insets padding;
    /// Where the children gather: (0, 0) is bottom left and (1, 1) top right.
    Vec2 alignment{0.5f, 0.5f};
    /// A grid fills its rows from the top, and gives each child the cell's size.
    int columns = 1;
    Vec2 cellSize{100, 100};
  };

  LayoutGroup() = default;
  explicit LayoutGroup(const Settings& settings) : settings_(settings) {}

  const Settings& GetSettings() const { return settings_; }
  /// `group.Edit().spacing = Vec2(20);`
  Settings& Edit();

  Vec2 Measure(Vec2 limit, glm::bvec2 fit) override;
  void Place() override;

 private:
  void OnEnable() override { GetRect().RequestLayout(); }
  void CollectItems();
  Vec2 MeasureLine(Vec2 room, glm::bvec2 fit);
  Vec2 MeasureGrid();
  /// The items' size end to end, with the gaps.
  Vec2 LineExtent() const;
  int MainAxis() const { return settings_.kind == Kind::Row ? 0 : 1; }

  Settings settings_;
  /// Valid during a layout only.
  std::vector<RectTransform*> items_;
  Vec2 extent_;
};

}  // namespace engine

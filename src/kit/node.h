#pragma once

#include <concepts>
#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/layout.h"
#include "kit/theme.h"

namespace kit {

/// Places in a rectangle, for anchors, pivots and alignment.
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

/// An object of a screen that is being built. Builders take one as their parent, and any `Object`
/// will do. It is not for keeping: assign it to a `Handle`.
class Node {
 public:
  Node(Object& object) : object_(&object) {}
  Node(const Handle<Object>& object) : object_(&*object) {}

  Object& GetObject() const { return *object_; }
  RectTransform& GetRect() const { return RectTransform::Of(*object_); }
  operator Object&() const { return *object_; }
  operator Handle<Object>() const { return object_; }
  operator Handle<RectTransform>() const { return GetRect(); }

  template <class T, class... Args>
  T& Add(Args&&... args) const {
    return object_->Add<T>(std::forward<Args>(args)...);
  }

 protected:
  void Anchor(Vec2 anchor, Vec2 pivot, Vec2 offset) const;
  void Span(Vec2 min, Vec2 max, const Insets& insets) const;
  void SetLength(int axis, float length) const;
  void Arrange(LayoutGroup::Kind kind, float spacing) const;
  LayoutGroup::Settings& Arrangement() const;

 private:
  Object* object_;
};

/// The chained calls that place a node. Offsets are pixels with y up. `At`, `CentreAt`, `Fill` and
/// the two strips place by hand, and so take a node out of its parent's row or column.
// The widget builders hand these out by value, so any code may make one.
template <class Self>
class Placing : public Node {  // NOLINT(bugprone-crtp-constructor-accessibility)
 public:
  using Node::Node;

  Self Named(std::string name) const { return GetObject().SetName(std::move(name)), Me(); }
  Self Hidden() const { return GetObject().SetActive(false), Me(); }

  /// Its centre, from the parent's centre.
  Self At(float x, float y) const { return At(kCentre, x, y); }
  /// Its own corner or side, from the same one of the parent: `At(kTopRight, -36, -36)`.
  Self At(Vec2 anchor, float x = 0, float y = 0) const {
    return Anchor(anchor, anchor, {x, y}), Me();
  }
  /// Its centre, from a corner or side of the parent: for what turns or scales.
  Self CentreAt(Vec2 anchor, float x = 0, float y = 0) const {
    return Anchor(anchor, kCentre, {x, y}), Me();
  }
  Self Pivot(Vec2 pivot) const { return GetRect().SetPivot(pivot), Me(); }
  /// Covers the parent: `Fill()`, `Fill(20)`, `Fill({left, top, right, bottom})`.
  Self Fill(const Insets& insets = {}) const { return Span({0, 0}, {1, 1}, insets), Me(); }
  /// Across the parent, `distance` in from its top or its bottom.
  Self TopStrip(float height, float distance = 0, float margin = 0) const {
    return Span({0, 1}, {1, 1}, {margin, distance, margin, -distance - height}), Me();
  }
  Self BottomStrip(float height, float distance = 0, float margin = 0) const {
    return Span({0, 0}, {1, 0}, {margin, -distance - height, margin, distance}), Me();
  }

  /// A length that is given stops following the content.
  Self Width(float width) const { return SetLength(0, width), Me(); }
  Self Height(float height) const { return SetLength(1, height), Me(); }
  Self Size(float width, float height) const { return Width(width), Height(height); }
  Self Size(float side) const { return Size(side, side); }
  /// Follows its text, or its row's or column's children.
  Self FitWidth() const { return GetRect().EditHints().fitWidth = true, Me(); }
  Self FitHeight() const { return GetRect().EditHints().fitHeight = true, Me(); }

  /// In a row or a column: takes a share of the room left along it.
  Self Grow(float share = 1) const { return GetRect().EditHints().grow = share, Me(); }
  /// As wide as its column, or as high as its row.
  Self Stretch() const { return GetRect().EditHints().stretch = true, Me(); }

  /// Lays its own children out, centred unless `Align` says otherwise.
  Self AsRow(float spacing = kGap) const { return Arrange(LayoutGroup::Kind::Row, spacing), Me(); }
  Self AsColumn(float spacing = kGap) const {
    return Arrange(LayoutGroup::Kind::Column, spacing), Me();
  }
  Self Padding(const Insets& padding) const { return Arrangement().padding = padding, Me(); }
  Self Align(Vec2 place) const { return Arrangement().alignment = place, Me(); }

  /// Clips what is below it.
  Self Masked() const { return GetObject().template GetOrAdd<Mask>(), Me(); }
  /// The back key calls `action`, a method or a lambda, while this is the topmost taker shown.
  template <class Owner, class Action>
  Self OnBack(Owner& owner, Action action) const {
    GetObject().template GetOrAdd<BackKey>().onBack.Add(owner, std::move(action));
    return Me();
  }

 protected:
  const Self& Me() const { return static_cast<const Self&>(*this); }
};

/// A node with no component of note. `kit::Place(object)` starts a chain on any object.
class Place final : public Placing<Place> {
 public:
  using Placing::Placing;
};

/// A node and its main component, which `->` reaches and which it can be assigned to a handle of.
template <class T, class Self>
class WidgetOf : public Placing<Self> {
 public:
  // NOLINTNEXTLINE(bugprone-crtp-constructor-accessibility)
  explicit WidgetOf(T& component) : Placing<Self>(component.Owner()), component_(&component) {}

  T* operator->() const { return component_; }
  T& operator*() const { return *component_; }
  template <class Base>
    requires std::derived_from<T, Base>
  operator Handle<Base>() const {
    return component_;
  }

  Self Tint(Color color) const
    requires std::derived_from<T, Graphic>
  {
    return component_->color = color, this->Me();
  }
  /// Stops taps from reaching what lies behind.
  Self Solid() const
    requires std::derived_from<T, Graphic>
  {
    return component_->raycastTarget = true, this->Me();
  }

  /// `OnClick(panel, &Panel::Close)` or `OnClick(panel, [] { … })`; it ends with its owner.
  template <class Owner, class Action>
    requires std::derived_from<T, Control>
  Self OnClick(Owner& owner, Action action) const {
    return component_->onClick.Add(owner, std::move(action)), this->Me();
  }
  /// The same for the new value of a toggle, a slider, a scroll view or a field.
  template <class Owner, class Action>
  Self OnChange(Owner& owner, Action action) const {
    return component_->onValueChanged.Add(owner, std::move(action)), this->Me();
  }

 private:
  T* component_;
};

template <class T>
class Widget final : public WidgetOf<T, Widget<T>> {
 public:
  explicit Widget(T& component) : WidgetOf<T, Widget>(component) {}
};

}  // namespace kit

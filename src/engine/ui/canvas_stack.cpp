/*
 * Flattens the shown canvases into one list from back to front and answers which object or control
 * a tap meets. The constructor takes the layers in order and walks each one's tree, carrying down
 * the clip, alpha and flags gathered on the way. Hits search the list backwards, then climb from
 * the object hit to the nearest control within its layer.
 */
#include "engine/ui/canvas_stack.h"

#include <ranges>

#include "engine/input/input.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layouter.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

constexpr float kSmallestControl = 88;
/// Where a control is tried, as shares of its rectangle.
constexpr std::array<Vec2, 9> kProbes{{{0.5f, 0.5f},
                                       {0.5f, 0.85f},
                                       {0.5f, 0.15f},
                                       {0.15f, 0.5f},
                                       {0.85f, 0.5f},
                                       {0.04f, 0.96f},
                                       {0.96f, 0.96f},
                                       {0.04f, 0.04f},
                                       {0.96f, 0.04f}}};

Rect Screen() { return Rect::Around({0, 0}, kScreenSize); }

// Groups add up, so one further down cannot undo those above: alpha 0.5 within 0.5 gives 0.25, and
// a flag once false stays false.
void ApplyGroup(const Object& object, ShownObject& shown) {
  const auto* group = RunningOn<CanvasGroup>(object);
  if (!group) return;
  shown.alpha *= group->alpha;
  shown.interactable &= group->interactable;
  shown.blocksRaycasts &= group->blocksRaycasts;
}

bool HasSolidGraphic(const Object& object) {
  return std::ranges::any_of(object.Components(), [](const auto& component) {
    const auto* graphic = dynamic_cast<const Graphic*>(component.get());
    return graphic && graphic->Running() && graphic->raycastTarget;
  });
}

}  // namespace

bool ShownObject::StopsTapAt(Vec2 point) const {
  if (!rect || !blocksRaycasts || !clip.Contains(point)) return false;
  const Rect bounds = rect->ScreenRect();
  // Each side grows separately about the centre: 40 by 200 becomes 88 by 200.
  const Rect forFingers = Rect::Around(bounds.Centre(), glm::max(bounds.Size(), kSmallestControl));
  if (bounds.Empty() || !forFingers.Contains(point)) return false;
  if (RunningOn<Control>(*object)) return true;
  // The enlargement is for controls only. Anything else must contain the point in its own
  // coordinates, and have something that takes taps.
  return rect->LocalRect().Grown(0.01f).Contains(rect->FromScreen(point)) &&
         (HasSolidGraphic(*object) || RunningOn<ScrollView>(*object) ||
          RunningOn<DragArea>(*object));
}

bool ShownObject::StopsEveryTap() const {
  // Two opposite corners, 2 pixels in from the edges, stand for the whole screen.
  const Rect inside = Screen().Grown(-2);
  return StopsTapAt(inside.min) && StopsTapAt(inside.max) && !object->Get<ScrollView>();
}

const std::vector<Canvas*>& CanvasStack::Layers() {
  // Shared by all calls: the next one overwrites the list that an earlier one returned.
  static std::vector<Canvas*> layers;
  layers.clear();
  for (Canvas* canvas : Canvas::AllRunning()) {
    canvas->Pin();
    if (!StartsLayer(canvas->Owner()) || !Ui::IsShown(canvas->Owner())) continue;
    // Goes in after its equals, so the one shown later ends up on top: orders 0 and 5 followed by
    // another 0 give 0, 0, 5 with the newcomer second.
    layers.insert(std::ranges::upper_bound(layers, canvas->sortingOrder, {}, &Canvas::sortingOrder),
                  canvas);
  }
  return layers;
}

bool CanvasStack::StartsLayer(const Object& object) {
  const auto* canvas = object.Get<Canvas>();
  return canvas && (canvas->overrideSorting || canvas->IsRoot());
}

Object* CanvasStack::Above(const Object& object) {
  return StartsLayer(object) ? nullptr : object.Parent();
}

CanvasStack::CanvasStack() {
  Layouter::Flush();
  for (Canvas* layer : Layers()) {
    ShownObject inherited{.clip = Screen()};
    // A nested canvas with its own order still obeys the groups above it, but not the masks, as
    // its clip starts from the full screen.
    for (Object* above = layer->Owner().Parent(); above; above = above->Parent()) {
      ApplyGroup(*above, inherited);
    }
    Collect(layer->Owner(), inherited);
  }
}

// `shown` is a copy, so what one branch changes does not reach its siblings.
void CanvasStack::Collect(Object& object, ShownObject shown) {
  shown.object = &object;
  shown.rect = object.Get<RectTransform>();
  ApplyGroup(object, shown);
  // Added before its children, which therefore lie over it, and before its own mask narrows the
  // clip, which confines only what is below.
  objects_.push_back(shown);

  if (shown.rect && RunningOn<Mask>(object)) {
    shown.clip = shown.clip.Intersection(shown.rect->ScreenRect());
    if (shown.clip.Empty()) return;
  }
  for (int i = 0; i < object.ChildCount(); ++i) {
    Object& child = *object.Child(i);
    const auto* canvas = child.Get<Canvas>();
    // A disabled canvas hides its whole branch; one with its own order is collected as a layer,
    // and would otherwise appear twice.
    if (!child.ActiveSelf() || (canvas && (!canvas->Enabled() || canvas->overrideSorting)))
      continue;
    Collect(child, shown);
  }
}

const ShownObject* CanvasStack::Hit(Vec2 point) const {
  for (const ShownObject& shown : std::views::reverse(objects_)) {
    if (shown.StopsTapAt(point)) return &shown;
  }
  return nullptr;
}

Control* CanvasStack::ControlAt(Vec2 point) const {
  const ShownObject* hit = Hit(point);
  // What is hit but not interactable blocks the tap rather than passing it to something behind.
  if (!hit || !hit->interactable) return nullptr;
  for (const Object* object = hit->object; object; object = Above(*object)) {
    if (auto* control = RunningOn<Control>(*object)) {
      // The nearest running control decides: if it is not interactable, the search does not go on
      // to one above it.
      return control->Interactable() ? control : nullptr;
    }
  }
  return nullptr;
}

std::optional<Vec2> CanvasStack::Reach(const ShownObject& shown) const {
  const Control* control = RunningOn<Control>(*shown.object);
  if (!control || !shown.rect) return std::nullopt;
  const Rect seen = shown.rect->ScreenRect().Intersection(shown.clip);
  if (seen.Empty()) return std::nullopt;
  for (const Vec2& probe : kProbes) {
    const Vec2 point = seen.min + seen.Size() * probe;
    // Something may cover part of the control, or a control below it may take the tap, so each
    // probe is tested as a real tap, centre first.
    if (ControlAt(point) == control) return point;
  }
  return std::nullopt;
}

}  // namespace engine

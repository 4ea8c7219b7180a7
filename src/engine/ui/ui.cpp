/*
 * Hands input events to the finger, the space bar, the wheel, the back key or the focused field,
 * and answers questions about what is on screen. Finger and space bar are separate presses that
 * share one selection, which also decides where typed keys go. Lookups build a CanvasStack for the
 * call and keep none; its objects run from back to front, so searches for the topmost go in
 * reverse.
 */
#include "engine/ui/ui.h"

#include <ranges>

#include "engine/ui/canvas_stack.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layouter.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/touch.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

constexpr float kPixelsPerNotch = 220;
constexpr float kFaintest = 0.01f;

Touch finger;
Touch spaceBar;
Handle<Object> selected;
bool backTaken = false;

InputField* FocusedField() { return selected ? RunningOn<InputField>(*selected) : nullptr; }

void PressSpace() {
  // While a field has the focus, a space is text and must not press a control.
  if (FocusedField()) return;
  Ui::Select(nullptr);
  const CanvasStack stack;
  for (const ShownObject& shown : std::views::reverse(stack.Objects())) {
    Control* control = RunningOn<Control>(*shown.object);
    if (control && control->pressedBySpace && stack.Reach(shown)) return spaceBar.Press(*control);
  }
}

void TurnWheel(Vec2 position, float notches) {
  const CanvasStack stack;
  const ShownObject* hit = stack.Hit(position);
  if (!hit || !hit->interactable) return;
  for (const Object* object = hit->object; object; object = CanvasStack::Above(*object)) {
    auto* view = RunningOn<ScrollView>(*object);
    // The nearest scroll view above the pointer gets the wheel, and the search ends there even if
    // that view leaves the pixels to other code.
    if (!view) continue;
    const float pixels = notches * kPixelsPerNotch;
    return view->takesDrags ? view->Nudge(pixels) : view->onWheel(pixels);
  }
}

void PressBack() {
  // The flag outlives the step, so BackTaken and BackFree also ask whether the key was pressed in
  // this one.
  backTaken = false;
  const CanvasStack stack;
  const Object* cover = nullptr;
  for (const ShownObject& shown : std::views::reverse(stack.Objects())) {
    const BackKey* key = RunningOn<BackKey>(*shown.object);
    if (key && shown.blocksRaycasts) {
      // The topmost key takes the press even when it may not act on it, so that nothing further
      // back reacts instead.
      backTaken = true;
      // A cover that lies within the key's own object does not count against it: a dialog with a
      // full-screen backdrop as its child still gets its back key.
      if (shown.interactable && (!cover || cover->IsWithin(*shown.object))) key->onBack();
      return;
    }
    if (!cover && shown.StopsEveryTap()) cover = shown.object;
  }
}

bool HidesWhatIsBehind(const ShownObject& shown) {
  const Graphic* graphic = RunningOn<Graphic>(*shown.object);
  if (!graphic || !shown.StopsEveryTap()) return false;
  const auto* box = dynamic_cast<const Box*>(graphic);
  // Opacities multiply, so a group at 0.8 over a fill at 0.5 gives 0.4 and leaves what is behind
  // in the list.
  return shown.alpha * graphic->color.a * (box ? box->style.fill.from.a : 1) > 0.5f;
}

}  // namespace

void UiSystem::HandleInput(const InputEvent& event) {
  using enum InputEvent::Kind;
  switch (event.kind) {
    case Press: return finger.Press(event.position);
    case Move: return finger.Move(event.position);
    case Release: return finger.Release(event.position);
    case Wheel: return TurnWheel(event.position, event.wheel);
    case SpaceDown: return PressSpace();
    case SpaceUp: return spaceBar.Release();
    case Back: return PressBack();
    case Text:
    case Backspace:
    case Enter:
      if (InputField* field = FocusedField()) field->HandleKey(event);
      return;
    // The releases may not arrive once the focus is gone, so both presses end here without a
    // click.
    case FocusLost:
      finger.Cancel();
      spaceBar.Cancel();
      return;
    case FocusGained: return;
  }
}

void UiSystem::Layout() {
  for (Canvas* canvas : Canvas::AllRunning()) canvas->Pin();
  Layouter::Flush();
}

Object* Ui::HitTest(Vec2 point) {
  const CanvasStack stack;
  const ShownObject* hit = stack.Hit(point);
  return hit ? hit->object : nullptr;
}

Object* Ui::Selected() { return selected.Get(); }

void Ui::Select(Object* object) {
  if (selected == object) return;
  // The old field is found before the selection changes, and told after it, so that its listeners
  // already see the new selection.
  const InputField* field = FocusedField();
  selected = object;
  if (field) field->onEndEdit(std::string(field->GetText()));
}

bool Ui::BackTaken() { return Input::BackPressed() && backTaken; }

bool Ui::BackFree() { return Input::BackPressed() && !backTaken; }

bool Ui::IsShown(const Object& object) {
  if (!object.ActiveInHierarchy()) return false;
  for (const Object* above = &object; above; above = above->Parent()) {
    const auto* canvas = above->Get<Canvas>();
    if (canvas && !canvas->Enabled()) return false;
  }
  return true;
}

std::vector<ReachableControl> Ui::Controls() {
  const CanvasStack stack;
  std::vector<ReachableControl> controls;
  for (const ShownObject& shown : stack.Objects()) {
    if (const auto point = stack.Reach(shown)) {
      controls.push_back({shown.object, shown.rect->ScreenRect().Intersection(shown.clip), *point});
    }
  }
  return controls;
}

std::vector<ShownText> Ui::Texts() {
  const CanvasStack stack;
  std::vector<ShownText> texts;
  for (const ShownObject& shown : stack.Objects()) {
    // Runs before this object's own text is looked at, so a covering object clears what was behind
    // it but keeps itself.
    if (HidesWhatIsBehind(shown)) texts.clear();
    const Text* text = RunningOn<Text>(*shown.object);
    if (!text || text->GetText().empty() || shown.alpha * text->color.a < kFaintest) continue;
    const Rect world = shown.object->ToWorld().Bounds(text->DrawnRect());
    const Rect rect{world.min * kPixelsPerUnit, world.max * kPixelsPerUnit};
    if (rect.Intersection(shown.clip).Empty()) continue;
    texts.push_back(
        {shown.object, text->GetText(), rect, text->Clipped(), text->HasMissingGlyphs()});
  }
  return texts;
}

}  // namespace engine

#include "engine/ui/canvas_stack.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layouter.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

/// How far a graphic's glow and its children are taken to stick out of its rectangle, when
/// deciding that all of it is out of sight.
constexpr float kOverhang = 200;

/// What the objects above do to the drawing of an object.
struct Effects {
  /// Applied in world space.
  Affine transform;
  float opacity = 1;

  void Apply(const Object& object, const RectTransform* rect) {
    if (const auto* group = RunningOn<CanvasGroup>(object)) opacity *= Clamp01(group->alpha);
    if (!rect) return;
    opacity *= rect->drawOpacity;
    if (const float scale = rect->drawScale; scale != 1) {
      const Vec2 centre = object.ToWorld().Point(rect->LocalRect().Centre());
      transform = transform * Affine::From(centre * (1 - scale), 0, Vec2(scale));
    }
  }
};

Effects EffectsOf(const Object* object) {
  if (!object) return {};
  Effects effects = EffectsOf(object->Parent());
  effects.Apply(*object, object->Get<RectTransform>());
  return effects;
}

void DrawTree(Painter& painter, const Object& object, Effects effects) {
  const auto* rect = object.Get<RectTransform>();
  effects.Apply(object, rect);
  if (effects.opacity <= 0) return;
  const Affine toWorld = effects.transform * object.ToWorld();
  if (Cross(toWorld.x, toWorld.y) == 0) return;

  painter.SetTransform(toWorld);
  if (rect && !painter.Visible(rect->LocalRect().Grown(kOverhang)) && object.Get<Graphic>()) return;
  // By index: a graphic that has no rectangle yet adds one as it draws.
  for (size_t i = 0; i < object.Components().size(); ++i) {  // NOLINT(modernize-loop-convert)
    Component* component = object.Components()[i].get();
    // An enabled graphic on a hidden page is drawn when the page is readied.
    const bool runs = painter.DrawsOutOfSight() ? component->Enabled() : component->Running();
    if (component == rect || !runs) continue;
    auto* drawable = dynamic_cast<Drawable*>(component);
    if (!drawable) continue;
    painter.SetOpacity(effects.opacity);
    painter.SetBlend(Blend::Normal);
    drawable->Draw(painter);
    painter.SetTransform(toWorld);
  }

  const bool masks = rect && RunningOn<Mask>(object);
  if (masks && !painter.Visible(rect->LocalRect())) return;
  if (masks) painter.PushClip(rect->LocalRect());
  for (int i = 0; i < object.ChildCount(); ++i) {
    const Object& child = *object.Child(i);
    if (!child.ActiveSelf() && !painter.DrawsOutOfSight()) continue;
    const auto* canvas = child.Get<Canvas>();
    if (!canvas || (canvas->Enabled() && !canvas->overrideSorting))
      DrawTree(painter, child, effects);
  }
  if (masks) painter.PopClip();
}

}  // namespace

void UiSystem::Draw(Painter& painter) {
  Layouter::Flush();
  for (const Canvas* layer : CanvasStack::Layers()) {
    DrawTree(painter, layer->Owner(), EffectsOf(layer->Owner().Parent()));
  }
  painter.SetOpacity(1);
  painter.SetBlend(Blend::Normal);
}

void UiSystem::DrawOutOfSight(Painter& painter, const Object& root) {
  Layouter::Flush();
  painter.DrawOutOfSight();
  Effects effects = EffectsOf(root.Parent());
  // A hidden page is to be readied all the same.
  effects.opacity = 1;
  DrawTree(painter, root, effects);
  painter.SetOpacity(1);
  painter.SetBlend(Blend::Normal);
}

}  // namespace engine

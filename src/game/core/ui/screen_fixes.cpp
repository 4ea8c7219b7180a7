/*
 * Adds spare screen height to rectangles once at start, and lets others follow a target's size on
 * every update.
 */
#include "game/core/ui/screen_fixes.h"

namespace game {
namespace {

void Lengthen(Object& object, int extra) {
  auto& rect = RectTransform::Of(object);
  rect.SetSizeDelta(rect.SizeDelta() + Vec2(0, extra));
}

}  // namespace

int ExtraScreenHeight(Vec2 screen) {
  // For a 1080 by 1920 reference, a 720 by 1600 screen scales to a height of 2400, which is 480
  // extra.
  const auto height = static_cast<int>(kScreenSize.x / screen.x * screen.y);
  return std::max(0, height - static_cast<int>(kScreenSize.y));
}

void FixChildScrollRect::OnStart() { Lengthen(Owner(), ExtraScreenHeight(kScreenSize)); }

void FixRect4ScrollRect::OnStart() {
  const int extra = ExtraScreenHeight(kScreenSize);
  Lengthen(Owner(), extra);
  Owner().SetLocalPosition(Owner().LocalPosition() - Vec3(0, extra / 2, 0));
}

void CopyRectTransformSize::Update() {
  if (!target) return;
  const Vec2 targetSize = RectTransform::Of(*target).Size();
  // The remembered size starts empty, so the first update always applies one.
  if (std::exchange(size, targetSize) != targetSize) {
    RectTransform::Of(Owner()).SetSize(targetSize + margin_);
  }
}

}  // namespace game

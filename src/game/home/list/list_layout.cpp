#include "game/home/list/list_layout.h"

namespace game {
namespace {

constexpr float kGroupHeaderHeight = 55;
/// Keeps what follows the list off the frame of a last group.
constexpr float kGapAfterGroup = 48;
/// A row keeps its button this far out of view, so that small moves rebind nothing.
constexpr float kKeepMargin = 300;

}  // namespace

HomeLayout LayOutHomeList(std::span<const Handle<Stage>> stages) {
  HomeLayout layout{.end = kHotRowTop - kRowPitch};
  bool inGroup = false;
  for (const auto& stage : stages) {
    const bool grouped = stage->unlockType == Stage::UnlockType::Crown;
    if (grouped && (!inGroup || layout.groups.back().id != stage->unlockCrownNum)) {
      layout.groups.push_back({.top = layout.end, .id = stage->unlockCrownNum});
      layout.end -= kGroupHeaderHeight;
    }
    inGroup = grouped;
    layout.tops.push_back(layout.end);
    layout.end -= kRowPitch;
    if (inGroup) layout.groups.back().buttom = layout.end;
  }
  if (inGroup) layout.end -= kGapAfterGroup;
  return layout;
}

Sight SightOf(float top, float buttom, float contentY, float viewHeight) {
  const float beyondView = std::max(-viewHeight - (contentY + top), contentY + buttom);
  if (beyondView <= 0) return Sight::InView;
  return beyondView <= kKeepMargin ? Sight::Near : Sight::Far;
}

}  // namespace game

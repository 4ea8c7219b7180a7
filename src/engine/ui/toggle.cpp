/*
 * Switches toggles and keeps a group to one that is on. Set turns the new toggle on before the old
 * one off, so the old one's listeners already find the new one through Current.
 */
#include "engine/ui/toggle.h"

namespace engine {

void Toggle::SetGroup(ToggleGroup* group) {
  if (group_) std::erase(group_->toggles_, this);
  group_ = group;
  if (!group) return;
  if (group->Current()) Set(false, false);
  std::erase(group->toggles_, nullptr);
  group->toggles_.push_back(this);
}

void Toggle::OnClicked() {
  if (on_ && group_ && !group_->allowSwitchOff) {
    onValueChanged(true);
  } else {
    SetOn(!on_);
  }
}

void Toggle::Set(bool on, bool notify) {
  if (on == on_) return;
  // Looked up before `on_` changes, since Current could otherwise return this very toggle.
  Toggle* previous = on && group_ ? group_->Current() : nullptr;
  on_ = on;
  if (previous) previous->Set(false, notify);
  // The other toggle's listeners may have chosen yet another.
  if (on_ != on) return;
  onShow(on);
  if (notify) onValueChanged(on);
}

Toggle* ToggleGroup::Current() const {
  for (const auto& toggle : toggles_) {
    if (toggle && toggle->IsOn()) return toggle.Get();
  }
  return nullptr;
}

}  // namespace engine

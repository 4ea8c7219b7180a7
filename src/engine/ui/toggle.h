#pragma once

#include <vector>

#include "engine/ui/control.h"

namespace engine {

class ToggleGroup;

/// A control that a click switches on and off.
class Toggle final : public Control {
 public:
  Signal<bool> onValueChanged;
  /// For its looks: also called for changes made without notice.
  Signal<bool> onShow;

  bool IsOn() const { return on_; }
  /// Sends `onValueChanged` on a change. In a group, the one that was on is sent off first.
  void SetOn(bool on) { Set(on, true); }
  void SetOnWithoutNotify(bool on) { Set(on, false); }
  void SetGroup(ToggleGroup* group);

 private:
  void OnClicked() override;
  void Set(bool on, bool notify);

  Handle<ToggleGroup> group_;
  bool on_ = false;
};

/// Keeps at most one of its toggles on. Pressing the one that is on sends on again.
class ToggleGroup final : public Component {
 public:
  /// Pressing the toggle that is on switches it off.
  bool allowSwitchOff = false;

  /// The toggle that is on, or null.
  Toggle* Current() const;

 private:
  friend class Toggle;

  std::vector<Handle<Toggle>> toggles_;
};

}  // namespace engine

#pragma once

#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "kit/labels.h"

namespace kit {

/// An on and off switch, 132 by 76.
Widget<Toggle> Switch(Node parent, bool on = false);
/// A tick box and its label, pressed as one.
Widget<Toggle> Checkbox(Node parent, const Words& words, bool on = false);
/// Shows one icon or the other on a translucent disc: a favourite mark.
Widget<Toggle> IconToggle(Node parent, std::string_view offIcon, std::string_view onIcon,
                          float size = 124, Color onTint = kRose);
/// A card that lights up while it is on: one of several choices, if given a group.
Widget<Toggle> ChoiceCard(Node parent, ToggleGroup* group = nullptr);
/// Makes a toggle of anything, with the dip and the click. Its looks follow `onShow`.
Widget<Toggle> Toggleable(Node node, ToggleGroup* group = nullptr);

/// A strip of words of which one is lit and underlined. It is 1008 by 96.
class TabsWidget final : public WidgetOf<ToggleGroup, TabsWidget> {
 public:
  using WidgetOf::WidgetOf;

  /// The first starts on. A tab's `Text` and its `Toggle` are on one object.
  Widget<Toggle> Tab(const Words& words) const;
};

TabsWidget Tabs(Node parent);

/// A track with a knob, 700 wide.
Widget<Slider> SliderBar(Node parent, float min = 0, float max = 1);
/// 800 by 100.
Widget<InputField> TextField(Node parent, const Words& placeholder = {});

}  // namespace kit

#pragma once

#include "engine/ui/slider.h"
#include "kit/buttons.h"

namespace kit {

/// A pill with an icon and a number, 290 by 72.
class CounterWidget final : public WidgetOf<Box, CounterWidget> {
 public:
  using WidgetOf::WidgetOf;

  Widget<Image> Icon() const;
  LabelWidget Label() const;
  /// Adds the mint plus, named "Plus", and makes the whole pill a button.
  ButtonWidget AddPlus() const;
};

CounterWidget Counter(Node parent, std::string_view icon);

/// 800 by 44: a slider that only shows its value, from 0 to 1.
Widget<Slider> ProgressBar(Node parent, const Paint& paint = kPrimaryPaint);
/// A ring that shows its `fillAmount`, clockwise from the top.
Widget<Image> ProgressRing(Node parent, float size, Color color = kMint);
/// On its parent's top right shoulder.
Widget<Box> RedDot(Node parent);
/// Turns for as long as it is shown.
Widget<Drawing> Spinner(Node parent, float size = 96);

/// A small card with a caption, an icon and an amount.
class RewardTile final : public Component {
 public:
  enum class State { Waiting, Ready, Claimed };

  Handle<Box> card;
  Handle<Text> caption;
  Handle<Image> icon;
  Handle<Text> amount;
  /// Takes the icon's place once claimed.
  Handle<Object> tick;

  /// A ready tile glows gold.
  void SetState(State state);
};

/// 195 by 276.
Widget<RewardTile> Tile(Node parent, const Words& caption, std::string_view icon,
                        const Words& amount = {});

}  // namespace kit

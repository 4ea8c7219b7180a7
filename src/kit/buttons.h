#pragma once

#include "kit/labels.h"

namespace kit {

enum class ButtonLook { Primary, Ad, Quiet };

/// A button that dips and clicks. Its object is named after its key or its icon.
class ButtonWidget final : public WidgetOf<Button, ButtonWidget> {
 public:
  using WidgetOf::WidgetOf;

  /// A pill is 640 by 140 at first. Whatever its size, its label and icon scale with its height
  /// and stay centred together.
  ButtonWidget Small() const { return Size(236, 112); }
  ButtonWidget Medium() const { return Size(400, 128); }
  ButtonWidget Large() const { return Size(520, 160); }
  /// A white glyph before the label, in the label's colour.
  ButtonWidget WithIcon(std::string_view glyph) const;
  /// A currency's coloured icon and an amount, after the label.
  ButtonWidget WithPrice(std::string_view icon, const Words& amount = {}) const;
  /// Makes no click, for a button whose action has its own sound.
  ButtonWidget Silent() const;
  /// Space presses it too.
  ButtonWidget WithSpace() const { return (*this)->pressedBySpace = true, *this; }
  /// The back key presses it too, while it is the topmost taker shown.
  ButtonWidget WithBackKey() const;

  /// The children "Text", "Icon" and "Price". Each is there only on a button that has one.
  LabelWidget Label() const;
  Widget<Image> Icon() const;
  LabelWidget Price() const;
};

/// Amber to rose: the one main action of a screen.
ButtonWidget PrimaryButton(Node parent, const Words& words = {});
/// Mint to ice, with the video mark: watch an ad.
ButtonWidget AdButton(Node parent, const Words& words = {});
/// Translucent white: everything else.
ButtonWidget QuietButton(Node parent, const Words& words = {});
/// Changes a pill's colours while the game runs. Its icon stays.
void SetLook(Button& pill, ButtonLook look);

/// Muted words alone, such as "Later".
ButtonWidget TextButton(Node parent, const Words& words = {});
/// An icon on a translucent disc. `Icon().Tint(…)` colours a glyph.
ButtonWidget IconButton(Node parent, std::string_view icon, float size = 124);
/// "Close", in its parent's top right corner. The back key presses it.
ButtonWidget CloseButton(Node parent);
/// "Back", in its parent's top left corner. The back key presses it.
ButtonWidget BackButton(Node parent);
/// Makes a button of anything, such as a card.
ButtonWidget Pressable(Node node);
/// An unseen, silent button over its parent, which Space presses too: "tap to continue".
ButtonWidget TapArea(Node parent, std::string name = "TapArea");

}  // namespace kit

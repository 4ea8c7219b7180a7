#pragma once

#include "kit/buttons.h"
#include "kit/containers.h"
#include "kit/pictures.h"

namespace kit {

/// Makes `root` a dialog: a canvas that dims the screen, and a panel that fades and scales in. The
/// panel is a column as high as its contents, and is what this stands for as a parent:
///
///     auto dialog = kit::Dialog(root, "Out of hearts");
///     dialog.Hero(kit::icon::kHeart, kit::kRose);
///     dialog.Body("Hearts come back over time");
///     dialog.AdButton("Free").OnClick(panel, &HeartsPanel::OnWatch);
///     dialog.CloseButton().OnClick(panel, &HeartsPanel::OnClose);
///     kit::Amount(dialog, kit::icon::kDiamond, kit::Literal("50"));
///
/// The back key presses its close button. Without one the key does nothing, unless a button is
/// made `WithBackKey()` or `OnBack` is called.
class Dialog final : public Placing<Dialog> {
 public:
  /// With an empty title there is none.
  explicit Dialog(Node root, const Words& title = {}, int order = order::kDialog);

  Widget<Canvas> GetCanvas() const { return Widget(*canvas_); }
  /// The dimmed screen behind the panel.
  Widget<Box> Shade() const { return Widget(*shade_); }
  /// The title; made at the top if there was none, for code to fill in.
  LabelWidget Title() const;

  /// Each of these adds to the column.
  LabelWidget Body(const Words& words = {}) const;
  LabelWidget Note(const Words& words = {}) const;
  /// A large number.
  LabelWidget Figure() const;
  HeroWidget Hero(std::string_view sprite, Color light = kGold, float size = 260) const;
  Widget<Image> Picture(std::string_view sprite) const;
  ButtonWidget PrimaryButton(const Words& words = {}) const;
  ButtonWidget AdButton(const Words& words = {}) const;
  ButtonWidget QuietButton(const Words& words = {}) const;
  ButtonWidget TextButton(const Words& words = {}) const;
  /// A row across the panel, for buttons side by side: give each `.Grow()`.
  Widget<LayoutGroup> ButtonRow() const;

  ButtonWidget CloseButton() const;

 private:
  Canvas* canvas_;
  Box* shade_;
};

/// Makes `root` a whole screen: a canvas with a night sky that stops taps, and a title at the top.
/// Add a `BackButton`, and put the rest below `kPageHeader`.
Widget<Canvas> Page(Node root, const Words& title = {}, int order = order::kDialog);
inline constexpr float kPageHeader = 180;

}  // namespace kit

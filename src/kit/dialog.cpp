/*
 * Builds modal dialogs and full-screen pages on a root object that becomes a canvas. A dialog is
 * made in a fixed order, canvas, shade, then panel, and its constructor finds the shade again by
 * that order. After that the dialog stands for its panel, so whatever is added through it joins
 * the panel's column from the top down. Buttons share one gap above them, and the title is looked
 * up by name so that code can fill it in later.
 */
#include "kit/dialog.h"

#include "kit/motion.h"

namespace kit {
namespace {

// With 50 of padding at either side, the contents have 840 to themselves.
constexpr float kPanelWidth = 940;
constexpr Insets kPanelPadding{50, 56, 50, 60};
/// Keeps a title clear of a button in the corner beside it.
constexpr float kTitleWidth = 650;
constexpr BoxStyle kPanelStyle{.fill = Paint::Vertical(Color::Hex(0x29236a), kPanel),
                               .radius = kDialogRadius,
                               .line = kWhite.WithAlpha(0.15f),
                               .glow = kBlack.WithAlpha(0.5f),
                               .glowSpread = 60,
                               .glowOffset = {0, -24}};

/// A screen at `order`, or above the canvas that it is made in if that is no lower.
Widget<Canvas> ScreenOnTop(Node root, int order) {
  // Starts at the parent, so a canvas on `root` itself does not count. The highest ancestor wins:
  // for an order of 100, a canvas at 120 further up gives 121, while one at 50 leaves 100.
  for (const Object* above = root.GetObject().Parent(); above; above = above->Parent()) {
    if (const auto* canvas = above->Get<Canvas>())
      order = std::max(order, canvas->sortingOrder + 1);
  }
  return Screen(root, order);
}

/// Makes the canvas and the shade, and gives the panel.
Object& BuildFrame(Node root, int order) {
  // The shade has to be made straight before the panel, because `Dialog` takes the panel's
  // previous sibling for it. `Appear` from a scale of 1 fades the shade without scaling it, so its
  // edges do not draw in from the screen's.
  ScreenOnTop(root, order).GetObject().GetOrAdd<BackKey>();
  Dim(root, 0.84f).Add<Appear>(1.f);
  const auto panel = Panel(root, kPanelStyle).Solid().Width(kPanelWidth).FitHeight();
  panel.AsColumn(28).Padding(kPanelPadding).Add<Appear>();
  return panel;
}

// The fixed name replaces the one that `Label` takes from the key, since `Dialog::Title` searches
// for "Title". Moving it to index 0 puts it at the head of the column even when other contents
// were added first.
LabelWidget AddTitle(Node panel, const Words& words) {
  const auto title = Title(panel, words).Named("Title").Width(kTitleWidth);
  title.GetObject().SetSiblingIndex(0);
  return title;
}

/// Sets the buttons apart from what is said above them.
Node BeforeButtons(Node panel) {
  // The first button brings the gap and later ones find it by name, so a dialog with three buttons
  // still has one. It stays where it was made, so add text and pictures before buttons.
  if (!panel.GetObject().Find("Gap")) Spacer(panel, 1).Named("Gap");
  return panel;
}

}  // namespace

// The base is initialized first, so `GetObject()` is already the panel when the shade is looked up
// beside it.
Dialog::Dialog(Node root, const Words& title, int order)
    : Placing(BuildFrame(root, order)),
      canvas_(root.GetObject().Get<Canvas>()),
      shade_(root.GetObject().Child(GetObject().SiblingIndex() - 1)->Get<Box>()) {
  if (!title.text.empty()) AddTitle(*this, title);
}

LabelWidget Dialog::Title() const {
  const Object* title = GetObject().Find("Title");
  return title ? LabelWidget(*title->Get<Text>()) : AddTitle(*this, {});
}

LabelWidget Dialog::Body(const Words& words) const { return Label(*this, words); }

LabelWidget Dialog::Note(const Words& words) const { return Label(*this, words, 36, kMuted); }

LabelWidget Dialog::Figure() const { return Label(*this, {}, kFigure).Named("Figure").OneLine(); }

// The free function takes size before light, the reverse of this method. It needs `kit::` because
// the member of the same name hides it.
HeroWidget Dialog::Hero(std::string_view sprite, Color light, float size) const {
  return kit::Hero(*this, sprite, size, light);
}

Widget<Image> Dialog::Picture(std::string_view sprite) const { return kit::Picture(*this, sprite); }

ButtonWidget Dialog::PrimaryButton(const Words& words) const {
  return kit::PrimaryButton(BeforeButtons(*this), words);
}

ButtonWidget Dialog::AdButton(const Words& words) const {
  return kit::AdButton(BeforeButtons(*this), words);
}

ButtonWidget Dialog::QuietButton(const Words& words) const {
  return kit::QuietButton(BeforeButtons(*this), words);
}

// Adds no gap, unlike the other buttons in the column.
ButtonWidget Dialog::TextButton(const Words& words) const { return kit::TextButton(*this, words); }

Widget<LayoutGroup> Dialog::ButtonRow() const {
  return Row(BeforeButtons(*this)).Named("Buttons").Stretch();
}

ButtonWidget Dialog::CloseButton() const { return kit::CloseButton(*this); }

Widget<Canvas> Page(Node root, const Words& title, int order) {
  const auto page = ScreenOnTop(root, order);
  page.Add<Appear>(1.f);
  Backdrop(page).Solid();
  // The strip runs from 44 to 144 below the top, which leaves 36 before `kPageHeader`, and keeps
  // 160 free at either side.
  if (!title.text.empty()) Label(page, title, 60).Named("Title").TopStrip(100, 44, 160);
  return page;
}

}  // namespace kit

/*
 * Builds the kit's buttons from panels, rows and labels, and adds the press behaviour last. A pill
 * is a row whose parts are found again by their child names, "Text", "Icon", "Currency" and
 * "Price", so renaming a child cuts it off from the colouring, the scaling and the accessors.
 * Pills rescale their contents whenever their height changes, while text buttons and icon discs
 * keep the proportions they are built with.
 */
#include "kit/buttons.h"

#include "kit/containers.h"
#include "kit/icons.h"
#include "kit/motion.h"
#include "kit/pictures.h"

namespace kit {
namespace {

constexpr Color kRim = kWhite.WithAlpha(0.22f);

struct PillLook {
  BoxStyle style;
  Color ink;
};

// The glow reuses both ends of the paint at 0.45 alpha, so a new paint brings its matching glow
// along.
constexpr PillLook Bright(const Paint& paint, Color ink) {
  return {{.fill = paint,
           .radius = kRound,
           .line = kRim,
           .glow = {paint.from.WithAlpha(0.45f), paint.to.WithAlpha(0.45f)},
           .glowSpread = 38,
           .glowOffset = {0, -20}},
          ink};
}

/// In the order of `ButtonLook`.
constexpr std::array kLooks{Bright(kPrimaryPaint, kOnPrimary), Bright(kAdPaint, kOnMint),
                            PillLook{{.fill = kGlass, .radius = kRound, .line = kRim}, kText}};

/// Past this height a button's contents stop growing with it.
constexpr float kTallestPill = 180;

// The child must exist and carry a T. Callers that cannot be sure of the child test Find first.
template <class T>
T& Part(const Object& button, std::string_view name) {
  const Handle<Object> child = button.Find(name);
  return *Handle<T>(child->Get<T>());
}

/// Sizes the labels and icons of a row-shaped button by its height.
void ScaleContents(Object& button) {
  // A text button has no Box and an icon disc no LayoutGroup, so both leave here with their sizes
  // unchanged.
  auto* row = button.Get<LayoutGroup>();
  if (!row || !button.Get<Box>()) return;
  // At a height of 140 the text becomes 54, the icons 62, the spacing 16.8 and the padding 30.8 by
  // 22.4. A pill 300 high gets the sizes for 180, with text at 69.
  const float height = std::min(RectTransform::Of(button).Height(), kTallestPill);
  const Object* currency = button.Find("Currency");
  row->Edit().spacing = Vec2(height * (currency && currency->Get<Drawing>() ? 0.2f : 0.12f));
  // The ends leave room for two lines only once the label has shrunk by a quarter.
  row->Edit().padding = {height * 0.22f, height * 0.16f};
  for (const std::string_view name : {"Text", "Price"}) {
    if (button.Find(name)) Part<Text>(button, name).SetFontSize(std::round(height * 0.385f));
  }
  for (const std::string_view name : {"Icon", "Currency"}) {
    if (Object* icon = button.Find(name)) Place(*icon).Size(std::round(height * 0.44f));
  }
}

/// Ice and mint icons cannot be seen on an ad button without it.
void PaintCurrencyDisc(Painter& painter, const Rect& rect, Color) {
  // The factor gives a radius, so the disc is wider than the icon: a 62 wide icon gets a radius of
  // 42, which reaches 11 past its edge. ScaleContents widens the spacing to 0.2 of the height to
  // make room for it.
  painter.FillCircle(rect.Centre(), rect.Width() * 0.68f, kInk.WithAlpha(0.75f));
}

// Words that are not literal hold a key, which makes a stable name. Literal or empty words would
// not, so the name is "Button".
std::string NameFor(const Words& words) {
  return words.literal || words.text.empty() ? "Button" : words.text;
}

ButtonWidget Pill(Node parent, const Words& words, ButtonLook look) {
  const ButtonWidget pill = Pressable(Panel(parent, {}).Named(NameFor(words)).AsRow());
  Label(pill, words).Named("Text");
  // Comes after the label is made and named, because it colours only the parts it finds.
  SetLook(*pill, look);
  Object& object = pill;
  pill.GetRect().onResized.Add(object, [&object, scaledFor = 0.f]() mutable {
    const float height = RectTransform::Of(object).Height();
    // A change of width alone is ignored. The new height is stored before the contents are scaled,
    // so a resize caused by the scaling itself finds it unchanged and stops here.
    if (std::exchange(scaledFor, height) != height) ScaleContents(object);
  });
  return pill.Size(640, 140);
}

}  // namespace

ButtonWidget ButtonWidget::WithIcon(std::string_view glyph) const {
  // A second call swaps only the picture. On an ad button it thus replaces the video mark, and the
  // size and colour stay.
  if (GetObject().Find("Icon")) {
    Icon()->SetSprite(glyph);
    return *this;
  }
  kit::Icon(*this, glyph, 48, Label()->color).GetObject().SetSiblingIndex(0);
  ScaleContents(*this);
  return *this;
}

ButtonWidget ButtonWidget::WithPrice(std::string_view icon, const Words& amount) const {
  const Place currency = Child(*this, "Currency").Size(48);
  // The ad look is recognised by the colour of its label. This is decided once, here: a later
  // SetLook neither adds nor removes the disc.
  if (Label()->color == kOnMint) currency.Add<Drawing>(PaintCurrencyDisc);
  currency.Add<Image>(icon);
  kit::Label(*this, amount, kBody, Label()->color).Named("Price").OneLine();
  ScaleContents(*this);
  return *this;
}

ButtonWidget ButtonWidget::Silent() const {
  // A button without PressFeedback, such as a TapArea, is left as it is.
  if (auto* feedback = GetObject().Get<PressFeedback>()) feedback->silent = true;
  return *this;
}

ButtonWidget ButtonWidget::WithBackKey() const { return OnBack(**this, &Button::Click); }

LabelWidget ButtonWidget::Label() const { return LabelWidget(Part<Text>(*this, "Text")); }

Widget<Image> ButtonWidget::Icon() const { return Widget(Part<Image>(*this, "Icon")); }

LabelWidget ButtonWidget::Price() const { return LabelWidget(Part<Text>(*this, "Price")); }

ButtonWidget PrimaryButton(Node parent, const Words& words) {
  return Pill(parent, words, ButtonLook::Primary);
}

ButtonWidget AdButton(Node parent, const Words& words) {
  return Pill(parent, words, ButtonLook::Ad).WithIcon(icon::kVideo);
}

ButtonWidget QuietButton(Node parent, const Words& words) {
  return Pill(parent, words, ButtonLook::Quiet);
}

void SetLook(Button& pill, ButtonLook look) {
  const auto& [style, ink] = kLooks[static_cast<int>(look)];
  const Object& object = pill.Owner();
  if (auto* box = object.Get<Box>()) box->style = style;
  // "Currency" is left out, so its icon keeps its own colours. Pill calls this while only "Text"
  // exists, hence the test for each part.
  for (const std::string_view name : {"Text", "Icon", "Price"}) {
    if (object.Find(name)) Part<Graphic>(object, name).color = ink;
  }
}

ButtonWidget TextButton(Node parent, const Words& words) {
  const auto row = Row(parent, 14).Named(NameFor(words)).Padding({40, 4}).Height(92);
  Label(row, words, kBody, kMuted).Named("Text");
  return Pressable(row);
}

ButtonWidget IconButton(Node parent, std::string_view icon, float size) {
  const auto disc =
      Panel(parent, {.fill = kGlass, .radius = kRound, .line = kWhite.WithAlpha(0.16f)});
  disc.Named(icon.empty() ? "Button" : std::string(icon)).Size(size);
  // Fill first ties the mark to the whole disc, then the anchors draw it in to the middle 54
  // percent: about 67 on a disc of 124. Being relative, they keep that share when the disc is
  // resized.
  RectTransform& mark = Icon(disc, icon).Fill().GetRect();
  mark.SetAnchors(Vec2(0.23f), Vec2(0.77f));
  return Pressable(disc);
}

ButtonWidget CloseButton(Node parent) {
  const auto button =
      IconButton(parent, icon::kClose, 88).Named("Close").At(kTopRight, -kMargin, -kMargin);
  button.Icon().Tint(kMuted);
  return button.WithBackKey();
}

ButtonWidget BackButton(Node parent) {
  return IconButton(parent, icon::kBack, 100)
      .Named("Back")
      .At(kTopLeft, kMargin, -44)
      .WithBackKey();
}

ButtonWidget Pressable(Node node) {
  // A node that is a button already keeps it, along with the handlers it has.
  auto& button = node.GetObject().GetOrAdd<Button>();
  PressFeedback::AddTo(button);
  return ButtonWidget(button);
}

ButtonWidget TapArea(Node parent, std::string name) {
  // Adds the Button directly instead of through Pressable, which would bring the dip and the
  // click.
  return ButtonWidget(Group(parent, std::move(name)).Add<Button>()).WithSpace();
}

}  // namespace kit

/*
 * Builds the controls that hold a choice or a value: toggles, tabs, a slider and a text field.
 * Most toggles pass through Toggleable, which adds the Toggle and its press feedback, and then
 * Shown, which ties a function for their looks to the state. The switch instead draws itself and
 * follows its toggle frame by frame. The slider and the text field are assembled from panels and
 * labels, which are then handed to the component that moves or fills them.
 */
#include "kit/choices.h"

#include "engine/anim/curve.h"
#include "engine/base/game_time.h"
#include "kit/containers.h"
#include "kit/icons.h"
#include "kit/motion.h"
#include "kit/pictures.h"

namespace kit {
namespace {

constexpr float kSwitchSeconds = 0.14f;
constexpr float kTabTextSize = 38;
constexpr BoxStyle kKnobStyle{.fill = kText,
                              .radius = kRound,
                              .glow = kInk.WithAlpha(0.45f),
                              .glowSpread = 10,
                              .glowOffset = {0, -4}};

/// Draws a switch, with its knob sliding to the toggle's side.
class SwitchFace final : public Graphic {
 public:
  explicit SwitchFace(Toggle& toggle) : toggle_(toggle) {}

  void Draw(Painter& painter) override {
    const Rect rect = GetRect().LocalRect();
    // Only the drawing is eased. position_ itself moves evenly, so a toggle pressed again halfway
    // turns back from where it is.
    const float on = ease::InOut(position_);
    const Color off = kWhite.WithAlpha(0.16f);
    painter.FillRounded(rect, kRound, {Lerp(off, kAdPaint.from, on), Lerp(off, kAdPaint.to, on)});
    const float half = rect.Height() / 2;
    // At 132 by 76, half is 38, so the knob's centre travels from 38 to 94 and its radius is 30.
    // That leaves a rim of 8 around it at both ends.
    const Vec2 knob{Lerp(rect.min.x + half, rect.max.x - half, on), rect.Centre().y};
    painter.FillCircle(knob - Vec2(0, 3), half - 7, kInk.WithAlpha(0.2f));
    painter.FillCircle(knob, half - 8, Lerp(kMuted, kWhite, on));
  }

 private:
  float Target() const { return toggle_->IsOn() ? 1 : 0; }
  // Both jump to the toggle's side, so a switch that was set before it is shown appears in place
  // instead of sliding there.
  void OnEnable() override { position_ = Target(); }
  void OnStart() override { position_ = Target(); }
  void Update() override {
    // A full slide takes 0.14 seconds. At 60 frames a second each step is about 0.12, so the knob
    // arrives in the ninth frame.
    position_ = MoveTowards(position_, Target(), Time::Delta() / kSwitchSeconds);
  }

  Handle<Toggle> toggle_;
  float position_ = 0;
};

/// Has `show` follow the toggle's state, from now on.
Widget<Toggle> Shown(Widget<Toggle> toggle, const std::function<void(bool)>& show) {
  // The function is registered for later changes and then called once by hand, because the state
  // the toggle has now will not be announced again. It must therefore bear being called with a
  // state it already shows.
  toggle->onShow.Add(*toggle, show);
  show(toggle->IsOn());
  return toggle;
}

}  // namespace

Widget<Toggle> Toggleable(Node node, ToggleGroup* group) {
  auto& toggle = node.Add<Toggle>();
  toggle.SetGroup(group);
  PressFeedback::AddTo(toggle);
  return Widget(toggle);
}

Widget<Toggle> Switch(Node parent, bool on) {
  const auto toggle = Toggleable(Child(parent, "Switch").Size(132, 76));
  // Set before the toggle is returned, so listeners that the caller adds do not hear about the
  // starting state.
  toggle->SetOn(on);
  toggle.Add<SwitchFace>(*toggle);
  return toggle;
}

Widget<Toggle> Checkbox(Node parent, const Words& words, bool on) {
  const auto toggle = Toggleable(Row(parent, 20).Named("Checkbox").Padding({0, 16}));
  toggle->SetOn(on);
  // Kept as handles because the function below captures them by value and runs long after this one
  // has returned.
  const Handle<Box> box = Panel(toggle, {.radius = 16, .lineWidth = 4}).Named("Box").Size(56);
  const Handle<Object> tick = Icon(box->Owner(), icon::kCheck, 36, kOnMint);
  tick->Add<Appear>(0.4f, 0.14f);
  Label(toggle, words, 36, kMuted).Named("Text").AlignLeft();
  return Shown(toggle, [box, tick](bool ticked) {
    box->style.fill = ticked ? kMint : kWell;
    box->style.line = ticked ? kClear : kMuted;
    tick->SetActive(ticked);
  });
}

Widget<Toggle> IconToggle(Node parent, std::string_view offIcon, std::string_view onIcon,
                          float size, Color onTint) {
  const auto disc =
      Panel(parent, {.fill = kGlass, .radius = kRound, .line = kWhite.WithAlpha(0.16f)});
  const Handle<Image> mark = Icon(disc.Named("Toggle").Size(size), offIcon, size / 2);
  // Both sprites are resolved here and captured, so a press swaps them without looking either up.
  const SpriteRef off = mark->sprite, on = Sprite::Load(onIcon);
  return Shown(Toggleable(disc), [=](bool isOn) {
    mark->sprite = isOn ? on : off;
    mark->color = isOn ? onTint : kText;
    if (isOn) Punch(mark->Owner(), 0.3f);
  });
}

Widget<Toggle> ChoiceCard(Node parent, ToggleGroup* group) {
  const Handle<Box> card = Card(parent).Named("Choice");
  // Each change replaces the whole style, so anything a caller alters in the card's style lasts
  // only until the next change.
  return Shown(Toggleable(card->Owner(), group),
               [card](bool on) { card->style = on ? kLitCardStyle : kCardStyle; });
}

Widget<Toggle> TabsWidget::Tab(const Words& words) const {
  const auto label = Label(*this, words, kTabTextSize).OneLine().Stretch();
  // Each tab is followed by a spacer, and Tabs puts one in front. Three tabs thus have four, which
  // share the free width evenly at the ends and in between.
  Spacer(*this);
  const Handle<Text> text = label;
  const Handle<Object> underline = Panel(label, {.fill = kPrimaryPaint, .radius = kRound})
                                       .Named("Underline")
                                       .Size(64, 8)
                                       .At(kBottom, 0, 6);
  underline->Add<Appear>(0.2f);

  const auto toggle = Toggleable(label, &**this);
  // The group has no current toggle until its first tab is made. This must come before Shown,
  // whose first call then lights that tab, and it tells no listener.
  if (!(*this)->Current()) toggle->SetOnWithoutNotify(true);
  return Shown(toggle, [text, underline](bool on) {
    // The muted violet would sink into the brighter stage colours.
    text->color = on ? kText : kText.WithAlpha(0.72f);
    underline->SetActive(on);
  });
}

TabsWidget Tabs(Node parent) {
  const auto strip = Row(parent, 14).Named("Tabs").Size(kContentWidth, 96);
  Spacer(strip);
  return TabsWidget(strip.Add<ToggleGroup>());
}

Widget<Slider> SliderBar(Node parent, float min, float max) {
  const Place bar = Child(parent, "Slider").Size(700, 88);
  // The insets leave a track of 640 by 20. The knob is 60 wide, so with its centre on either end
  // of the track it reaches just to the edge of the bar.
  const auto track = Panel(bar, kWellStyle).Named("Track").Fill({30, 34});
  auto& slider = bar.Add<Slider>();
  slider.fill = Panel(track, {.fill = kPrimaryPaint, .radius = kRound}).Named("Fill").Fill();
  slider.handle = Panel(track, kKnobStyle).Named("Knob").Size(60);
  slider.SetRange(min, max);
  return Widget(slider);
}

Widget<InputField> TextField(Node parent, const Words& placeholder) {
  const auto well = Panel(parent, kWellStyle).Named("Field").Size(800, 100);
  // Shared by the placeholder and the label, so typed text begins exactly where the placeholder
  // did.
  const Insets inside{40, 0};
  auto& field = well.Add<InputField>();
  field.placeholder = Label(well, placeholder, kBody, kMuted)
                          .Named("Placeholder")
                          .AlignLeft()
                          .OneLine()
                          .Fill(inside);
  field.label = Label(well).AlignLeft().OneLine().Fill(inside);
  // Starts fully transparent, so no caret shows in a new field until its colour is changed.
  field.caret = Panel(well, {.fill = kIce, .radius = kRound})
                    .Named("Caret")
                    .Size(4, 52)
                    .Tint(kWhite.WithAlpha(0));
  return Widget(field);
}

}  // namespace kit

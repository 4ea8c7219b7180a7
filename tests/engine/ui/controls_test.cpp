/*
 * Plays pointer, key and text input against real controls and checks which of them answer. Clicks
 * and key handlers add a word to what was heard, and taking it empties it, so an empty result
 * proves that nothing answered since the last look. Pull leaves the pointer pressed, so a test
 * sends the release itself. Positions count from the middle of the screen, with y upwards.
 */
#include "support/ui_test.h"

namespace engine {
namespace {

class UiControls : public UiTest {
 protected:
  Button& MakeButton(Object& parent, const std::string& word, Vec2 size = {200, 200},
                     Vec2 position = {0, 0}) {
    auto& button = Make<Button>(parent, size, position);
    Listen(button.onClick, word);
    return button;
  }

  Canvas& MakeLayer(int order) {
    auto& canvas = Make<Canvas>(root, kScreenSize);
    canvas.overrideSorting = true;
    canvas.sortingOrder = order;
    return canvas;
  }

  /// A window 400 high on content 2000 high.
  ScrollView& MakeList() {
    auto& view = Make<ScrollView>(root, {600, 400});
    view.Owner().Add<Mask>();
    view.content = Make(view.Owner(), {600, 2000});
    // Anchored and pivoted at its top edge, the content has y 0 when the list is at its top and
    // 1600 at its end, which is 2000 less the 400 shown.
    view.content->SetAnchors({0.5f, 1}, {0.5f, 1});
    view.content->SetPivot({0.5f, 1});
    return view;
  }
};

TEST_F(UiControls, APressClicksOnceAndOnlyIfItEndsOnTheControl) {
  Button& button = MakeButton(root, "a");
  Tap({0, 0});
  // A release without a press must not click a second time.
  Send(Kind::Release);
  EXPECT_EQ(TakeHeard(), "a");
  EXPECT_EQ(Ui::Selected(), &button.Owner());

  // The button reaches only 100 from the middle, so this release misses it. The presses after it
  // are broken off by lost focus and by the button's destruction.
  Pull({0, 0}, {400, 0});
  Send(Kind::Release, {400, 0});
  Send(Kind::Press);
  Send(Kind::FocusLost);
  Send(Kind::Release);
  Send(Kind::Press);
  button.Owner().Destroy();
  Run();
  Send(Kind::Release);
  EXPECT_EQ(TakeHeard(), "");

  MakeButton(root, "b");
  Tap({0, 0});
  Tap({400, 0});
  EXPECT_EQ(Ui::Selected(), nullptr);
}

TEST_F(UiControls, ATapReachesTheTopmostThingThatIsShown) {
  Canvas& layer = MakeLayer(5);
  Button& top = MakeButton(layer.Owner(), "top");
  MakeButton(root, "low");
  auto& group = layer.Owner().Add<CanvasGroup>();
  // Each entry switches one thing off, names the button that a tap then reaches, and switches it
  // back on for the next entry. A hidden top button lets the tap through to the low one. One that
  // is merely not interactable still blocks it, so nothing is heard.
  const std::pair<std::function<void(bool)>, std::string> cases[] = {
      {[](bool) {}, "top"},
      {[&](bool on) { layer.SetEnabled(on); }, "low"},
      {[&](bool on) { layer.sortingOrder = on ? 5 : -5; }, "low"},
      {[&](bool on) { top.SetEnabled(on); }, "low"},
      {[&](bool on) { top.Owner().SetLocalScale(on ? 1.f : 0.f); }, "low"},
      {[&](bool on) { group.blocksRaycasts = on; }, "low"},
      {[&](bool on) { group.interactable = on; }, ""},
      {[&](bool on) { top.SetInteractable(on); }, ""},
  };
  for (const auto& [set, reached] : cases) {
    set(false);
    EXPECT_EQ(Ui::Controls().size(), reached.empty() ? 0u : 1u);
    Tap({0, 0});
    EXPECT_EQ(TakeHeard(), reached);
    set(true);
  }
}

TEST_F(UiControls, AToggleGroupSendsOffThenOnAndOnAgain) {
  auto& group = root.Add<ToggleGroup>();
  for (const float x : {-200, 200}) {
    auto& toggle = Make<Toggle>(root, {100, 100}, {x, 0});
    toggle.SetGroup(&group);
    toggle.onValueChanged.Add(*this, [this, x](bool on) {
      heard += fmt::format("{}{} ", x < 0 ? "left" : "right", on ? "+" : "-");
    });
  }
  // The third tap hits the toggle that is already on: it stays on and reports so again.
  for (const float x : {-200, 200, 200}) Tap({x, 0});
  EXPECT_EQ(heard, "left+ left- right+ right+ ");
}

TEST_F(UiControls, ADragThatBeginsOnAButtonScrollsAndCoasts) {
  ScrollView& view = MakeList();
  // The content's middle starts at 200 - 1000 = -800, so the buttons lie at -100 and -400. The
  // second is outside the window, which ends at -200.
  MakeButton(view.content->Owner(), "seen", {600, 200}, {0, 700});
  MakeButton(view.content->Owner(), "masked", {600, 200}, {0, 400});
  EXPECT_EQ(view.VerticalPosition(), 1);
  Tap({0, -100});
  Tap({0, -400});
  EXPECT_EQ(TakeHeard(), "seen");

  Pull({0, -100}, {0, 150});
  EXPECT_NEAR(view.content->AnchoredPosition().y, 250, 1);
  Send(Kind::Release, {0, 150});
  Run(0.1f);
  EXPECT_GT(view.content->AnchoredPosition().y, 350);

  // Stops the coasting without a click, though the "masked" button lies under the tap while the
  // content is between 300 and 500 up.
  Tap({0, 0});
  EXPECT_EQ(view.velocity, Vec2(0));
  EXPECT_EQ(TakeHeard(), "");
}

TEST_F(UiControls, AListSpringsBackAndReportsEveryMoveUntilItRests) {
  ScrollView& view = MakeList();
  std::vector<float> reports;
  view.onValueChanged.Add(*this, [&](Vec2 position) { reports.push_back(position.y); });
  Pull({0, 150}, {0, -150});
  // Pulled 300 past its top, the content follows by less than 200.
  EXPECT_LT(view.content->AnchoredPosition().y, -20);
  EXPECT_GT(view.content->AnchoredPosition().y, -200);
  Send(Kind::Release, {0, -150});
  Run(2);
  EXPECT_EQ(reports.back(), 1);

  reports.clear();
  view.content->SetAnchoredPosition({0, 400});
  Run(1);
  // 1 - 400 / 1600 = 0.75, reported once although the list is run for a whole second.
  EXPECT_EQ(reports, std::vector{0.75f});

  UiSystem::HandleInput({.kind = Kind::Wheel, .wheel = -50});
  Run(1);
  EXPECT_EQ(view.VerticalPosition(), 0);
}

TEST_F(UiControls, ASliderInAListTakesOnlySidewaysDrags) {
  ScrollView& view = MakeList();
  auto& slider = Make<Slider>(view.content->Owner(), {400, 100}, {0, 800});
  slider.SetRange(0, 10);
  Pull({0, 0}, {100, 30});
  Send(Kind::Release, {100, 30});
  // The slider spans -200 to 200, so x = 100 is three quarters of the way: 7.5 of 10. The drag is
  // mostly sideways, so the list stays at its top.
  EXPECT_NEAR(slider.Value(), 7.5f, 0.01f);
  EXPECT_EQ(view.VerticalPosition(), 1);
  // Mostly upwards, this drag goes to the list although it begins on the slider.
  Pull({100, 0}, {90, 150});
  EXPECT_LT(view.VerticalPosition(), 1);
  Send(Kind::Release, {90, 150});
}

TEST_F(UiControls, SpaceAndBackGoToTheTopmostTakerUnlessItIsCovered) {
  Canvas &first = MakeLayer(1), &second = MakeLayer(1), &cover = MakeLayer(2);
  for (const auto& [layer, word] : {std::pair{&first, "1"}, {&second, "2"}}) {
    MakeButton(layer->Owner(), word, kScreenSize).pressedBySpace = true;
    Listen(layer->Owner().Add<BackKey>().onBack, word);
  }
  Make<Box>(cover.Owner(), kScreenSize).raycastTarget = true;
  const auto keys = [&] {
    for (const Kind kind : {Kind::SpaceDown, Kind::SpaceUp, Kind::Back}) Send(kind);
    return TakeHeard();
  };
  EXPECT_EQ(keys(), "");
  cover.SetEnabled(false);
  // Both layers have order 1, and the one made later wins. One "2" comes from the space key's
  // press and release together, the other from back.
  EXPECT_EQ(keys(), "22");
  // Switching the first layer off and on again puts it above the second.
  first.Owner().SetActive(false);
  first.Owner().SetActive(true);
  EXPECT_EQ(keys(), "11");
}

TEST_F(UiControls, AFieldEditsWholeCharactersWhileItIsSelected) {
  auto& field = Make<InputField>(root, {400, 100});
  field.onSubmit.Add(*this, [&](const std::string& text) {
    // The field is emptied before the text is used, so the text passed in must not change along
    // with the field.
    field.SetText("");
    heard += text;
  });
  const auto type = [](std::string text) {
    UiSystem::HandleInput({.kind = Kind::Text, .text = text});
  };
  type("unheard");
  Tap({0, 0});
  type("añ語");
  // Must remove the whole last character, which takes three bytes in UTF-8.
  Send(Kind::Backspace);
  Send(Kind::Enter);
  EXPECT_EQ(heard, "añ");
}

}  // namespace
}  // namespace engine

/*
 * Builds kit widgets under a UI test root and checks what a player would see and hear: bound text,
 * layout, press feedback, dialogs and scroll lists. The fixture points two global hooks at
 * recorders, so a bound key shows up in brackets, and clicks land in the same `heard` string as
 * the actions, which makes their order testable. Screen rectangles are read only after a Run has
 * laid the widgets out.
 */
#include "kit/kit.h"

#include "support/ui_test.h"

namespace kit {
namespace {

class Kit : public UiTest {
 protected:
  Kit() {
    Hooks::bindText = [](Text& text, const std::string& key) { text.SetText("[" + key + "]"); };
    Hooks::playClick = [this] { heard += "click "; };
  }
  // The hooks are global and playClick holds `this`, so both must be cleared before the fixture
  // goes.
  ~Kit() override {
    Hooks::bindText = nullptr;
    Hooks::playClick = nullptr;
  }

  static Rect On(Node node) { return node.GetRect().ScreenRect(); }
};

TEST_F(Kit, KeysAreBoundAndLiteralsAreNot) {
  EXPECT_EQ(Label(root, "Play")->GetText(), "[Play]");
  EXPECT_EQ(Label(root, Literal("Play"))->GetText(), "Play");
  EXPECT_EQ(Label(root)->GetText(), "");
}

TEST_F(Kit, AButtonKeepsItsIconAndLabelCentredAndInside) {
  const auto button = AdButton(root).Medium();
  for (const char* words : {"", "Free", "Kostenlos freischalten", "Wiederherstellungen"}) {
    button.Label()->SetText(words);
    Run();
    // Screen x is 0 in the middle, so icon and label are centred as one block when the edges
    // mirror each other, say -120 and 120. With no words the icon alone must be centred.
    const float left = On(button.Icon()).min.x;
    const float right = *words ? On(button.Label()).max.x : On(button.Icon()).max.x;
    EXPECT_NEAR(left, -right, 1) << words;
    EXPECT_LT(right, 180) << words;
    EXPECT_FALSE(button.Label()->Clipped()) << words;
  }
}

TEST_F(Kit, APressDipsAndClicksAndItsActionEndsWithItsOwner) {
  Object& owner = root.AddChild("Owner");
  const auto button = PrimaryButton(root).OnClick(owner, [&] { heard += "act "; });
  Send(Kind::Press);
  EXPECT_LT(button.GetRect().drawScale, 1);
  Send(Kind::Release);
  Run(0.3f);
  EXPECT_EQ(button.GetRect().drawScale, 1);
  // The action is tied to `owner` but the sound is not, so the second tap adds only "click ".
  owner.DestroyNow();
  Tap({0, 0});
  EXPECT_EQ(heard, "click act click ");
}

TEST_F(Kit, ADialogGrowsWithItsTextButNeverLeavesTheScreen) {
  const Dialog dialog(root.AddChild("Dialog"), "Title");
  const auto body = dialog.Body("Short");
  const auto button = dialog.PrimaryButton("OK");
  Run();
  const float shortHeight = On(dialog).Height();

  std::string longText;
  for (int i = 0; i < 120; ++i) longText += "many words ";
  body->SetText(longText);
  Run();
  EXPECT_GT(On(dialog).Height(), shortHeight + 1000);
  EXPECT_LT(On(dialog).Height(), kScreenSize.y);
  // Y grows upwards: the button stays above the dialog's bottom edge and below the body.
  EXPECT_GT(On(button).min.y, On(dialog).min.y);
  EXPECT_LT(On(button).max.y, On(body).min.y);
  EXPECT_FALSE(body->Clipped());
}

TEST_F(Kit, ADialogTakesTapsAndTheBackKeyFromWhatIsBehind) {
  QuietButton(root, "Behind").Silent().WithBackKey().OnClick(*this, [&] { heard += "behind "; });
  const Dialog dialog(root.AddChild("Dialog"), "Title");
  Tap({0, 0});
  Send(Kind::Back);
  EXPECT_EQ(TakeHeard(), "");
  ASSERT_EQ(Ui::Texts().size(), 1u);
  EXPECT_EQ(Ui::Texts()[0].text, "[Title]");

  dialog.CloseButton().OnClick(*this, [&] { dialog.GetCanvas()->SetEnabled(false); });
  // The first Back presses the close button, which clicks and disables the dialog; the second
  // reaches the silent button behind.
  Send(Kind::Back);
  Send(Kind::Back);
  EXPECT_EQ(TakeHeard(), "click behind ");

  Run(1);
  dialog.GetCanvas()->SetEnabled(true);
  EXPECT_EQ(dialog.GetRect().drawOpacity, 0);
  Run(0.25f);
  EXPECT_EQ(dialog.GetRect().drawOpacity, 1);
}

TEST_F(Kit, AScrollListIsAsLongAsItsRows) {
  const auto list = ScrollList(root).At(0, 0).Size(1080, 600);
  for (int i = 0; i < 9; ++i) Card(list.Content());
  const auto last = Card(list.Content());
  list->SetVerticalPosition(0);
  Run();
  // The list is 600 high around y 0, so its bottom edge is -300. Scrolled to the end, the last
  // card must rest one gap above it.
  EXPECT_TRUE(Near(On(last).min, {-kContentWidth / 2, -300 + kGap}));
}

}  // namespace
}  // namespace kit

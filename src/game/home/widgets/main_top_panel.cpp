/*
 * Builds the festival popup, whose main button leads to the gift shop and whose close button just
 * closes it.
 */
#include "game/home/widgets/main_top_panel.h"

#include "game/core/shortcuts.h"
#include "game/core/ui_manager.h"
#include "game/economy/festival/buy_gift_panel.h"
#include "game/economy/widgets/takes_turns.h"
#include "game/services/push_event_button.h"

namespace game {
namespace {

void BuildMainTopPanel(Object& root) {
  auto& panel = root.Add<MainTopPanel>();
  root.Add<TakesTurns>();
  const kit::Dialog dialog(root, "merry_xmas");
  kit::Icon(dialog.Hero("home_wreath", kit::kIce, 400), kit::icon::kSnowflake, 170).At(0, 0);
  dialog.Body("festival_popup_text");
  dialog.PrimaryButton("festival_see_gifts").OnClick(panel, &MainTopPanel::OnClickReceive);
  dialog.CloseButton().OnClick(panel, &MainTopPanel::Close);
  // Starts inactive, so creating the popup does not show it.
  root.SetActive(false);
}

const RegisteredTemplate kMainTopPanel("pfb_MainTopPanel", BuildMainTopPanel);

}  // namespace

void MainTopPanel::OnClickReceive() {
  PushEventButton::PushEvent("xmas_click_popup1_receive");
  // The shop panel may not exist. The popup then closes without opening anything, though the click
  // has been reported.
  if (const auto shop = Panels().mBuyGiftPanel) shop->Show();
  Close();
}

}  // namespace game

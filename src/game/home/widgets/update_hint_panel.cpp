/*
 * Builds and fills the update notice. The title gets a localized default when the dialog is built,
 * and Show replaces it only if the message brings its own.
 */
#include "game/home/widgets/update_hint_panel.h"

#include "game/home/settings/setting_manager.h"
#include "game/localization/simple_localization.h"

namespace game {
namespace {

void BuildUpdateHintPanel(Object& root) {
  auto& panel = root.Add<UpdateHintPanel>();
  // It can come up while the logo is still on screen.
  const kit::Dialog dialog(root, {}, kit::order::kToast - 10);
  panel.labelText = dialog.Title();
  panel.labelText->SetText(SimpleLocalization::GetTextFixArabic("update_title"));
  dialog.Hero("logo_mark", kit::kViolet);
  panel.contentText = dialog.Body();
  dialog.PrimaryButton("update_action").OnClick(panel, &UpdateHintPanel::ToPlayStore);
  dialog.CloseButton().OnClick(root, [&root] { root.SetActive(false); });
}

const RegisteredTemplate kUpdateHint("pfb_UpdateHintPanel", BuildUpdateHintPanel);

}  // namespace

void UpdateHintPanel::Show(const std::string& msg) {
  // "New version|More songs" sets both texts, while "More songs" sets the body and leaves the
  // title as it was. Pieces after the second are dropped, and an empty message shows the panel
  // with its present texts.
  if (!msg.empty()) {
    const std::vector<std::string> pieces = Split(msg, "|");
    if (pieces.size() > 1) labelText->SetText(pieces[0]);
    contentText->SetText(pieces[pieces.size() > 1 ? 1 : 0]);
  }
  Owner().SetActive(true);
}

void UpdateHintPanel::ToPlayStore() { SettingManager::ClickToGP(); }

}  // namespace game

/*
 * Builds one screen that holds a message box, a plain toast and an icon toast, and shows one of
 * them at a time. The three Show methods fill in their own part and hand it to ShowPart, which
 * hides the other two, restarts the clock and activates the panel. Update then takes toasts away
 * when their time is up, while the box stays until Hide is called.
 */
#include "game/core/ui/message_panel.h"

namespace game {
namespace {

constexpr BoxStyle kToastStyle{.fill = kit::kInk,
                               .radius = 56,
                               .line = kit::kMuted.WithAlpha(0.7f),
                               .lineWidth = 3,
                               .glow = kit::kInk.WithAlpha(0.75f),
                               .glowSpread = 48,
                               .glowOffset = {0, -10}};

/// A card that hugs its contents and lets taps through.
kit::Widget<Box> Toast(kit::Node screen, std::string name) {
  auto lane = kit::Group(screen, std::move(name)).Fill({90, 0, 90, 420}).AsColumn();
  lane.Align(kit::kBottom);
  auto card = kit::Panel(lane, kToastStyle).AsRow(28).Padding({52, 32}).FitWidth().FitHeight();
  card.Add<kit::Appear>();
  return card;
}

void BuildMessagePanel(Object& root) {
  auto& panel = root.Add<MessagePanel>();
  auto screen = kit::Screen(root, kit::order::kToast);

  auto box = kit::Group(screen, "Box");
  kit::Dialog dialog(box, {}, kit::order::kToast);
  panel.bg = box;
  panel.text = dialog.Body();
  panel.closeButton = dialog.PrimaryButton("OK").WithBackKey().OnClick(panel, &MessagePanel::Hide);

  auto toast = Toast(screen, "Toast");
  // The card's parent is the lane around it, so switching this object hides the whole toast and
  // not just its contents.
  panel.toastbg = toast.GetObject().Parent();
  panel.toastText = kit::Label(toast);

  auto iconToast = Toast(screen, "IconToast");
  panel.iconToastBG = iconToast.GetObject().Parent();
  panel.iconToastImage = kit::Icon(iconToast, "", 88);
  panel.iconToastText = kit::Label(iconToast).AlignLeft();

  root.SetActive(false);
}

const RegisteredTemplate kTemplate("pfb_MessagePanel", BuildMessagePanel);

}  // namespace

void MessagePanel::Show(const std::string& message, bool showCloseButton) {
  text->SetText(message);
  closeButton->SetActive(showCloseButton);
  // The box is not timed, so the current toast time is passed back unchanged.
  ShowPart(bg, toastTime);
}

void MessagePanel::ShowToast(const std::string& message, float keepTime) {
  toastText->SetText(message);
  ShowPart(toastbg, keepTime);
}

void MessagePanel::ShowIconToast(const std::string& message, SpriteRef icon, float keepTime) {
  iconToastText->SetText(message);
  iconToastImage->sprite = std::move(icon);
  ShowPart(iconToastBG, keepTime);
}

void MessagePanel::ShowPart(const Handle<Object>& part, float keepTime) {
  for (const auto& each : {bg, toastbg, iconToastBG}) each->SetActive(each == part);
  // Without the reset a toast would inherit the time of the one before: after 2 seconds of a
  // 3-second toast, the next would last only 1.
  timeCount = 0;
  toastTime = keepTime;
  Owner().SetActive(true);
}

void MessagePanel::Update() {
  // An open box leaves the clock standing, so it never closes by itself.
  if (bg->ActiveSelf()) return;
  timeCount += Time::Delta();
  if (timeCount > toastTime) Hide();
}

}  // namespace game

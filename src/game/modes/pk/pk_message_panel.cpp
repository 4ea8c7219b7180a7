/*
 * Builds and runs the PK mode's two dialogs, one for leaving while waiting for an opponent and one
 * for a lost connection. Both live under one root, and Show switches on the one that is asked for.
 * Each answer closes this panel first, then acts on the PK page, and reports the click last.
 */
#include "game/modes/pk/pk_message_panel.h"

#include "game/core/shortcuts.h"
#include "game/core/ui_manager.h"
#include "game/data/player_data.h"
#include "game/home/stage_menu_panel.h"
#include "game/modes/pk/pk_panel.h"
#include "game/services/push_event_button.h"

namespace game {
namespace {

// Looked up on each use, so no reference to the page is kept between clicks.
PKPanel& Page() { return *Panels().stageMenuPanel->GetPKPanel(); }

void BuildMessagePanel(Object& root) {
  auto& panel = root.Add<PKMessagePanel>();
  kit::Screen(root).Hidden();

  panel.waitPlayer = kit::Group(root, "WaitPlayer");
  const kit::Dialog leave(panel.waitPlayer, "pk_leave_title", kit::order::kPopUp);
  leave.Hero("pk_emblem", kit::kRose);
  leave.Body("pk_leave_hint");
  leave.PrimaryButton("pk_rematch")
      .Named("Rematch")
      .OnClick(panel, &PKMessagePanel::OnClickPlayAgain);
  leave.QuietButton("Quit").OnClick(panel, &PKMessagePanel::OnClickQuit);
  // Closing in this way leaves the PK page untouched, unlike the two buttons above.
  leave.CloseButton().OnClick(panel, &PKMessagePanel::Close);

  panel.netError = kit::Group(root, "NetError");
  const kit::Dialog lost(panel.netError, "pk_lost_connection", kit::order::kPopUp);
  lost.Hero("spr_no_network", kit::kViolet, 220);
  lost.Body("pk_lost_connection_hint");
  // This dialog is given no close button, so OK, which also answers to the back key, is the way
  // on.
  lost.PrimaryButton("OK").WithBackKey().OnClick(panel, &PKMessagePanel::OnClickOK_NetError);
}

const RegisteredTemplate kMessagePanel("pfb_PKMessagePanel", BuildMessagePanel);

}  // namespace

void PKMessagePanel::Show(const Handle<Object>& body) {
  // The body has to be one of these two; with another handle the panel would come up with both
  // hidden.
  for (const auto& each : {waitPlayer, netError}) each->SetActive(each == body);
  Owner().SetActive(true);
}

void PKMessagePanel::ShowWaitPlayer() {
  Show(waitPlayer);
  PushEventButton::PushEvent(PushEventType::show_pkendback);
}

void PKMessagePanel::ShowNetError() {
  Show(netError);
  PushEventButton::PushEvent(PushEventType::show_pkneterror);
}

void PKMessagePanel::OnClickQuit() {
  Close();
  Page().OnClickBackBtn();
  PushEventButton::PushEvent(PushEventType::click_pkendback_quit);
}

void PKMessagePanel::OnClickPlayAgain() {
  Close();
  Page().MatchAgain();
  PlayerData& profile = Profile();
  // Raised before the event is sent, so that the count includes this rematch: a stored 2 is
  // reported as "3".
  profile.SetMatchTimes(profile.MatchTimes() + 1);
  PushEventButton::PushEvent(PushEventType::click_pkendback_rematch,
                             {{"count", std::to_string(profile.MatchTimes())}});
}

void PKMessagePanel::OnClickOK_NetError() {
  Close();
  // The page is closed before the change to the menu scene, and the press is reported after both.
  Page().Close();
  Game().Stage2MenuScene();
  PushEventButton::PushEvent(PushEventType::click_pkneterror_ok);
}

}  // namespace game

/*
 * Builds a small badge on the toast layer and keeps its text equal to the latest cloud save state.
 */
#include "game/data/cloud_save/game_center_state_listener.h"

#include "game/core/events/event_handler.h"

namespace game {
namespace {

void BuildStateListener(Object& root) {
  const auto screen = kit::Screen(root, kit::order::kToast);
  const auto badge = kit::Badge(screen, {}, kit::kWell, kit::kMint).At(kit::kTop, 0, -140);
  // The label must be set before any state arrives, because OnSaveLogUpdate writes to it without a
  // check.
  root.Add<GameCenterStateListener>().textSaveState = badge.Label();
}

const RegisteredTemplate kStateListener("pfb_GameCenterStateListener", BuildStateListener);

}  // namespace

void GameCenterStateListener::OnStart() {
  Owner().KeepAcrossScenes();
  EventHandler::RegisterEvent(EventConst::OnSaveLogUpdate, *this,
                              &GameCenterStateListener::OnSaveLogUpdate);
  // Hands itself to KTRGameCenter, which answers with its last state; otherwise the badge would
  // wait for the next change.
  EventHandler::ExecuteEvent(EventConst::PostData2GameCenterListener, *this);
}

}  // namespace game

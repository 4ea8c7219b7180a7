/*
 * Gives a button three methods without arguments, each of which raises one event through
 * EventHandler for the listeners registered at that moment.
 */
#pragma once

#include "game/prelude.h"

#include "game/core/events/event_handler.h"

namespace game {

/// Lets a button raise an event.
class EventHandlerHelper final : public Component {
 public:
  void SendEventShowRank() { EventHandler::ExecuteEvent(EventConst::ShowRank); }
  void BtnBackupGameData() { EventHandler::ExecuteEvent(EventConst::BtnBackupGameData); }
  void BtnRestoreGameData() { EventHandler::ExecuteEvent(EventConst::BtnRestoreGameData); }
};

}  // namespace game

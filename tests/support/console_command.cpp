/*
 * Sends a command to the game once start-up has finished; the outcome tells of start-up alone, not
 * of the command.
 */
#include "game/tools/gm_controller.h"
#include "support/shortcuts.h"

namespace support {

Outcome RunConsoleCommand(Player& player, const std::string& command) {
  const Outcome started = player.Menu();
  if (started) game::GMController::gmcinstance->OnGMInputFinish(command);
  return started;
}

}  // namespace support

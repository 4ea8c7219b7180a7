/*
 * Imports a song through the game's own local-music calls, and gives the path of the stage file
 * made for it. Success is read from the list of the player's stages, which must have grown.
 */
#include "game/core/facade.h"
#include "game/data/ktr_resource_manager.h"
#include "game/data/stage_config.h"
#include "support/shortcuts.h"

namespace support {

using namespace game;

Result<Path> ImportSong(Player& player, const Path& song) {
  if (const Outcome started = player.Menu(); !started) return Failure{started.message()};
  Facade& facade = Facade::Instance();
  if (facade.gameState == Facade::GameState::Play) facade.Stage2MenuScene();
  // A reference, not a copy, so that the size check after the import sees what was added.
  const auto& stages = facade.stageConfig->diystageList;
  const size_t before = stages.size();

  facade.CloseLocalMusicPanel();
  facade.DIYLoadLocalClip(absolute(song).string());
  if (!player.WaitFor([&] { return !facade.Importing(); })) return Failure{"the import hangs"};
  if (stages.size() == before) return Failure{"the song was refused"};
  return KTRResourceManager::diyStagePath() / stages.back()->diyStageFileName;
}

}  // namespace support

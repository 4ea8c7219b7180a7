#pragma once

#include "game/prelude.h"

#include "game/data/stage.h"

namespace game {

/// What the stage table's text says, before the player's profile has had its say.
struct StageTable {
  struct Row {
    Stage stage;
    /// A row with any other code unlocks by crowns alone, whatever the profile has stored.
    bool knownUnlockCode = true;
  };

  std::string version;
  /// From Sunday to Saturday.
  std::array<std::string, 7> dailyHotStage;
  std::vector<int> hotIDs;
  std::string unlockAll;
  std::vector<Row> rows;
};

/// `language` is the display language's name, which may have daily hot stages of its own.
Result<StageTable> ParseStageTable(std::string_view text, std::string_view language);

/// Spreads the VIP stages through the list, each after a stage that is for sale. The first has a
/// fixed place, except at the game's first opening. One that finds no place stays out.
void PlaceVipStages(std::vector<Handle<Stage>>& list, const std::vector<Handle<Stage>>& vipStages,
                    bool firstOpening);

}  // namespace game

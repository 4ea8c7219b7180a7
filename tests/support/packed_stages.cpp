/*
 * Reads the stage table and stage files from beside the program and parses them with the game's
 * own parsers, without a running game.
 */
#include "support/packed_stages.h"

#include "engine/base/files.h"

namespace support {

using namespace game;

const StageTable& PackedStageTable() {
  // Parsed at the first call and kept for the process, so the returned reference stays valid.
  static const StageTable table = [] {
    const auto text = ReadFile(ProgramFolder() / "data/stage_config_android_200116.txt");
    const auto parsed = ParseStageTable(text ? *text : "", "English");
    return parsed ? *parsed : StageTable{};
  }();
  return table;
}

std::vector<Stage> PackedStages() {
  std::vector<Stage> stages;
  for (const auto& row : PackedStageTable().rows) stages.push_back(row.stage);
  return stages;
}

std::optional<StageLoadWithText::StageFile> PackedStageFile(const Stage& stage, LoadType type) {
  // The packaged file comes first; the cloud's is read when that one cannot be.
  for (const char* folder : {"data/stage", "cloud/Resources/stage"}) {
    if (const auto text = ReadFile(ProgramFolder() / folder / stage.diyStageFileName)) {
      return StageLoadWithText::LoadTimePointConfig(stage.diyStageFileName, *text, type);
    }
  }
  return std::nullopt;
}

std::vector<float> TimesOf(const StageLoadWithText::StageFile& file,
                           bool LineRecord::TimePointConfig::* flag) {
  std::vector<float> times;
  for (const auto& point : file.points) {
    // The caller picks the flag through a pointer to member, so one loop serves them all.
    if (point.*flag) times.push_back(point.time);
  }
  return times;
}

}  // namespace support

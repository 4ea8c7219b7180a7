/*
 * Makes a private copy of the cloud folder, edits stage files, the stage table and the remote
 * configuration in it, and gives options that start a player on it. The text of a stage file can
 * be built here too.
 */
#include "support/made_up_stages.h"

namespace support {

MadeUpStages::MadeUpStages() {
  std::filesystem::copy(engine::Assets::Folder().parent_path() / "cloud", cloud_.Path(),
                        std::filesystem::copy_options::recursive);
}

void MadeUpStages::Write(int id, std::string_view text) const {
  EXPECT_TRUE(engine::WriteFile(cloud_ / fmt::format("Resources/stage/stage_{}", id), text));
}

void MadeUpStages::AddStage(int id, int like) const {
  const engine::Path path = cloud_ / "Resources/stage_config_android_200116.txt";
  const auto table = engine::ReadFile(path);
  ASSERT_TRUE(table) << table.Reason();
  const std::string likeFile = fmt::format("stage_{}", like);
  std::string added;
  for (const std::string& line : engine::Split(*table, "\n")) {
    std::vector<std::string> fields = engine::Split(line, "\t");
    if (fields.front() != std::to_string(like)) continue;
    fields.front() = std::to_string(id);
    // Replaces fields that equal the old file name as a whole: for `like` 2, a field "stage_2"
    // changes and "stage_21" stays.
    std::ranges::replace(fields, likeFile, fmt::format("stage_{}", id));
    added = fmt::format("{}\n", fmt::join(fields, "\t"));
  }
  // Ends this method before the table is written, so a wrong `like` leaves the cloud as it was.
  ASSERT_FALSE(added.empty()) << "no stage " << like;
  // Another version than the game's own copy, so that this one is taken.
  EXPECT_TRUE(engine::WriteFile(path, "added" + *table + added));
}

void MadeUpStages::WriteRemoteConfig(std::string_view json) const {
  EXPECT_TRUE(engine::WriteFile(cloud_ / "remote_config.json", json));
}

PlayerOptions MadeUpStages::Options() const {
  PlayerOptions options;
  options.settings.cloud = cloud_.Path();
  return options;
}

std::string StageText(float first, float spacing, int count,
                      std::multimap<float, std::string> extra) {
  std::multimap<float, std::string> lines;
  for (int i = 0; i < count; ++i) lines.emplace(first + spacing * i, "Input");
  // A multimap keeps equal times, so an extra line at the time of a tap follows it rather than
  // replacing it. With first 1, spacing 0.5 and count 3 the taps are at 1, 1.5 and 2.
  lines.merge(extra);
  std::string text = "V2\t0\t0.5\t1.5\n";
  for (const auto& [time, tags] : lines) text += fmt::format("{}\t{}\n", time, tags);
  return text;
}

}  // namespace support

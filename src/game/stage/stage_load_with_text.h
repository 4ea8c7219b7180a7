#pragma once

#include "game/prelude.h"
#include "game/stage/load/line_record.h"
#include "game/stage/stage_types.h"

namespace game {

class StageController;

/// Turns the text of a stage file into a playable stage: its sections and their manager.
class StageLoadWithText final : public Component {
 public:
  using LoadType = game::LoadType;

  /// A section runs from its start to the start of the next.
  struct StageParam {
    enum class StageType { Line = 0, Snake = 1 };
    StageType type = StageType::Line;
    float startTime = 0;
    bool operator==(const StageParam&) const = default;
  };

  /// What a stage file says. The three header values are 1.5 unless it sets them.
  struct StageFile {
    /// Already added to the points' times.
    float offsetTime = 1.5f;
    /// The stage time at which the song starts.
    float stageManagerOffsetTime = 1.5f;
    /// The length of a break-line target; closer targets form a group.
    float mergeDis = 1.5f;
    TimePoints points;
    std::vector<StageParam> sections;
  };

  struct LoadHandle {
    bool isDone = false;
    /// Empty on success.
    std::string error;
  };

  /// When set, this builds the stage's only section in place of the generators.
  static inline std::function<Handle<StageController>()> authoredSection;

  /// Nothing for a file with no points, falling times, a short header or an absurd number.
  /// `assetName` is only for the log.
  static std::optional<StageFile> LoadTimePointConfig(std::string_view assetName,
                                                      std::string_view timepointString,
                                                      LoadType loadType);

  /// Starts a build in the stage scene. Null when called in the menu.
  static std::shared_ptr<LoadHandle> Load(std::string assetName, std::string timepointString,
                                          LoadType loadType, AudioClipRef audioClip, int stageID,
                                          bool pkMode);
  void StartLoad(std::string assetName, std::string timepointString, LoadType loadType,
                 std::shared_ptr<LoadHandle> handle, AudioClipRef audioClip, int stageID,
                 bool pkMode);

 private:
  Task TaskLoad(std::string assetName, std::string timepointString, LoadType loadType,
                std::shared_ptr<LoadHandle> handle, int stageID, AudioClipRef clip, bool pkMode);
};

}  // namespace game

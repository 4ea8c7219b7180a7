#pragma once

#include "game/prelude.h"
#include "game/stage/jump/jump_arc.h"
#include "game/stage/line/beat_point.h"
#include "game/stage/load/line_record.h"

namespace game {

class BreakLineStageController;
class DIYSnakeStageController;
class JumpStageController;
class StageController;

/// The places on the surface from which the figure of a jump section takes off.
struct MusicLineData {
  std::vector<Vec2> points;
};

/// The authoring tool. It drives a section's controller through a window of a time-point text,
/// and leaves the section's objects under `target` and its times in the controller. An operation
/// that fails has built nothing.
class DIYLineRecord final : public Component {
 public:
  using TimePointConfig = LineRecord::TimePointConfig;

  /// The least time between a section's last tap and its end, where the door stands.
  static constexpr float tranisitionOffsetTime = 0.4f;

  Result<> LoadTimePoints();
  Result<> LoadTimePointConfig();
  void ClearTargetChilds() const;
  /// The place among `target`'s children of the first of that name, or -1.
  int GetIndex(std::string_view name) const;
  void CreateDiamond(std::span<const Vec2> positions) const;

  Result<> LoadLineStage();
  /// Whether another tap lies so close to the one at `i` that the figure bounces.
  bool CheckMerge(int i) const;
  /// Groups close targets, and lists the stretches of line between them.
  void MergeBeatPoints();

  Result<> LoadSnakeStage();
  void CreateRestart(Vec2 restartPos, float times) const;
  void CreateStartRotate(std::span<const Vec2> positions, std::span<const float> starttimes,
                         std::span<const float> endtimes) const;

  /// Gives the jump controller the window's tap times.
  Result<> GetJumpStagePoint();
  /// Fills `data` with where those taps take off.
  void RecordJumpPath();
  /// Places a jump section's objects along `data`. Both readers must have run.
  Result<> CreatePoint4JumpStage();

  Handle<Object> target;
  Handle<StageController> stageController;
  std::string timePointsAsset;
  /// Added to every time of the text.
  float offsetTime = 0;
  float startTime = 0;
  float endTime = 0;
  /// The section is the first of its stage.
  bool startController = false;

  TimePoints timePointConfigList;
  /// The time of every line, whatever its tags.
  std::vector<float> timePoints;
  /// The times of the tags "S", "E" and "R", without the offset.
  std::vector<float> StartRotateTime;
  std::vector<float> EndRotateTime;
  float Restarttimes = 0;

  /// Leaves an empty object where each tap of a line section is made.
  bool saveInputPoint = false;
  Color comboBeatPointColor = BeatPointConst::comboColor;
  /// The length of a target; closer targets form a group.
  float mergeDis = 1.5f;
  /// -1 makes the sprint under way bounce off the line.
  int hitDir4HitLine = 1;
  /// The two ends of each stretch of line.
  std::vector<Vec2> linePosition4Mesh;

  Handle<DIYSnakeStageController> ssc;
  float snakeStageWallOffset = 1.25f;
  SpriteRef snakeBeatPointHintSprite;
  /// The start, every corner, and the end.
  std::vector<Vec2> snakePosition4Mesh;

  MusicLineData data;
  /// Take-offs closer than this leave no room to land between them, and so become a ladder.
  float ladderDis = 2 * JumpArc::halfJumpDis;
  Template pfb_jumpPoint;
  Template pfb_jumpStageWall;
  Template pfb_jumpStageEnemy;
  Template pfb_jumpDoubleEnemy;
  Vec2 enemyPointYOffset;
  float groundX = 1.5f;

 private:
  struct SnakeWalk;

  /// The times of the taps from `startTime` up to, and without, `end`.
  std::vector<float> TapsBefore(float end) const;
  Failure EmptyWindow() const;
  Result<> CheckRoomForDoor(float lastTap) const;
  Object& Place(const Template& source, Vec2 position) const;
  Object& PlaceEmpty(std::string name, Vec2 position) const;
  /// Notes what every kind of section keeps of a revive point.
  void AddRevivePoint(float time, Vec2 position) const;
  void ClearRevivePoints() const;

  BreakLineStageController& Line() const;
  Result<float> LineBuildEnd() const;
  void DriveLine(float end, std::vector<Vec2>& hits, std::vector<Vec2>& diamonds);
  void StepLine(float from, float to);
  void GroupBeatPoints(size_t first, size_t last) const;

  SnakeWalk DriveSnake();
  void PlaceSnakeDoor();
  void PlaceSnakeCorners() const;

  JumpStageController& Jumper() const;
  void PlaceJumpObstacles() const;
  void BuildLadder(size_t first, size_t last) const;
  void PlaceWall(size_t index, float reachAhead) const;
  void RecordJumpRevives() const;
};

}  // namespace game

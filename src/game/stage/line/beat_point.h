#pragma once

#include "game/data/stage_color_config.h"
#include "game/prelude.h"
#include "game/stage/line/pill_renderer.h"
#include "game/stage/stage_types.h"

namespace game {

class BeatPoint;
class BeatPointGroup;
class BreakLineStageController;

/// An object that stands for one or more tap targets.
class IBeatPointFinder {
 public:
  /// In path order.
  virtual std::vector<Handle<BeatPoint>> FindBeatPoints() = 0;

 protected:
  ~IBeatPointFinder() = default;
};

/// The colours of a bar until a theme replaces them.
struct BeatPointConst {
  static constexpr Color defaultColor{1, 0, 0, 1};
  static constexpr Color comboColor{1, 0, 216 / 255.f, 1};
};

/// A break-line tap target: a bar on the centre line. Where the figure crosses it gives the grade.
class BeatPoint final : public Component, public IBeatPointFinder {
 public:
  static constexpr Color defaultColor = kWhite;
  static constexpr Color finishColor{1, 1, 1, 0.7f};
  static constexpr int pointCount = 1;
  /// In frames.
  static inline int delay4Vibration = 1;

  /// 1 lets the figure cross, -1 bounces it back.
  int HitDir() const { return hitDir_; }
  void SetHitDir(int hitDir);
  void SetLen(float len);
  /// Sizes what is seen and hit, and leaves the grading length alone.
  void SetBarSize(float length, float frameMargin);
  void SyncCollider();
  /// Gives a crossing target its dot.
  void Init();
  /// Grades a crossing at height `y`; true when it scored. With `inited`, only reports no points.
  bool OnHitPoint(BreakLineStageController& blsc, float y, bool inited);
  bool IsMiss(float y) const;
  /// Blinks this target and the miss text, then lets the figure die.
  void PlayMiss(BreakLineStageController& blsc);
  /// Makes this look and count as hit.
  void Finish();
  void OnRevive();
  void UpdateColor(const StageColorConfig::Data& data);
  void Attach2Group(BeatPointGroup& owner, int id);
  std::vector<Handle<BeatPoint>> FindBeatPoints() override { return {this}; }

  Handle<PillRenderer> sr;
  Handle<SpriteRenderer> dotSr;
  Handle<PillRenderer> srGlow;
  Handle<BeatPointGroup> group;
  int groupID = 0;
  /// The length that grades are measured against.
  float m_ly = 0;
  bool finish = false;
  /// The side that the figure comes from.
  int playerDir = -1;
  Handle<Object> tapGo;
  ScoreHintType mHitType = ScoreHintType::NORMAL;
  Handle<EdgeCollider> mCollider;

 private:
  void OnCreate() override;
  void ShowBar(bool shown);
  void Report(BreakLineStageController& blsc, float y, int score, ScoreHintType grade) const;

  int hitDir_ = 1;
};

}  // namespace game

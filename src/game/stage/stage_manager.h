#pragma once

#include "game/prelude.h"
#include "game/stage/stage_controller.h"
#include "game/stage/stage_types.h"

namespace game {

class BreakLineStageController;
class BreatheAnim;
class ColorTransitionAnim;
class Cup;
class EndAnim;
class Rival;

/// Plays one built stage. Its clock leads: the song is scheduled on it and the sections are
/// stepped with it. It is enabled only while the stage runs.
class StageManager final : public Component {
 public:
  /// The manager created last; none outside a stage.
  static Handle<StageManager> Instance() { return instance_; }

  static inline bool pkMode = false;
  /// The guided first play.
  static inline bool firstPlay = false;
  static inline Handle<Rival> rival;
  static inline GameMode gameMode = GameMode::Normal;
  /// The clock's rate and the song's pitch.
  static inline float stageSpeed = 1;
  /// The speed that the stage runs at, and that multiplies the score.
  static inline float stageTargetSpeed = 1;
  static inline Handle<Object> startButton;
  static inline std::shared_ptr<StageColorConfig> stageColorConfig;
  static inline Handle<EndAnim> endAnim;
  static inline Handle<ColorTransitionAnim> colorTransitionAnim;
  static inline Handle<SpriteRenderer> backgroundlight;
  /// Taking so many diamonds in one run for the first time earns so many more.
  static constexpr std::array<int, 4> targetDiamond{3, 7, 15, 20};
  static constexpr std::array<int, 4> rewardDiamond{6, 14, 30, 40};

  void InitStageManager(int stageID);
  void Initialize(const Template& skin, AudioClipRef song);
  void StartPlay();
  void Pasue();
  void Continue();
  void HandleInput();
  void HandleInputEnd();
  void Active(StageController& sc);
  /// A smooth change takes 8 s.
  void UpdateStageSpeed(float newSpeed, bool smooth);
  void StartTransition();
  void CheckMuteState() const;
  void RestartScene();

  /// None while dead or finished.
  Handle<StageController> stageController() const { return active_; }
  void SetStageController(Handle<StageController> sc) { active_ = sc; }
  bool stageTransitionFinish() const { return !active_ || !active_->transition(); }
  int beatCount() const;
  /// The share of the song that has been played.
  float stageProgressValue() const;
  int Percent() const { return static_cast<int>(stageProgressValue() * 100); }

  void UpdateProgress();
  void GetCrown(Crown& taken);
  void GetCup(Cup& taken);
  void ClearTmpCrownAndCup();
  void ResetCrownOnRevive();
  void ResetCupOnRevive();

  /// Blends two colour themes by `f`.
  void ChangeStageColor(int startIndex, int targetIndex, float f);
  void ChangeStageColorCallByInit();
  void Update2NextStageColor();

  void PlayerDie(bool revive);
  bool CanRevive() const;
  /// Goes back to the last revive point, and waits there for `Continue`.
  void Revive();
  /// The tap at which a break-line revive resumes: some three seconds before the revive point.
  int Veytimepoint(float speed) const;
  /// Ends a pass through the stage: with the end animation, or in endless mode with the banner.
  void PlayEndAnim(Vec2 position);
  void OnEndAnimPlayEnd();
  void ResetStage4Endless();
  void RestartStage();
  void OnStage2Menu();
  void DeleteAllSaveData();

  /// The stage taps by itself.
  bool autoPlay = false;
  Handle<AudioSource> audioSource;
  float delayTime = 0;
  /// The stage time at which the song starts.
  float offsetTime = 0;
  /// How long the clock waits before it starts; -1 until that wait has begun.
  float startMoveTime = -1;
  float timeCount4StartMove = 0;
  /// The clock runs and the song is scheduled.
  bool moving = false;
  std::vector<Handle<StageController>> controllers;
  int nowControllerIndex = 0;
  /// The stage time at which the song ends.
  float clipLengh = 0;
  /// The stage clock.
  float clipTimeCount = 0;
  bool waitEndAnim = false;
  bool waitEndlessAnim = false;
  /// From a revive until the figure has passed the revive point again.
  bool isrevive = false;
  Handle<Camera> mainCamera;
  bool speedUpdate = false;
  float speedUpdateStartTime = 0;
  float speedUpdateStartValue = 1;
  bool inited = false;

  int nextStageColorIndex = 0;
  int nowStageColorIndex = 0;
  int score = 0;
  /// In endless mode, the score at the end of the first lap.
  int normalScore = 0;
  int combo = 0;
  int topScore = 0;
  /// Each `tmp` count is the share of its total that was won since the last revive point.
  int tmpCrown = 0;
  int crown = 0;
  int tmpPlayerPerfect = 0;
  int playerPerfect = 0;
  int tmpCup = 0;
  int gotCupCount = 0;
  int diamond = 0;
  int finalRewardDiamond = 0;
  std::vector<int> rewardDiamondIndex;
  std::unordered_map<const Object*, int> cupIDMap;
  std::unordered_map<const Crown*, int> crownIDMap;
  /// 0, then the time of every crown.
  std::vector<float> crownTimePoint;
  /// The tap that the last break-line revive resumed at.
  int num = 0;
  float reviveTargetSpeed = 1;
  /// How often the run has reached the stage's end.
  int isFinish = 0;
  std::vector<Handle<Object>> gotCupList;
  std::vector<Handle<Crown>> gotCrownList;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void UpdateReviveHold();
  void UpdateSmoothSpeed();
  /// The part of `deltaTime` that is left when the start wait is over.
  std::optional<float> WaitForStart(float deltaTime);
  void AdvanceClock(float deltaTime);
  void ScheduleSong(float leadSeconds);
  /// Stops the clock and the song, to start again from `time`.
  void HoldClockAt(float time);
  void UpdateController(float deltaTime);
  /// False when the player died.
  bool StepSection(float deltaTime);
  void CheckRevivePoint();

  /// The last revive point of `section` that the run has passed, or -1.
  int LastRevivePoint(const StageController& section) const;
  /// Puts every section back to its start, with the prizes of the lap that `isFinish` names.
  void RewindAll();
  BreatheAnim& ShowStartMarker(Vec2 position);
  void MarkSectionStart();
  void HideStartMarker();
  void MakeEndAnim();
  static ColorTransitionAnim& ColorTransition();
  /// Null for any other kind of section.
  static BreakLineStageController* AsLine(const Handle<StageController>& section);

  static inline Handle<StageManager> instance_;
  Handle<StageController> active_;
  int stageID_ = 0;
  /// What the clock has gained that is too small for a float to hold.
  double clockRemainder_ = 0;
  bool songPaused_ = false;
  std::optional<float> hideMarkerAt_;
};

}  // namespace game

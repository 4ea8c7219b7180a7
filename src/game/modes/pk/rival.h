#pragma once

#include "game/prelude.h"

namespace game {

class StageController;
class StageManager;

/// The simulated opponent of a PK match: it walks the stage's taps a little behind the player, and
/// scores them by the stage's own rules. One serves one run.
class Rival final : public Component {
 public:
  int score = 0;
  bool finish = false;
  bool death = false;

  /// Chooses how well it will play, from the player's record.
  void Init(std::vector<Handle<StageController>> sections, Handle<StageManager> sm);
  void StartPlay();
  /// It outlives the player by 10 to 25 s at most.
  void OnPlayerDie();
  bool Ended() const { return finish || death; }

  void RivalUpdate(float deltaTime);
  /// Plays the rest of its run at once, unseen.
  void UpdateUntilFinish();
  void ScoreUP(int addValue);
  void GoDie();

 private:
  void Update() override;
  /// Closes the sections whose taps are used up. None after the last.
  std::optional<float> NextTapTime();
  /// Takes the next tap at `time`, or dies on it.
  void Tap(float time);
  void DieIfOverdue();

  Handle<StageManager> stageManager;
  std::vector<Handle<StageController>> controllers;
  /// Its own clock, which ignores the stage's speed.
  float timeCount = 0;
  bool playing = false;
  float delayTime = 0;
  size_t controllerIndex = 0;
  size_t inputIndex = 0;
  int comboCount = 0;
  int keepPerfectCount = 0;
  int blscBPIndex = 0;
  int snakeInputCount = 0;
  bool playerdie = false;
  float playerDieTime = 0;
  float dieOffsetTime = 0;
  /// -1 for never.
  float godieTime = -1;
  bool unseen_ = false;
};

}  // namespace game

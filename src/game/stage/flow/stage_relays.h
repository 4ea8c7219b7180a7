#pragma once

#include "game/prelude.h"
#include "game/stage/stage_types.h"

namespace game {

class GameObjectPool;
class GotScoreHit;
struct Stage;
class StageController;

/// How a running stage reaches the HUD, the effect pools and the pause screen.
class StageRelays {
 public:
  /// The active section; none while dead, finished or outside a stage.
  Handle<StageController> stageController() const;
  Vec2 GetStageControllerPoint() const;
  bool StageTransitionFinish() const;
  bool StageManagerEnabled() const;
  Stage* Currentstage() const;
  std::string LastMusicName() const;
  /// The colour theme that a stage starts in.
  int GetSceneStartColor(int id) const;

  /// Adds the points of a hit and shows its grade. `rotation` is in degrees.
  void GetScore(int value, Vec2 position, float rotation, ScoreHintType type);
  /// Every value but 0 counts as a perfect hit.
  void UpdateStageCombo(int value);
  void UpdateStagePanelScore(int newScore);
  void UpdateStagePanelProgress(int progress);
  void UpdateStagePlayerPanel();
  void UpdateRivalScoreUI(int value);
  void OnEatDiamond(Vec2 position);
  void UpdatePlayerDiamond(int value);

  void ShowPausePanelAndPasue();
  void ShowBlockUIRaycastPanel();
  void DisableBlockUIRaycastPanel();
  void SetStagePlayerListenerPanel(bool shown);
  void ShowStageTransitionPanel();
  void OnStageTransitionFinish();

  void PlayLineStageHitLineEffect(Vec2 position, float l_r, Color color);
  void PlayLineStageHitLineEffectPerfect(Vec2 position, Color color, bool init);
  Handle<GotScoreHit> ShowLineStageMissHint(Vec2 position);
  void ShowSnakeTouchAnim(Vec2 position, bool endlessEffect);
  /// Shows the celebration for a second.
  void PlayFlower();

  GameObjectPool& GetFlyDiamondPool() const;

  void CloseStar();
  void ResetStars();
  void ChangeStars4EndlessMode();

 private:
  Task CloseFlower();
};

}  // namespace game

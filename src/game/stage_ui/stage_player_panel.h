#pragma once

#include <array>

#include "game/prelude.h"

namespace game {

class ScoreAnim;

/// The HUD: the score, the progress, and the three crowns or cups along it.
class StagePlayerPanel final : public Component {
 public:
  /// In percent.
  void UpdateProgress(int progress);
  /// An index past the three icons is ignored.
  void UpdateCrownState(int index, bool active);
  void UpdateCupState(int index, bool active);
  void ShowCrownProgress();
  void ShowCupProgress();

  /// The progress shown last.
  static inline int cacheProgress = 0;

  Handle<Text> scoreText;
  Handle<ScoreAnim> scoreAnim;
  /// The light at the end of the bar's fill.
  Handle<Object> progressTop;
  Handle<Text> progressText;
  Handle<Slider> progressSlider;
  std::array<Handle<Image>, 3> itemArray;
  Curve animCurve;
  float animTime = 0.45f;
  SpriteRef spr_crownNormal, spr_crownActive, spr_cupNormal, spr_cupActive;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void Update() override;
  void DrawProgress();
  void ResetIcons(const SpriteRef& sprite);
  void SetIcon(int index, bool active, const SpriteRef& sprite);

  Handle<Object> animTarget;
  float timeCount = 0;
};

}  // namespace game

#pragma once

#include "game/home/buttons/playable_stage_button.h"
#include "game/prelude.h"

namespace game {

/// The button of an unlocked stage, with the crowns or cups won on it and its leaderboard.
class StageButtonUnlockedUI final : public PlayableStageButton {
 public:
  Handle<Object> crownsParentNode, cupParentNode;
  std::vector<Handle<Image>> crownImageArray, cupImageArray;
  /// None unless the template shows the best progress.
  Handle<Text> progressText;
  Handle<Button> rank;
  Handle<Text> stageIDText;

  void OnSpawn() override;
  void InitUI(StageElement& newStage, Object& parent, Vec2 pos, const std::string& panel) override;

  /// Cups take the crowns' place once there is one.
  void UpdateProgressAndCrownUIAndCup(int progress, int crown, int cup);
  void UpdateGotCrownNumUI(int num);
  void UpdateGotCupNumUI(int num);
  void UpdateProgressTextUI(int value);

 private:
  void Play(Stage& stage) override;
  Source SourceOf(const Stage& stage) const override { return {stage.id, panelName}; }
};

}  // namespace game

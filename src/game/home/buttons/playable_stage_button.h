#pragma once

#include "game/home/buttons/stage_button_ui.h"
#include "game/prelude.h"

namespace game {

/// The button of a stage that can be played, and be made a favourite.
class PlayableStageButton : public StageButtonUI {
 public:
  Handle<Button> playButton, collectButton;
  Handle<Image> collectImage;

  void OnSpawn() override;
  void InitUI(StageElement& newStage, Object& parent, Vec2 pos, const std::string& panel) override;

 protected:
  /// The "sid" and the "p" that analytics know a stage by.
  struct Source {
    int stageID;
    std::string page;
  };

  virtual void Play(Stage& stage) = 0;
  virtual Source SourceOf(const Stage& stage) const = 0;

 private:
  void ToggleCollect(Stage& stage);
  void ShowCollect(bool collect);
};

}  // namespace game

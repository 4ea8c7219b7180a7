#pragma once

#include "game/home/buttons/playable_stage_button.h"
#include "game/prelude.h"

namespace game {

/// The button of a stage that the player made from a song of their own.
class StageButtonDIY final : public PlayableStageButton {
 public:
  Handle<Button> delectButton;

  void OnSpawn() override;

 private:
  void Play(Stage& stage) override;
  Source SourceOf(const Stage&) const override;
  /// `useHeart` is the number of hearts taken for this play.
  static void OnClickPlay(const Stage& stage, int useHeart);
};

}  // namespace game

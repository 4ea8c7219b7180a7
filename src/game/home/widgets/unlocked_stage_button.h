#pragma once

#include "game/home/buttons/festival_marks.h"
#include "game/prelude.h"

namespace game {

/// One card of the unlock pop-up.
class UnlockedStageButton final : public Component, public FestivalMarks {
 public:
  int id = 0;
  Handle<Text> stageNameText, authorText;
  Handle<Image> image;

  /// A null cover is fetched.
  void Show(int stageID, const std::string& stageName, const std::string& author,
            SpriteRef musicImage, Festival festival);
  void Hide() { Owner().SetActive(false); }
  void OnClickPlay();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnStageImageLoaded(int stageID);
};

}  // namespace game

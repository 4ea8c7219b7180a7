#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"

namespace game {

/// Covers the load of a song and its stage.
class LoadStagePanel final : public Component {
 public:
  void Show(bool isDiy, int id);
  void Hide() { Owner().SetActive(false); }
  /// Two tips at random, to read during a download.
  void ShowTips();
  /// In percent.
  void UpdateLoadingProgressText(int progress);
  void ShowQuitButton() { quitButton->SetActive(true); }
  /// For the rest of this load.
  void HideQuitButton();
  void OnClickQuitButton();
  void CancelLoad();

  Handle<Text> loadingText;
  Handle<Object> quitButton, tipsLabel;
  std::vector<Handle<Object>> tips;
  /// The song that is on its way.
  Handle<Object> song;
  Handle<Image> cover;
  Handle<Text> songName;
  Handle<kit::NightSky> sky;

 private:
  void Update() override;

  float timeCount4CancelLoadButton = 0;
  bool cancellable_ = true;
  bool diy = false;
  int stageID = 0;
  int cahceProgress = 0;
  std::string cahcetext;
};

}  // namespace game

#pragma once

#include <string>

#include "game/data/stage.h"
#include "game/prelude.h"

namespace game {

/// The result screen's card that recommends a locked stage, with a preview of its song.
class PopButtonADStage final : public Component {
 public:
  /// The stage that is recommended.
  static inline int stageID = 0;

  void Init(int id, const std::string& stageName, const std::string& author, SpriteRef image,
            Stage::UnlockType type);
  void ChangePlayState(bool newState);
  void OnClickUnlock();

  Handle<Text> nameText, authorText;
  Handle<Image> musicImage, loadingImage, playStateImage;
  Handle<Canvas> loadingCanvas;
  Handle<CanvasGroup> canvasGroup;
  Handle<Button> unlockStageByAD;
  Handle<AudioSource> audioSource;
  bool playing = false;
  bool loading = false;
  float loadProgress = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnStageImageLoaded(int id);
  void UpdateClipLoadProgress(int id, float progress);
  void OnLoadClipTaskSuccess(int id);
  void OnLoadClipTaskFailed(int id, const std::string& msg);
  /// False when the song is not in memory.
  bool PlayPreview();
};

}  // namespace game

#pragma once

#include <string>

#include "game/prelude.h"

namespace game {

enum class LoadType;

/// Holds a loaded stage until the first tap. The first stage of each map type comes with a guide.
class StartByWaitPlayerInputPanel final : public Component {
 public:
  /// Opens the videos of the guides that are still to be shown; they are ready when it returns. One
  /// that fails gives way to the tap hint.
  void StartPrepare();
  void InitGuideLine();
  void InitGuideSnake();
  void Show(LoadType loadType);
  void Close() { Owner().SetActive(false); }
  void OnPointerClick();
  void CloseGuide();
  void OnClickQuit();

  Handle<VideoPlayer> lineGuide, snakeGuide;
  Handle<Object> guideRoot, touchGO, fest_text;
  Handle<Image> guideImage;
  Handle<Text> guideCaption;
  /// The names of the guides' videos.
  std::string lineClip = "guide_line";
  std::string snakeClip = "guide_snake";
  float playSpeed = 0.6f;
  LoadType _loadType{};

 private:
  Handle<VideoPlayer> PrepareGuide(const char* name, const std::string& clip) const;
  /// Shows the guide if it is due and there, else the tap hint; says whether it was the guide.
  bool ShowGuide(bool due, Handle<VideoPlayer> guide, const char* caption);
  void ShowTapHint(bool show);

  bool callPrepare = false;
  Handle<Object> nowGuide;
};

}  // namespace game

#pragma once

#include "game/prelude.h"
#include "game/tools/console/console_aids.h"
#include "game/tools/tap_series.h"

namespace game {

/// The developers' console: "pfb_GMController". docs/console.md lists its commands.
class GMController final : public Component, public TapSeries, public LanguageCycle {
 public:
  static inline Handle<GMController> gmcinstance;
  /// Every stage made from now on plays itself.
  static inline bool stageAutoMode = false;

  /// Makes `area` the unseen place where ten quick taps open the console.
  static void AddTouchArea(kit::Node area);

  void OnPointerDown();
  /// Runs "name@argument@argument". The input stays open when the command is rejected.
  void OnGMInputFinish(const std::string& command);
  /// Makes the canvas with the language button and the report line, unless it is there.
  void Init_GM_Language();
  /// Fetches every song, and reports on screen which are missing.
  void StageAllDown();

  Handle<Object> inputGO;
  Handle<Object> errorObject;
  Handle<Object> GM_Canvas;
  Handle<Button> dyybn;
  Handle<Text> stageloadtext;
  /// What the download check found last: how many songs are there, and which are not.
  int loadcount = 0;
  std::vector<std::string> errormusic;

 private:
  void OnCreate() override;
  void OnEnable() override { count = 0; }
  Task progess();
  void CountSongs();

  TaskHandle downloadCheck_;
};

}  // namespace game

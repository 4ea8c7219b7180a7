#pragma once

#include "game/prelude.h"

namespace game {

/// Shows the frame rate, and writes that of every stage to a file in the data folder's "Fps".
class ShowFPS final : public Component {
 public:
  static constexpr float f_UpdateInterval = 0.5f;

  void StartRecord();
  void EndRecord();

  float f_Fps = 0;
  std::string fpsStr;
  bool record = false;

 private:
  void OnStart() override;
  void Update() override;
  void CountFrame();

  double f_LastInterval = 0;
  int i_Frames = 0;
  /// The record so far, a sample to a line.
  std::string sb;
  int recordedFromStep_ = -1;
  float labelWidth_ = 0;
};

}  // namespace game

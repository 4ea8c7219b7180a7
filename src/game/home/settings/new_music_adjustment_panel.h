#pragma once

#include "game/prelude.h"

namespace game {

/// Calibrates the music delay: a loop plays, and the player moves its beat mark onto their tap.
class NewMusicAdjustmentPanel final : public Component {
 public:
  AudioClipRef clip;
  /// When the beat comes in the clip, in seconds.
  float defaultTime = 0;
  Handle<Text> delayText;
  /// The track; the playhead, the mark of the last tap, and the mark of the beat.
  Handle<RectTransform> viewport, line, preLine, content;

  void Setup(std::function<float()> get, std::function<void(float)> set,
             std::function<void()> shown, std::function<void()> closed);
  void Show();
  void Close();
  void AddDelay(float value);
  /// Makes the delay what it takes for the beat to be heard at that time of the clip.
  void UpdateDelay(float nowClipTime);

 private:
  void Update() override;
  void StartMusic();
  void UpdateLine(float clipTime) { PlaceAt(*line, clipTime); }
  void UpdateClickLine(float clipTime);
  void PlaceAt(RectTransform& mark, float clipTime) const;

  std::function<float()> getDelay;
  std::function<void(float)> setDelay;
  std::function<void()> onShow, onClose;
  Handle<AudioSource> audioSource;
  Vec2 viewportSize{0};
  float clipLen = 0;
  float timeCount = 0;
  bool playing = false;
};

/// Cuts a delay down to whole hundredths, forgiving the noise of float sums.
float SnapDelay(float seconds);
/// "+0.05s".
std::string DelayText(float seconds);

}  // namespace game

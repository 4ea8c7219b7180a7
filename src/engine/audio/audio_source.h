#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

class Voice;

/// Plays a clip. Every change takes effect at the sample that `Time::Now()` names. Disabling it or
/// deactivating its object stops it.
class AudioSource final : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  const AudioClipRef& Clip() const { return clip_; }
  /// Another clip stops the sound and rewinds.
  void SetClip(AudioClipRef clip);
  float Volume() const { return volume_; }
  void SetVolume(float volume);
  bool Mute() const { return mute_; }
  void SetMute(bool mute);
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch);
  bool Loop() const { return loop_; }
  void SetLoop(bool loop);

  /// Starts from the position that was set since the last start or stop, else from the beginning.
  void Play() { PlayDelayed(0); }
  void PlayDelayed(float seconds);
  /// Also freezes a start that is still to come.
  void Pause();
  void Resume();
  /// Rewinds, and ends this source's one-shots.
  void Stop();
  /// True while a delayed start is pending; false when paused or past the end.
  bool IsPlaying() const;

  /// Seconds into the clip.
  float Position() const;
  /// Past the end is silence.
  void SetPosition(float seconds);
  /// Where the mixer really is in the clip; none while nothing sounds.
  std::optional<double> MixedPosition() const;

  /// Plays `clip` over whatever else plays, at this source's volume.
  void PlayOneShot(const AudioClipRef& clip, float volume = 1);
  /// Magnitudes of the left channel around the position, Blackman-windowed; the size is the
  /// number of bins, a power of two up to 1024.
  void Spectrum(std::span<float> bins) const;

 private:
  enum class State { Stopped, Playing, Paused };

  void OnDisable() override { Stop(); }
  double Cursor() const;
  void Anchor(double position, double delay);
  void Silence();
  void ApplyGain();

  AudioClipRef clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool mute_ = false;
  bool loop_ = false;
  State state_ = State::Stopped;
  /// The clip is at `position_` at the time `start_`, and moves on at `pitch_` from then.
  double position_ = 0;
  double start_ = 0;
  double pausedDelay_ = 0;
  /// The position was set in this step or while stopped, so a start keeps it.
  std::optional<int> soughtInStep_;
  std::shared_ptr<Voice> voice_;
  std::vector<std::pair<std::weak_ptr<Voice>, float>> oneShots_;
};

}  // namespace engine

#pragma once

#include <memory>
#include <string_view>

#include "engine/base/signal.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {

class VideoDecoder;

/// Plays a silent Theora video into a sprite. Deactivating its object pauses it.
class VideoPlayer final : public Component {
 public:
  bool loop = false;
  float speed = 1;
  /// The last frame was reached, on every round of a loop.
  Signal<> onEnd;

  VideoPlayer();
  ~VideoPlayer() override;

  /// Opens the packaged video of that name and shows its first frame; false if it cannot.
  bool Prepare(std::string_view name);
  bool PrepareFile(const Path& path);
  bool IsPrepared() const { return decoder_ != nullptr; }
  /// The picture, which changes as the video plays. Null until prepared.
  const SpriteRef& Picture() const { return picture_; }

  void Play() { playing_ = IsPrepared(); }
  void Pause() { playing_ = false; }
  /// Pauses and goes back to the first frame.
  void Stop();
  bool IsPlaying() const { return playing_; }
  float Position() const { return seconds_; }

 private:
  void Update() override;
  void Rewind();

  std::unique_ptr<VideoDecoder> decoder_;
  std::shared_ptr<Texture> texture_;
  SpriteRef picture_;
  bool playing_ = false;
  float seconds_ = 0;
  int framesShown_ = 0;
};

}  // namespace engine

#pragma once

#include "game/prelude.h"

#include "game/core/pool/mono_object_pool.h"

namespace game {

/// A pooled audio source that plays one clip and then gives itself back.
class AudioSourcePoolAble final : public MonoObjectPoolAble {
 public:
  Handle<AudioSource> audioScoure;

  void PlayOnce(const AudioClipRef& clip) {
    audioScoure->SetClip(clip);
    if (clip) audioScoure->Play();
  }
  bool isPlaying() const { return audioScoure->IsPlaying(); }

 private:
  void OnCreate() override { audioScoure = Owner().GetOrAdd<AudioSource>(); }
  void Update() override {
    if (!isPlaying()) Recycle();
  }
};

}  // namespace game

#pragma once

#include "game/core/pool/mono_object_pool.h"
#include "game/prelude.h"
#include "game/stage/effects/parked.h"

namespace game {

/// A pooled burst of all the particle systems on and below its object.
class ParkedBurst : public Component {
 public:
  /// Where each kind plays its particles while parked: once when made, and whenever the menu has
  /// loaded.
  enum class ParkedPlay { kWhenMade, kOnMenu, kBoth };

  explicit ParkedBurst(ParkedPlay parkedPlay) : parkedPlay_(parkedPlay) {}
  void Play();

  std::vector<Handle<ParticleSystem>> ps;
  bool play = false;
  /// Where it waits between plays, far behind the camera.
  Vec3 mDefautPosition{0, 0, -10000};

 protected:
  void OnCreate() override;
  void PlayAt(Vec2 position);
  /// True once for each play, when its particles are gone. Looks only every so many frames.
  bool Ended(int everyFrames);

 private:
  ParkedPlay parkedPlay_;
};

/// The burst of a perfect break-line hit.
class NewHitLineEffect final : public ParkedBurst, public Parked<NewHitLineEffect> {
 public:
  NewHitLineEffect() : ParkedBurst(ParkedPlay::kOnMenu) {}
  void PlayEffect(Vec2 position) { PlayAt(position); }

 private:
  void Update() override {
    if (Ended(5)) HandBack();
  }
};

/// A burst in the bar's colour: for other hits, and for perfect ones in endless laps.
class HitLineEffect final : public ParkedBurst, public Parked<HitLineEffect> {
 public:
  HitLineEffect() : ParkedBurst(ParkedPlay::kBoth) {}
  void PlayEffect(Vec2 position, Color color);

 private:
  void OnCreate() override;
  void Update() override {
    if (Ended(5)) HandBack();
  }
};

/// The burst of a crown or a diamond that was taken.
class CrownAndDiamondEatEffect final : public ParkedBurst, public Parked<CrownAndDiamondEatEffect> {
 public:
  CrownAndDiamondEatEffect() : ParkedBurst(ParkedPlay::kWhenMade) {}
  void PlayEffect(Vec2 position) { PlayAt(position); }

 private:
  void Update() override {
    if (Ended(1)) HandBack();
  }
};

/// The burst in which the figure dies. It lasts as long as its first particle system.
class LineStageBoomEffect final : public MonoObjectPoolAble {
 public:
  void PlayEffect(Vec2 position);

  std::vector<Handle<ParticleSystem>> ps;

 private:
  void Update() override;
};

}  // namespace game

#pragma once

#include "game/core/anim/scale_and_color_anim.h"
#include "game/prelude.h"
#include "game/stage/effects/parked.h"
#include "game/stage/effects/pop.h"

namespace game {

/// "Perfect x12" as one text.
class PerfectHint final : public ScaleAndColorAnim {
 public:
  void PlayAnim(Vec2 position, float rotation, int combo);
};

/// A text that pops beside a hit, tilted with it.
class GotScoreHintAnim final : public Component, public Pop, public Parked<GotScoreHintAnim> {
 public:
  void PlayAnim(Vec2 position, float rotation);
  void PlayAnim(Vec2 position, float rotation, const std::string& text);

  Handle<TextMesh> textMesh;

 private:
  void OnCreate() override { ShowOnlyInStages(*this); }
  void Update() override;
};

/// Sprites that fly apart, each towards its own right.
class BurstSpreadBySprireAndRight final : public MonoObjectPoolAble {
 public:
  /// -1 mirrors the flight.
  void Play(float direction);
  bool isPlaying() const { return time < maxTime; }

  float time = 0;
  float maxTime = 0.5f;
  float distance = 1;
  std::vector<Handle<SpriteRenderer>> srArray;
  float rightDir = 1;
  Curve distanceCurve;
  Gradient gradient;
  std::vector<Vec2> startPos;

 private:
  void OnCreate() override;
  void Update() override;
};

/// A star that twinkles for a while where it is put.
class DotStar final : public Component, public Parked<DotStar> {
 public:
  void Play(Vec2 position, Vec3 scale);

  Handle<Animator> animator;
  Handle<ParticleSystem> ps;
  float startTime = 0;
  bool playing = false;
  float playTime = 3;

 private:
  void OnCreate() override { ShowOnlyInStages(*this); }
  void Update() override;
};

/// Pulses the opacity of the image on its object.
class EndlessProgressAnim final : public Component {
 public:
  float speed = 4;
  Handle<Image> image;
  Color color;

 private:
  void OnStart() override;
  void Update() override;
};

}  // namespace game

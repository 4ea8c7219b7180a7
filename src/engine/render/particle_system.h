#pragma once

#include <vector>

#include "engine/anim/curve.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"

namespace engine {

/// A value drawn evenly between two.
struct Between {
  float from, to;

  constexpr Between(float value) : from(value), to(value) {}
  constexpr Between(float from, float to) : from(from), to(to) {}
};

/// Sparks, stars and confetti. Lengths are in the object's space: world units, or pixels below a
/// canvas.
class ParticleSystem final : public Renderer {
 public:
  /// Null draws a plain dot.
  SpriteRef sprite;
  Blend blend = Blend::Normal;
  bool playOnEnable = false;
  bool loop = false;
  /// Starts as if it had been playing for one lifetime.
  bool prewarm = false;
  /// Particles stay where they were born when the object moves.
  bool worldSpace = false;
  float simulationSpeed = 1;

  /// Particles made at once by `Play`.
  int burst = 0;
  /// Particles a second, for `duration` seconds or while looping.
  float rate = 0;
  float duration = 0;
  int maxParticles = 256;

  /// Born anywhere in a box of this size, then moved `radius` along their direction.
  Vec2 area;
  Between radius = 0;
  /// Degrees counter-clockwise from the right.
  Between direction{0, 360};
  Between speed = 0;
  Between lifetime = 1;
  Between size = 0.1f;
  Between angle = 0;
  /// Degrees a second.
  Between spin = 0;
  Vec2 gravity;
  /// How quickly speed is lost, per second.
  float drag = 0;

  Color startColor;
  /// When not empty, each particle is also tinted by one of these.
  std::vector<Color> palette;
  Gradient colorOverLife{{0, kWhite}, {1, kWhite.WithAlpha(0)}};
  Curve sizeOverLife{{0, 1}};

  void Play();
  /// Makes no more particles; those alive play out.
  void Stop() { emitting_ = false; }
  void Clear() { particles_.clear(); }
  /// Making particles, or some are still alive.
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }

  Rect Bounds() const override;
  void Draw(Painter& painter) override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float age, lifetime, size, angle, spin;
    Color color;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Simulate(float seconds);
  void Emit(int count);
  /// From the space that particles move in to the world.
  Affine Space() const;

  std::vector<Particle> particles_;
  bool emitting_ = false;
  float elapsed_ = 0;
  float owed_ = 0;
};

}  // namespace engine

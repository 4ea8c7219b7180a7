/*
 * Emits, moves and draws short-lived particles for one object. Play() resets the clock and lets
 * out the first burst, then Update() drives Simulate(), which ages and moves the particles,
 * removes the expired ones and emits what the rate owes. Positions are kept in the units of
 * Space(), and Draw() and Bounds() must read them through the same space that Emit() wrote them
 * in.
 */
#include "engine/render/particle_system.h"

#include "engine/base/game_time.h"
#include "engine/base/random.h"
#include "engine/input/input.h"

namespace engine {
namespace {

/// Apart from the game's stream, so that decoration never changes a draw that matters.
RandomStream scatter(1);

float Pick(Between range) { return scatter.Range(range.from, range.to); }

}  // namespace

void ParticleSystem::Play() {
  emitting_ = loop || (rate > 0 && duration > 0);
  elapsed_ = owed_ = 0;
  // Room for as many as the rate keeps alive at the longest lifetime, and two to spare: 10 a
  // second for 2 seconds makes 22.
  const int flow = emitting_ ? static_cast<int>(rate * lifetime.to) + 2 : 0;
  particles_.reserve(std::min(burst + flow, maxParticles));
  Emit(burst);
  if (!prewarm) return;
  constexpr int kWarmUpSteps = 30;
  // Runs through one longest lifetime in steps, so that the effect starts out already filled.
  for (int step = 0; step < kWarmUpSteps; ++step) Simulate(lifetime.to / kWarmUpSteps);
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  Stop();
  Clear();
}

void ParticleSystem::Update() {
  if (IsPlaying()) Simulate(Time::Delta() * simulationSpeed);
}

void ParticleSystem::Simulate(float seconds) {
  // Exponential decay slows particles by the same share over a second, however many steps it is
  // cut into.
  const float kept = std::exp(-drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = particle.velocity * kept + gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  // Goes before emitting, so that expired particles make room under `maxParticles`.
  std::erase_if(particles_, [](const Particle& each) { return each.age >= each.lifetime; });
  BoundsChanged();
  if (!emitting_) return;

  elapsed_ += seconds;
  // Carries fractions over: 30 a second at steps of 0.02 owes 0.6, then 1.2, which emits one and
  // keeps 0.2.
  owed_ += rate * seconds;
  Emit(static_cast<int>(owed_));
  owed_ -= std::floor(owed_);
  // Without a positive duration a cycle never ends, so its burst is not repeated.
  if (elapsed_ < duration || duration <= 0) return;
  elapsed_ = 0;
  loop ? Emit(burst) : Stop();
}

void ParticleSystem::Emit(int count) {
  // Particles over the limit are dropped and not made up for later.
  for (; count > 0 && std::ssize(particles_) < maxParticles; --count) {
    const Vec2 heading = Rotated({1, 0}, Pick(direction));
    Vec2 position = area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})} + heading * Pick(radius);
    Vec2 velocity = heading * Pick(speed);
    if (worldSpace) {
      // Kept in the object's units, along the world's axes.
      const Affine toSpace = Space().Inverse() * Owner().ToWorld();
      // Converted once at birth, so the object's later moves do not carry the particle along.
      position = toSpace.Point(position);
      velocity = toSpace.Direction(velocity);
    }
    const int shade = scatter.Range(0, static_cast<int>(palette.size()));
    particles_.push_back({position, velocity, 0, Pick(lifetime), Pick(size), Pick(angle),
                          Pick(spin), palette.empty() ? startColor : startColor * palette[shade]});
  }
  BoundsChanged();
}

Affine ParticleSystem::Space() const {
  const Affine& world = Owner().ToWorld();
  if (!worldSpace) return world;
  return Affine::From({0, 0}, 0, Vec2(1 / (PixelSize() * kPixelsPerUnit)));
}

Rect ParticleSystem::Bounds() const {
  if (particles_.empty()) return {};
  Rect bounds{particles_[0].position, particles_[0].position};
  for (const Particle& particle : particles_) bounds = bounds.Including(particle.position);
  // The positions are centres, so the box is widened by twice the largest starting size.
  bounds = bounds.Grown(2 * size.to);
  return worldSpace ? (Owner().ToWorld().Inverse() * Space()).Bounds(bounds) : bounds;
}

void ParticleSystem::Draw(Painter& painter) {
  if (particles_.empty()) return;
  const Affine space = Space();
  // Width 1 with the sprite's proportions: 40 by 20 gives (1, 0.5).
  const Vec2 shape = sprite ? sprite->Size() / sprite->Size().x : Vec2(1);
  painter.SetBlend(blend);
  for (const Particle& particle : particles_) {
    const float life = particle.age / particle.lifetime;
    const float width = particle.size * sizeOverLife.Evaluate(life);
    const Color color = particle.color * colorOverLife.Evaluate(life);
    painter.SetTransform(space * Affine::From(particle.position, particle.angle));
    if (sprite) {
      painter.DrawSprite(*sprite, Rect::Around({0, 0}, shape * width), color);
    } else {
      painter.FillCircle({0, 0}, width / 2, color);
    }
  }
  // The painter is shared, so the object's transform and normal blending are put back for what is
  // drawn next.
  painter.SetTransform(Owner().ToWorld());
  painter.SetBlend(Blend::Normal);
}

}  // namespace engine

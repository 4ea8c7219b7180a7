#include "game/stage/effects/bursts.h"

#include "game/core/shortcuts.h"

namespace game {

void ParkedBurst::OnCreate() {
  for (ParticleSystem* system : Owner().GetAllInChildren<ParticleSystem>()) ps.push_back(system);
  Owner().SetPosition(mDefautPosition);
  if (parkedPlay_ != ParkedPlay::kOnMenu) Play();
  if (!Facade::Exists()) return;
  // A burst that the menu catches half-played plays out where it is parked, and is handed back.
  Game().onMenuSceneLoaded.Add(*this, [this] {
    Owner().SetPosition(mDefautPosition);
    if (parkedPlay_ != ParkedPlay::kWhenMade) Play();
  });
}

void ParkedBurst::Play() {
  for (const auto& system : ps) system->Play();
}

void ParkedBurst::PlayAt(Vec2 position) {
  Owner().SetPosition(Vec3(position, 0));
  play = true;
  // What a burst made on demand played where it was parked would move here with it.
  for (const auto& system : ps) system->Clear();
  Play();
}

bool ParkedBurst::Ended(int everyFrames) {
  if (!play || Time::FrameCount() % everyFrames != 0) return false;
  play = std::ranges::any_of(ps, [](const auto& system) { return system->IsPlaying(); });
  return !play;
}

void HitLineEffect::OnCreate() {
  ParkedBurst::OnCreate();
  for (const auto& system : ps) system->startColor = kWhite;
}

void HitLineEffect::PlayEffect(Vec2 position, Color color) {
  for (const auto& system : ps) system->startColor = color;
  PlayAt(position);
}

void LineStageBoomEffect::PlayEffect(Vec2 position) {
  Owner().SetPosition(Vec3(position, 0));
  for (const auto& system : ps) system->Play();
}

void LineStageBoomEffect::Update() {
  if (!ps.front()->IsPlaying()) Recycle();
}

}  // namespace game

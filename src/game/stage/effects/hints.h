#pragma once

#include "game/core/pool/mono_object_pool.h"
#include "game/localization/localization_component.h"
#include "game/prelude.h"
#include "game/stage/effects/parked.h"
#include "game/stage/effects/pop.h"

namespace game {

/// "Perfect" and the combo, beside a hit.
class NewPerfectHint final : public LocalizationComponent,
                             public Pop,
                             public Parked<NewPerfectHint> {
 public:
  /// With `dir` 1 the hint reads rightwards from near `position`; with -1 it ends there.
  void PlayAnim(Vec2 position, const std::string& showText, int dir);
  void OnLanguageChange(SystemLanguage language) override;

  /// The word, and the combo.
  Handle<TextMesh> sr;
  Handle<TextMesh> textMesh;

 private:
  void OnCreate() override { ShowOnlyInStages(*this); }
  void Update() override;
  void Pose();
};

/// The miss text.
class GotScoreHit final : public MonoObjectPoolAble {
 public:
  static constexpr Color kColor = kit::kRose;

  Handle<GotScoreHit> Show(Vec2 position, const std::string& str);
  Handle<GotScoreHit> Show(Vec2 position, int score, float rotation);

  Handle<TextMesh> textMesh;
  float lifeTime = 2;
  float startTime = 0;

 private:
  void OnCreate() override { textMesh = Owner().Get<TextMesh>(); }
  void OnEnable() override { startTime = Time::Now(); }
  void Update() override;
};

/// The ripple of a good snake tap.
class SnakeTouchAnim final : public Component, public Pop, public Parked<SnakeTouchAnim> {
 public:
  void PlayAnim(Vec2 position);

  Handle<ShapeRenderer> sr;
  Handle<ParticleSystem> sparks;

 private:
  void OnCreate() override { ShowOnlyInStages(*this); }
  void Update() override;
};

}  // namespace game

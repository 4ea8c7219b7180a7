#pragma once

#include "game/core/pool/audio_source_pool_able.h"
#include "game/core/pool/object_pool.h"
#include "game/prelude.h"

namespace game {

class CrownAndDiamondEatEffect;
class GotScoreHit;
class HitLineEffect;
class LineStageBoomEffect;
class NewHitLineEffect;
class NewPerfectHint;
class SnakeTouchAnim;

/// Keeps the stage's effects and the one-shot sounds, so that nothing is made while a song plays.
/// All but the sounds exist from the frame after its start.
class PoolManager final : public Component {
 public:
  template <class T>
  using Mono = std::shared_ptr<MonoObjectPool<T>>;
  template <class T>
  using Pure = std::shared_ptr<PureObjectPool<Handle<T>>>;

  Mono<AudioSourcePoolAble> audioSourcePool;
  Mono<GotScoreHit> gotScoreHitPool;
  Pure<NewPerfectHint> perfectHintAnimPool;
  Pure<NewHitLineEffect> hitLinePrefectEffectPool;
  Pure<HitLineEffect> hitLinePrefectEffectEndlessPool;
  Pure<HitLineEffect> hitLineEffectPool;
  Pure<SnakeTouchAnim> snakeTouchAnimPool;
  Pure<SnakeTouchAnim> snakeTouchAnimEndlessPool;
  Pure<CrownAndDiamondEatEffect> hitCrownDiamondEatPool;
  Mono<LineStageBoomEffect> lineStageBoomPool;

 private:
  void OnCreate() override;
  void OnStart() override { StartTask(TaskInit()); }
  Task TaskInit();
};

}  // namespace game

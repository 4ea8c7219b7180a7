/*
 * Fills the stage's pools in two steps: the sounds on creation, the effects once TaskInit resumes
 * a frame later. Until then the effect pools are null pointers. The type of the pool member picks
 * the Fill overload, which looks the template up by name.
 */
#include "game/stage/pool_manager.h"

#include "game/stage/effects/bursts.h"
#include "game/stage/effects/hints.h"

namespace game {
namespace {

template <class T>
void Fill(PoolManager::Mono<T>& pool, std::string_view name, Object& root, int count) {
  pool = std::make_shared<MonoObjectPool<T>>(Template::Find(name), root, count);
}

template <class T>
void Fill(std::shared_ptr<PureObjectPool<Handle<T>>>& pool, std::string_view name, Object& root,
          int count) {
  // The factory holds `root` by reference, so `root` must live as long as the pool can still make
  // items.
  pool = std::make_shared<PureObjectPool<Handle<T>>>(
      [source = Template::Find(name), &root](PureObjectPool<Handle<T>>& owner) {
        const Handle<T> item = source.Instantiate(&root).template Get<T>();
        item->pool = owner;
        return item;
      });
  pool->Spawn2Cache(count);
}

}  // namespace

void PoolManager::OnCreate() { Fill(audioSourcePool, "pfb_AudioSourcePoolAble", Owner(), 1); }

Task PoolManager::TaskInit() {
  co_await NextFrame();
  Fill(gotScoreHitPool, "pfb_GotScoreHit", Owner(), 5);
  Fill(perfectHintAnimPool, "pfb_NewPerfectHint", Owner(), 3);
  Fill(hitLinePrefectEffectPool, "pfb_NewHitLinePrefectEffect", Owner(), 5);
  Fill(hitLinePrefectEffectEndlessPool, "pfb_HitLinePrefectEffectEndless", Owner(), 3);
  Fill(hitLineEffectPool, "pfb_HitLineEffect", Owner(), 3);
  Fill(snakeTouchAnimPool, "pfb_SnakeTouchAnim", Owner(), 3);
  Fill(snakeTouchAnimEndlessPool, "pfb_SnakeTouchAnimEndless", Owner(), 3);
  Fill(hitCrownDiamondEatPool, "pfb_EatCrownAndDiamondEffect", Owner(), 3);
  Fill(lineStageBoomPool, "pfb_LineStageBoomEffect", Owner(), 1);
}

}  // namespace game

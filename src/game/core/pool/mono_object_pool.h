#pragma once

#include "game/prelude.h"

#include "game/core/pool/game_object_pool.h"

namespace game {

/// A pooled component that can give itself back.
class MonoObjectPoolAble : public Component {
 public:
  /// Empty unless a `MonoObjectPool` made this.
  std::function<void()> actRecycle;

  void Recycle() {
    if (actRecycle) actRecycle();
  }
};

/// A pool of a template's instances, handed out as their `MonoObjectPoolAble` component `T`.
template <class T>
class MonoObjectPool final : public ObjectPool<Handle<T>> {
  using Base = ObjectPool<Handle<T>>;

 public:
  Signal<Handle<T>> onRecycleAction;

  MonoObjectPool(Template source, Handle<Object> root, int count = 0)
      : Base([this, source = std::move(source)] { return Make(source); }), root(root) {
    if (count > 0) this->Spawn2Cache(count);
  }

  Handle<T> Allocate() override {
    const Handle<T> component = Base::Allocate();
    component->Owner().SetActive(true);
    return component;
  }

  void Recycle(Handle<T> component) override {
    Base::Recycle(component);
    if (!component) return;
    ParkUnder(component->Owner(), root.Get());
    onRecycleAction(component);
  }

  /// Takes every instance back and destroys them all.
  void Release() override {
    this->RecycleAll();
    for (const Handle<T>& component : std::exchange(this->cacheStack, {})) {
      if (component) component->Owner().Destroy();
    }
  }

 private:
  Handle<T> Make(const Template& source) {
    Object& instance = source.Instantiate(root.Get());
    instance.SetActive(false);
    const Handle<T> component = instance.Get<T>();
    component->actRecycle = [pool = Handle<MonoObjectPool>(this), component] {
      if (pool) pool->Recycle(component);
    };
    return component;
  }

  Handle<Object> root;
};

}  // namespace game

#pragma once

#include "game/prelude.h"

#include "game/core/pool/object_pool.h"

namespace game {

/// Plain data that is told when it has been given back.
template <class T>
concept IPoolAble = std::default_initializable<T> && requires(T object) { object.OnRecycled(); };

/// A pool of plain data objects.
template <IPoolAble T>
class SafeObjectPool final : public ObjectPool<std::shared_ptr<T>> {
 public:
  SafeObjectPool() : ObjectPool<std::shared_ptr<T>>([] { return std::make_shared<T>(); }) {}

  void Recycle(std::shared_ptr<T> object) override {
    ObjectPool<std::shared_ptr<T>>::Recycle(object);
    if (object) object->OnRecycled();
  }
};

/// The one shared pool of each kind of plain data.
template <IPoolAble T>
class SafeObjectPoolManager {
 public:
  static SafeObjectPoolManager& instance() {
    static SafeObjectPoolManager manager;
    return manager;
  }
  static std::shared_ptr<T> Allocate() { return instance().pool.Allocate(); }
  static void Recycle(std::shared_ptr<T> target) { instance().pool.Recycle(std::move(target)); }

  SafeObjectPool<T> pool;
};

}  // namespace game

#pragma once

#include "game/prelude.h"

namespace game {

/// Keeps objects for reuse; the last one given back is the next one handed out. `T` is a handle or
/// a pointer. Each object must be recycled exactly once.
template <class T>
class ObjectPool : public Tracked {
 public:
  using Factory = std::function<T()>;

  ObjectPool(const ObjectPool&) = delete;
  virtual ~ObjectPool() = default;

  virtual T Allocate() {
    // A scene change may have destroyed objects under the pool's feet.
    while (!cacheStack.empty() && !cacheStack.back()) cacheStack.pop_back();
    if (cacheStack.empty()) cacheStack.push_back(factory());
    activeList.push_back(std::move(cacheStack.back()));
    cacheStack.pop_back();
    return activeList.back();
  }

  virtual void Recycle(T object) {
    if (auto place = std::ranges::find(activeList, object); place != activeList.end()) {
      activeList.erase(place);
    }
    if (object) cacheStack.push_back(std::move(object));
  }

  void RecycleAll() {
    while (!activeList.empty()) Recycle(activeList.front());
  }

  void Spawn2Cache(int count) {
    if (count <= 0) engine::Log::Warning("[ERROR]Spawn2Cache失败");
    for (int i = 0; i < count; ++i) cacheStack.push_back(factory());
  }

  virtual void Release() { cacheStack.clear(); }

  /// Both count the objects that are free.
  int RecycleCount() const { return static_cast<int>(cacheStack.size()); }
  int Count() const { return RecycleCount(); }
  std::vector<T> GetActiveObjects() const { return activeList; }
  void Log() const { engine::Log::Info("{} CacheCount:{}", typeid(*this).name(), Count()); }

 protected:
  explicit ObjectPool(Factory factory) : factory(std::move(factory)) {}

  Factory factory;
  std::vector<T> cacheStack;
  std::vector<T> activeList;
};

/// A pool of whatever a function makes.
template <class T>
class PureObjectPool final : public ObjectPool<T> {
 public:
  using RecycleAction = std::function<void(PureObjectPool&, T)>;

  explicit PureObjectPool(std::function<T(PureObjectPool&)> factoryMethod,
                          RecycleAction recycleAction = {})
      : ObjectPool<T>([this, factoryMethod] { return factoryMethod(*this); }),
        recycleAction(std::move(recycleAction)) {}

  void Recycle(T object) override {
    ObjectPool<T>::Recycle(object);
    if (object && recycleAction) recycleAction(*this, object);
  }

 private:
  RecycleAction recycleAction;
};

}  // namespace game

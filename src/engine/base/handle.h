#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace engine {

/// Tells whether one particular `Tracked` still exists. Main thread only.
class Lifetime {
 public:
  Lifetime() = default;
  bool Alive() const { return generation_ != 0 && generations_[slot_] == generation_; }
  bool operator==(const Lifetime&) const = default;

 private:
  friend class Tracked;
  Lifetime(uint32_t slot, uint32_t generation) : slot_(slot), generation_(generation) {}

  static inline uint32_t* generations_ = nullptr;
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

/// The base of whatever can be held by a `Handle` or can own a subscription.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) { return *this; }
  ~Tracked() { EndLifetime(); }

  Lifetime Life() const { return life_; }

 protected:
  /// Makes every handle read as none ahead of the destructor.
  void EndLifetime();

 private:
  Lifetime life_;
};

[[noreturn]] void ThrowEmptyHandle(const std::type_info& handle);

/// A reference that reads as none once its target is destroyed. Using an empty one throws; the
/// engine logs that and goes on with the next hook.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T& target) : target_(&target), life_(target.Life()) {}
  Handle(T* target) : target_(target), life_(target ? target->Life() : Lifetime()) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Handle(const Handle<U>& other) : Handle(other.Get()) {}

  T* Get() const { return life_.Alive() ? target_ : nullptr; }
  explicit operator bool() const { return life_.Alive(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!life_.Alive()) ThrowEmptyHandle(typeid(Handle));
    return target_;
  }

  bool operator==(const Handle& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  bool operator==(std::nullptr_t) const { return !life_.Alive(); }

 private:
  T* target_ = nullptr;
  Lifetime life_;
};

}  // namespace engine

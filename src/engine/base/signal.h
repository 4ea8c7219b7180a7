#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/base/handle.h"

namespace engine {

/// A list of listeners, called first added first. A listener ends with its owner. Listeners may
/// add, remove or destroy anything, the signal included; those added meanwhile wait for the next
/// call.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  void Add(const Tracked& owner, Listener listener) {
    Edit().push_back(std::make_shared<Entry>(owner.Life(), std::move(listener)));
  }

  template <class T, class Owner, class R, class... Params>
  void Add(T& owner, R (Owner::*method)(Params...)) {
    Add(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
  }

  /// Removes every listener of `owner`.
  void Remove(const Tracked& owner) {
    if (!entries_) return;
    for (const auto& entry : *entries_) {
      if (entry->owner == owner.Life()) entry->owner = {};
    }
  }

  void Clear() { entries_.reset(); }

  int Count() const {
    int count = 0;
    if (entries_) {
      for (const auto& entry : *entries_) count += entry->owner.Alive();
    }
    return count;
  }

  void operator()(Args... args) const {
    const auto entries = entries_;
    if (!entries) return;
    for (const auto& entry : *entries) {
      if (entry->owner.Alive()) entry->listener(args...);
    }
  }

 private:
  struct Entry {
    Lifetime owner;
    Listener listener;
  };
  using Entries = std::vector<std::shared_ptr<Entry>>;

  /// The list, copied first if a call is walking it.
  Entries& Edit() {
    if (entries_.use_count() != 1) {
      entries_ = entries_ ? std::make_shared<Entries>(*entries_) : std::make_shared<Entries>();
    }
    std::erase_if(*entries_, [](const auto& entry) { return !entry->owner.Alive(); });
    return *entries_;
  }

  std::shared_ptr<Entries> entries_;
};

}  // namespace engine

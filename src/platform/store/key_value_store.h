#pragma once

#include <optional>
#include <string>
#include <variant>

namespace platform {

/// Whole numbers, floats and texts by key, kept from one run to the next.
class KeyValueStore {
 public:
  using Value = std::variant<int, float, std::string>;

  virtual ~KeyValueStore() = default;

  virtual std::optional<Value> Find(const std::string& key) const = 0;
  virtual void Set(const std::string& key, Value value) = 0;
  virtual void DeleteAll() = 0;

  /// The store was damaged, and this run started from the last good copy, or else from nothing.
  virtual bool Recovered() const = 0;
  /// The latest writes could not be made to last. They are kept, and tried again.
  virtual bool Failing() const = 0;

  /// A value of another type counts as missing.
  template <class T>
  T Get(const std::string& key, T fallback) const {
    const std::optional<Value> value = Find(key);
    return value && std::holds_alternative<T>(*value) ? std::get<T>(*value) : fallback;
  }
  int GetInt(const std::string& key, int fallback = 0) const { return Get(key, fallback); }
  void SetInt(const std::string& key, int value) { Set(key, value); }
};

}  // namespace platform

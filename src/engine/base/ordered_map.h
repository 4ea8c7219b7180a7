/*
 * Combines a linked list, which holds the entries in order, with a hash index from each key to its
 * list position. Both must hold the same keys. List iterators stay valid while other entries come
 * and go, so the index needs no updating and a pointer from Find lasts as long as its entry.
 */
#pragma once

#include <list>
#include <unordered_map>
#include <utility>

namespace engine {

/// A map that is walked in the order in which its keys were added.
template <class Key, class Value>
class OrderedMap {
 public:
  using Entry = std::pair<const Key, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) {
    // A repeated key keeps its first place but takes the last value: {a,1}, {b,2}, {a,3} walks as
    // a=3, b=2.
    for (const auto& [key, value] : entries) (*this)[key] = value;
  }
  OrderedMap(const OrderedMap& other) {
    // Copied iterators would point into the other map's list, so the index is built anew.
    for (const auto& [key, value] : other) (*this)[key] = value;
  }
  OrderedMap(OrderedMap&&) = default;
  OrderedMap& operator=(OrderedMap other) {
    entries_.swap(other.entries_);
    index_.swap(other.index_);
    return *this;
  }

  Value& operator[](const Key& key) {
    const auto [place, added] = index_.try_emplace(key);
    if (added) place->second = entries_.emplace(entries_.end(), key, Value());
    return place->second->second;
  }

  Value* Find(const Key& key) {
    const auto place = index_.find(key);
    return place == index_.end() ? nullptr : &place->second->second;
  }
  const Value* Find(const Key& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
  bool contains(const Key& key) const { return index_.contains(key); }

  void erase(const Key& key) {
    // The index node goes first and hands over the list position, so key is not read after its
    // entry is gone, even when it refers to that entry's own key.
    if (auto node = index_.extract(key)) entries_.erase(node.mapped());
  }
  void clear() { *this = {}; }

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::list<Entry> entries_;
  std::unordered_map<Key, typename std::list<Entry>::iterator> index_;
};

}  // namespace engine

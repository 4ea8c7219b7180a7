#include "engine/base/handle.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

struct Slots {
  std::vector<uint32_t> generations;
  std::vector<uint32_t> free;
};

// Never destroyed: objects with static storage end their lifetimes in no set order.
Slots& AllSlots() {
  [[clang::no_destroy]] static Slots slots;
  return slots;
}

}  // namespace

Tracked::Tracked() {
  Slots& slots = AllSlots();
  if (slots.free.empty()) {
    slots.free.push_back(static_cast<uint32_t>(slots.generations.size()));
    slots.generations.push_back(1);
    Lifetime::generations_ = slots.generations.data();
  }
  life_ = {slots.free.back(), slots.generations[slots.free.back()]};
  slots.free.pop_back();
}

void Tracked::EndLifetime() {
  if (!life_.Alive()) return;
  Slots& slots = AllSlots();
  // A slot whose generation wraps round to 0 is retired.
  if (++slots.generations[life_.slot_] != 0) slots.free.push_back(life_.slot_);
}

void ThrowEmptyHandle(const std::type_info& handle) {
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(handle.name(), nullptr, nullptr, nullptr), &std::free);
  throw std::logic_error(fmt::format("Used an empty {}", name ? name.get() : handle.name()));
}

}  // namespace engine

/*
 * Keeps one table of factories keyed by type and name, and builds an asset the first time it is
 * looked up. Registration and lookup use that table without a lock, so they must not overlap on
 * different threads.
 */
#include "engine/assets/assets.h"

#include <map>
#include <typeindex>

namespace engine {
namespace {

struct Entry {
  std::function<std::shared_ptr<void>()> make;
  std::shared_ptr<void> made;
};

auto& Entries() {
  // Built on first use, so registrations from namespace-scope objects in other source files find
  // it ready whatever their initialization order.
  static std::map<std::pair<std::type_index, std::string>, Entry> entries;
  return entries;
}

Path FindFolder() {
  const Path installed = ProgramFolder().parent_path() / "share/orvanta/data";
  const Path beside = ProgramFolder() / "data";
  std::error_code ignored;
  // When neither folder exists, the path beside the program is still given.
  return is_directory(installed, ignored) && !is_directory(beside, ignored) ? installed : beside;
}

}  // namespace

const Path& Assets::Folder() {
  static const Path folder = FindFolder();
  return folder;
}

void Assets::Register(const std::type_info& type, std::string name,
                      std::function<std::shared_ptr<void>()> make) {
  Entries()[{type, std::move(name)}] = {std::move(make), nullptr};
}

std::shared_ptr<void> Assets::Find(const std::type_info& type, std::string_view name) {
  const auto place = Entries().find({type, std::string(name)});
  if (place == Entries().end()) return nullptr;
  Entry& entry = place->second;
  if (!entry.made) entry.made = entry.make();
  return entry.made;
}

}  // namespace engine

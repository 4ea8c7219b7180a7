/*
 * Answers reads from a map in memory and gathers changes in a second map until Commit writes them
 * as one transaction. Load fills the first map from the profile, or through ReplaceWithCopy from
 * the spare copy, or leaves it empty. A change reaches the profile only through Commit; Checkpoint
 * calls it, then writes the whole first map to the copy.
 */
#include "platform/store/sqlite_store.h"

#include "engine/base/log.h"

namespace platform {

using namespace engine;

namespace {

/// Moves a store and its journal to a name that nothing has yet.
Result<> SetAside(const Path& path) {
  Path aside;
  // With ".damaged-1" taken, the second round settles on ".damaged-2".
  for (int number = 1; aside.empty() || FileExists(aside); ++number) {
    aside = Path(path) += fmt::format(".damaged-{}", number);
  }
  // The journal goes first: left behind, it would be replayed into the store's replacement.
  for (const char* suffix : {"-wal", ""}) {
    const Path from = Path(path) += suffix;
    std::error_code error;
    if (FileExists(from)) rename(from, Path(aside) += suffix, error);
    if (error) return Failure{error.message()};
  }
  return {};
}

}  // namespace

Result<std::shared_ptr<SqliteStore>> SqliteStore::Open(const Path& folder) {
  auto store = std::make_shared<SqliteStore>();
  store->folder_ = folder;
  if (const Result<> loaded = store->Load(); !loaded) {
    return Failure{
        fmt::format("cannot open the profile in {}: {}", folder.string(), loaded.Reason())};
  }
  store->Checkpoint();
  return store;
}

Result<> SqliteStore::Load() {
  const Path path = folder_ / kFileName;
  if (FileExists(path)) {
    Result<StoreFile::Values> values = file_.Open(path);
    if (values) {
      values_ = std::move(*values);
      return {};
    }
    // A file that is locked or cannot be read may still be sound, so only damage lets it be
    // replaced.
    if (!file_.Damaged()) return Failure{values.Reason()};
    Log::Warning("The profile is damaged ({}), and is set aside", values.Reason());
    // Closes the damaged database before its file is renamed.
    file_ = {};
    recovered_ = true;
  }
  // A first run comes here too: with neither file present, an empty profile is made and recovered_
  // stays false.
  if (Result<> replaced = ReplaceWithCopy(); !replaced) return replaced;
  const Result<StoreFile::Values> values = file_.Open(path);
  return values ? Result<>() : Failure{values.Reason()};
}

Result<> SqliteStore::ReplaceWithCopy() {
  const Path copyPath = folder_ / kCopyName;
  if (FileExists(copyPath)) {
    recovered_ = true;
    StoreFile copy;
    Result<StoreFile::Values> values = copy.Open(copyPath);
    if (values) {
      Log::Warning("Starting from the last good copy of the profile");
      values_ = std::move(*values);
    } else if (!copy.Damaged()) {
      // Going on would start the game from nothing while a good copy may still be there.
      return Failure{values.Reason()};
    } else if (Result<> moved = SetAside(copyPath); !moved) {
      return moved;
    }
  }
  if (Result<> moved = SetAside(folder_ / kFileName); !moved) return moved;
  return StoreFile::Create(folder_ / kFileName, values_);
}

std::optional<KeyValueStore::Value> SqliteStore::Find(const std::string& key) const {
  const auto place = values_.find(key);
  if (place == values_.end()) return std::nullopt;
  return place->second;
}

void SqliteStore::Set(const std::string& key, Value value) {
  // The type counts too: an int 1 set over a float 1 is a change.
  if (Find(key) == value) return;
  values_[key] = value;
  pending_[key] = std::move(value);
}

void SqliteStore::DeleteAll() {
  values_.clear();
  // Changes made before the wipe go with it; later ones are inserted after the delete, in the same
  // transaction.
  pending_.clear();
  wiped_ = true;
}

void SqliteStore::Commit() {
  if (pending_.empty() && !wiped_) return;
  const Result<> written = file_.Write(pending_, wiped_);
  if (written) {
    pending_.clear();
    wiped_ = false;
  } else if (!failing_) {
    // Logged once for a run of failures; pending_ is kept, so the next Commit tries it all again.
    Log::Error("The profile cannot be saved: {}", written.Reason());
  }
  failing_ = !written;
}

void SqliteStore::Checkpoint() {
  Commit();
  // Taken from memory, so it holds even what a failed Commit left pending.
  if (const Result<> copied = StoreFile::Create(folder_ / kCopyName, values_); !copied) {
    Log::Warning("The profile's spare copy cannot be renewed: {}", copied.Reason());
  }
}

}  // namespace platform

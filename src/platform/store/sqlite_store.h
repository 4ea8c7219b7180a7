#pragma once

#include <memory>

#include "engine/base/files.h"
#include "platform/store/key_value_store.h"
#include "platform/store/store_file.h"

namespace platform {

/// The store on disk. It answers from memory, and all that was set between two commits reaches the
/// disk together or not at all. Beside it lies a copy from its last good opening or closing.
class SqliteStore final : public KeyValueStore {
 public:
  static constexpr const char* kFileName = "profile.db";
  static constexpr const char* kCopyName = "profile.good.db";

  /// A damaged store is set aside, and the copy takes its place.
  static engine::Result<std::shared_ptr<SqliteStore>> Open(const engine::Path& folder);

  std::optional<Value> Find(const std::string& key) const override;
  void Set(const std::string& key, Value value) override;
  void DeleteAll() override;
  bool Recovered() const override { return recovered_; }
  bool Failing() const override { return failing_; }

  void Commit();
  /// Commits, and renews the copy.
  void Checkpoint();

 private:
  engine::Result<> Load();
  engine::Result<> ReplaceWithCopy();

  engine::Path folder_;
  StoreFile file_;
  StoreFile::Values values_;
  StoreFile::Values pending_;
  bool wiped_ = false;
  bool recovered_ = false;
  bool failing_ = false;
};

}  // namespace platform

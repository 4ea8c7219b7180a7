#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/base/files.h"
#include "platform/store/key_value_store.h"

struct sqlite3;

namespace platform {

/// One SQLite file of keys and values.
class StoreFile {
 public:
  using Values = std::map<std::string, KeyValueStore::Value>;

  /// Writes a whole new file, which appears complete or not at all.
  static engine::Result<> Create(const engine::Path& path, const Values& values);

  /// Opens a file that exists, checks it and reads all of it.
  engine::Result<Values> Open(const engine::Path& path);
  /// Whether the last failure was the fault of the file's contents, and not of the disk.
  bool Damaged() const;

  /// One transaction. With `replaceAll` the other keys are deleted.
  engine::Result<> Write(const Values& values, bool replaceAll);

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
  };

  bool Connect(const engine::Path& path, int flags);
  bool Check(int status);
  bool Run(const char* sql);
  bool Verify();
  bool Insert(const Values& values);

  std::unique_ptr<sqlite3, Closer> database_;
  int status_ = 0;
  engine::Failure failure_;
};

}  // namespace platform

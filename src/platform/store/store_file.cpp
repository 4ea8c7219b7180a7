/*
 * Reads and writes a table of keys and values through SQLite. Create builds a new file under a
 * temporary name and renames it into place, while Open checks an existing one, reads it whole and
 * leaves the connection ready for Write. Results pass through Check, which keeps the latest
 * failure for the callers to return and for Damaged to judge.
 */
#include "platform/store/store_file.h"

#include <sqlite3.h>

namespace platform {

using namespace engine;

namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// Null on failure.
Statement Prepare(sqlite3* database, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
  return {statement, &sqlite3_finalize};
}

std::string ColumnText(sqlite3_stmt* row, int column) {
  // The text is fetched before its length, since fetching may convert the value and change its
  // size.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

KeyValueStore::Value ColumnValue(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    // The value column is declared without a type, so SQLite keeps what was bound: 2.0f returns as
    // a float, not as an integer.
    case SQLITE_INTEGER: return sqlite3_column_int(row, column);
    case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
    default: return ColumnText(row, column);
  }
}

void Bind(sqlite3_stmt* row, int index, int value) { sqlite3_bind_int(row, index, value); }
void Bind(sqlite3_stmt* row, int index, float value) { sqlite3_bind_double(row, index, value); }
void Bind(sqlite3_stmt* row, int index, const std::string& value) {
  // SQLite keeps the pointer and makes no copy, so the text must outlive the step; in Insert the
  // map holds it.
  sqlite3_bind_text64(row, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

void StoreFile::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

Result<> StoreFile::Create(const Path& path, const Values& values) {
  const Path temporary = Path(path) += ".tmp";
  // What an interrupted run left here would make CREATE TABLE fail.
  DeleteFile(temporary);
  StoreFile file;
  // No journal is needed, since a failure costs only the temporary file.
  const bool written = file.Connect(temporary, SQLITE_OPEN_CREATE) &&
                       file.Run(
                           "PRAGMA journal_mode = OFF; BEGIN;"
                           "CREATE TABLE store (key TEXT PRIMARY KEY, value)") &&
                       file.Insert(values) && file.Run("COMMIT");
  file.database_.reset();

  std::error_code error;
  if (written) rename(temporary, path, error);
  if (written && !error) return {};
  DeleteFile(temporary);
  return written ? Failure{error.message()} : file.failure_;
}

Result<StoreFile::Values> StoreFile::Open(const Path& path) {
  // Exclusive locking does without the shared-memory file, which a full disk turns into a crash.
  if (!Connect(path, 0) || !Run("PRAGMA locking_mode = EXCLUSIVE") || !Verify()) return failure_;

  const Statement rows = Prepare(database_.get(), "SELECT key, value FROM store");
  Values values;
  // Two rows give ROW, ROW, DONE, and DONE passes Check; an error midway ends the loop too, and
  // the rows read so far are dropped.
  int status = rows ? SQLITE_ROW : sqlite3_errcode(database_.get());
  while (rows && (status = sqlite3_step(rows.get())) == SQLITE_ROW) {
    values[ColumnText(rows.get(), 0)] = ColumnValue(rows.get(), 1);
  }
  if (!Check(status) || !Run("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL")) {
    return failure_;
  }
  return values;
}

// Success does not clear status_, so the answer has meaning only after a failure.
bool StoreFile::Damaged() const {
  // The plain error is that of a file without our table, such as an emptied one.
  return status_ == SQLITE_CORRUPT || status_ == SQLITE_NOTADB || status_ == SQLITE_ERROR;
}

Result<> StoreFile::Write(const Values& values, bool replaceAll) {
  if (Run("BEGIN") && (!replaceAll || Run("DELETE FROM store")) && Insert(values) &&
      Run("COMMIT")) {
    return {};
  }
  // Not through Run: a rollback that fails, as after a failed BEGIN, would replace the reason for
  // the first failure.
  sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  return failure_;
}

bool StoreFile::Connect(const Path& path, int flags) {
  sqlite3* database = nullptr;
  const int status =
      sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE | flags, nullptr);
  // SQLite can hand over a handle even when opening fails, and it has to be closed all the same.
  database_.reset(database);
  return Check(status);
}

bool StoreFile::Check(int status) {
  if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return true;
  status_ = status;
  failure_ = {sqlite3_errstr(status)};
  return false;
}

bool StoreFile::Run(const char* sql) {
  return Check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

bool StoreFile::Verify() {
  const Statement verdict = Prepare(database_.get(), "PRAGMA integrity_check(1)");
  if (!Check(verdict ? sqlite3_step(verdict.get()) : sqlite3_errcode(database_.get()))) {
    return false;
  }
  // A sound file yields the single row "ok"; other text becomes SQLITE_CORRUPT, which Damaged
  // recognizes.
  return Check(ColumnText(verdict.get(), 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT);
}

bool StoreFile::Insert(const Values& values) {
  const Statement row = Prepare(
      database_.get(),
      "INSERT INTO store VALUES (?, ?) ON CONFLICT (key) DO UPDATE SET value = excluded.value");
  if (!row) return Check(sqlite3_errcode(database_.get()));
  for (const auto& [key, value] : values) {
    Bind(row.get(), 1, key);
    std::visit([&](const auto& held) { Bind(row.get(), 2, held); }, value);
    if (!Check(sqlite3_step(row.get()))) return false;
    // A statement that has run takes no new values until it is reset.
    sqlite3_reset(row.get());
  }
  return true;
}

}  // namespace platform

#include "foundation/storage/sql_database.h"

#include <sqlite3.h>

#include "foundation/storage/sqlite_library.h"
#include "platform/encoding.h"

SqlDatabase::SqlDatabase(std::wstring_view path, EMode mode, std::chrono::milliseconds patience) {
  // Without the library no file can be opened, and the connection fails as one to a file that cannot be opened.
  if (!SqliteLibrary().Open()) {
    error_ = SQLITE_CANTOPEN;
    errorText_ = FromUtf8(SqliteLibrary().Failure());
    return;
  }
  const int flags = mode == EMode::Read        ? SQLITE_OPEN_READONLY
                    : mode == EMode::ReadWrite ? SQLITE_OPEN_READWRITE
                                               : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  if (Check(sqlite3_open_v2(ToUtf8(path).c_str(), &handle_, flags, nullptr))) {
    sqlite3_busy_timeout(handle_, static_cast<int>(patience.count()));
  } else {
    sqlite3_close(handle_);
    handle_ = nullptr;
  }
}

SqlDatabase::~SqlDatabase() {
  if (handle_) sqlite3_close_v2(handle_);
}

SqlStatement SqlDatabase::Prepare(std::string_view sql) {
  sqlite3_stmt* statement = nullptr;
  if (handle_) Check(sqlite3_prepare_v2(handle_, sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
  return {*this, statement};
}

bool SqlDatabase::HasTable(std::wstring_view name) {
  return Prepare("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?").Bind(name).Next();
}

bool SqlDatabase::IsBusy() const { return error_ == SQLITE_BUSY || error_ == SQLITE_LOCKED; }

bool SqlDatabase::IsCorrupt() const { return error_ == SQLITE_CORRUPT || error_ == SQLITE_NOTADB; }

bool SqlDatabase::MayPass() const {
  switch (error_ & 0xFF) {  // Extended codes keep the primary one in their low byte.
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_NOMEM:
    case SQLITE_PROTOCOL:
      return true;
    default:
      return false;
  }
}

void SqlDatabase::ClearError() {
  error_ = SQLITE_OK;
  errorText_.clear();
}

bool SqlDatabase::Check(int result) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return true;
  if (!HasError()) {
    error_ = result;
    errorText_ = FromUtf8(sqlite3_errmsg(handle_));
  }
  return false;
}

SqlStatement::SqlStatement(SqlDatabase& database, sqlite3_stmt* statement)
    : database_(&database), statement_(statement, sqlite3_finalize), failed_(statement == nullptr) {}

void SqlStatement::Reset() {
  if (statement_) sqlite3_reset(statement_.get());
  failed_ = statement_ == nullptr;
}

void SqlStatement::BindInteger(int index, std::int64_t value) {
  if (statement_) Check(sqlite3_bind_int64(statement_.get(), index, value));
}

void SqlStatement::BindAt(int index, double value) {
  if (statement_) Check(sqlite3_bind_double(statement_.get(), index, value));
}

void SqlStatement::BindAt(int index, std::wstring_view value) {
  if (!statement_) return;
  const std::string text = ToUtf8(value);
  Check(sqlite3_bind_text(statement_.get(), index, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
}

bool SqlStatement::Next() {
  if (failed_) return false;
  const int result = sqlite3_step(statement_.get());
  Check(result);
  return result == SQLITE_ROW;
}

bool SqlStatement::Run() {
  while (Next()) continue;
  return !failed_;
}

// A statement that could not be prepared has no row; its columns read as the library reads those of none.
std::int64_t SqlStatement::Integer(int column) const {
  return statement_ ? sqlite3_column_int64(statement_.get(), column) : 0;
}

double SqlStatement::Double(int column) const {
  return statement_ ? sqlite3_column_double(statement_.get(), column) : 0;
}

std::wstring SqlStatement::Text(int column) const {
  if (!statement_) return {};
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
  return text ? FromUtf8(text) : std::wstring();
}

void SqlStatement::Check(int result) {
  if (!database_->Check(result)) failed_ = true;
}

SqlTransaction::SqlTransaction(SqlDatabase& database)
    : database_(database), active_(database.Run("BEGIN IMMEDIATE TRANSACTION")) {}

SqlTransaction::~SqlTransaction() {
  if (active_) static_cast<void>(database_.Run("ROLLBACK"));
}

bool SqlTransaction::Commit() {
  if (!active_ || !database_.Run("COMMIT")) return false;
  active_ = false;
  return true;
}

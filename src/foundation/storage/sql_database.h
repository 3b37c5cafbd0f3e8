#pragma once

#include <chrono>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;
class SqlStatement;

/// A connection to an SQLite database. Values reach a statement only as bound parameters ("?"), never as SQL text.
///
///     SqlStatement row = database.Prepare("SELECT Value FROM Attributes WHERE FileName = ?");
///     for (row.Bind(name); row.Next();) Use(row.Text(0));
class SqlDatabase {
 public:
  enum class EMode { Read, ReadWrite, Create };

  /// Opens the file; see `IsOpen`. Without the database library it fails as for a file that cannot be opened, with the
  /// loader's reason for its error text. A statement waits up to `patience` for another process's lock, then fails.
  SqlDatabase(std::wstring_view path, EMode mode, std::chrono::milliseconds patience = std::chrono::milliseconds(50));
  SqlDatabase(const SqlDatabase&) = delete;
  SqlDatabase& operator=(const SqlDatabase&) = delete;
  ~SqlDatabase();

  bool IsOpen() const { return handle_ != nullptr; }
  /// The statement must not outlive the connection. One that could not be prepared fails when it is run.
  SqlStatement Prepare(std::string_view sql);
  /// Prepares, binds and runs one statement, ignoring its rows.
  template <class... Values>
  [[nodiscard]] bool Run(std::string_view sql, const Values&... values);
  bool HasTable(std::wstring_view name);

  /// Whether anything has failed on this connection, since `ClearError`. The first failure is kept.
  bool HasError() const { return error_ != 0; }
  const std::wstring& GetErrorText() const { return errorText_; }
  /// The failure was another process's lock.
  bool IsBusy() const;
  /// The failure was that the file is damaged, or no database at all.
  bool IsCorrupt() const;
  /// The failure was the disk's, the file's rights or another process's lock, which may pass: the same statement may
  /// succeed later.
  bool MayPass() const;
  void ClearError();

 private:
  friend class SqlStatement;
  bool Check(int result);

  sqlite3* handle_ = nullptr;
  int error_ = 0;
  std::wstring errorText_;
};

/// A prepared statement, which may be bound and run many times.
class SqlStatement {
 public:
  /// Starts over with these values for the parameters, in order: integers, doubles and wide texts.
  template <class... Values>
  SqlStatement& Bind(const Values&... values) {
    Reset();
    [[maybe_unused]] int index = 0;
    (BindAt(++index, values), ...);
    return *this;
  }
  /// For a statement whose number of parameters varies. They count from 1.
  void BindAt(int index, std::integral auto value) { BindInteger(index, static_cast<std::int64_t>(value)); }
  void BindAt(int index, double value);
  void BindAt(int index, std::wstring_view value);

  /// Steps to the next row. False at the end and on failure, which `Failed` tells apart.
  bool Next();
  /// Steps to the end.
  [[nodiscard]] bool Run();
  bool Failed() const { return failed_; }

  /// The columns of the current row count from 0.
  std::int64_t Integer(int column) const;
  double Double(int column) const;
  std::wstring Text(int column) const;

 private:
  friend class SqlDatabase;
  SqlStatement(SqlDatabase& database, sqlite3_stmt* statement);
  void Reset();
  void BindInteger(int index, std::int64_t value);
  void Check(int result);

  SqlDatabase* database_;
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
  bool failed_;
};

/// Takes the write lock at once, and rolls back unless it is committed.
class SqlTransaction {
 public:
  explicit SqlTransaction(SqlDatabase& database);
  SqlTransaction(const SqlTransaction&) = delete;
  SqlTransaction& operator=(const SqlTransaction&) = delete;
  ~SqlTransaction();

  bool IsActive() const { return active_; }
  [[nodiscard]] bool Commit();

 private:
  SqlDatabase& database_;
  bool active_;
};

template <class... Values>
bool SqlDatabase::Run(std::string_view sql, const Values&... values) {
  return Prepare(sql).Bind(values...).Run();
}

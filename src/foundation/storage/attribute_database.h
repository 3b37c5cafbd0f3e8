#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "foundation/storage/file_attributes.h"

class SqlDatabase;

/// What a folder's cache knows of one file.
struct CFAttrDirEntry {
  CStr name;
  std::int64_t time = 0;  ///< When the file was last written before its attributes were taken.
  CFAttrGroup attributes;
};

/// The database file of one folder's attribute cache. It is open only during an operation, which waits no more than a
/// moment for another process's lock. A damaged database is deleted and begun anew; other failures go to the log.
class AttributeDatabase {
 public:
  /// `folder` ends with a separator.
  explicit AttributeDatabase(const std::wstring& folder) : folder_(folder) {}

  /// Whether a file of this name belongs to the cache itself.
  static bool IsOwnFile(std::wstring_view name);

  /// Begins reading the databases of these folders, each given as `Read` will be, one after another on a thread of
  /// their own: a start reads a few folders' caches before it can go on, and each read waits mostly for the system.
  /// Only a database that can be read as it stands is read ahead; a `Read` takes what was read only while the file is
  /// still as it was then, and otherwise reads it itself. The answer is ready once all have been read.
  static std::shared_future<void> ReadAhead(const std::vector<std::wstring>& folders);

  /// Every entry that can be read now. Also learns the sequence number.
  std::vector<CFAttrDirEntry> Read();
  /// Stores all the entries or none. An entry without attributes removes the file from the database.
  [[nodiscard]] bool Write(const std::vector<CFAttrDirEntry>& entries);

  std::int32_t GetSequenceNumber() const { return sequenceNumber_; }
  /// False when the number is kept in memory only.
  bool SetSequenceNumber(std::int32_t number);

 private:
  bool Use(const std::function<bool(SqlDatabase&)>& operation);
  bool EnsureTables(SqlDatabase& database);
  void AdoptLegacyCache();
  void SecureNewDatabase();
  void Report(const SqlDatabase& database);
  std::wstring GetPath() const;

  std::wstring folder_;
  std::int32_t sequenceNumber_ = 0;
  bool sequenceNumberUnsaved_ = false;
  bool failing_ = false;  // The present trouble has been reported.
};

#include "foundation/storage/attribute_database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "foundation/byte_stream.h"
#include "foundation/msg_box.h"
#include "foundation/option_flags.h"
#include "foundation/storage/sql_database.h"
#include "foundation/storage/sqlite_library.h"
#include "foundation/storage/storage_hooks.h"
#include "platform/encoding.h"
#include "platform/file_system.h"
#include "texts/storage.h"

namespace {

using namespace std::string_view_literals;

constexpr auto kDatabaseName = L"TVXDIR.DB3"sv;
constexpr auto kJournalName = L"TVXDIR.DB3-journal"sv;
constexpr auto kLegacyName = L"CACHE.TVX"sv;
constexpr auto kLegacyMagic = "TVX ATTRIBUTES\0"sv;

constexpr auto kCreateAttributes =
    "CREATE TABLE Attributes (FileName VARCHAR NOT NULL, AttributeID INTEGER, Value VARCHAR,   "
    "PRIMARY KEY(FileName, AttributeID))";
constexpr auto kCreateLastModified =
    "CREATE TABLE LastModified (FileName VARCHAR NOT NULL, TimeStamp INTEGER,  PRIMARY KEY(FileName, TimeStamp))";
constexpr auto kSetAttribute = "INSERT OR REPLACE INTO Attributes (FileName, AttributeID, Value) VALUES (?, ?, ?)";

// Existing databases hold an asterisk for each apostrophe of a name.
std::wstring ToStoredName(std::wstring name) {
  std::ranges::replace(name, L'\'', L'*');
  return name;
}

std::wstring FromStoredName(std::wstring name) {
  std::ranges::replace(name, L'*', L'\'');
  return name;
}

bool ReadEntries(SqlDatabase& database, std::vector<CFAttrDirEntry>& entries) {
  SqlStatement row = database.Prepare(
      "SELECT Attributes.FileName, Attributes.AttributeID, Attributes.Value, LastModified.TimeStamp "
      "FROM Attributes, LastModified WHERE Attributes.FileName = LastModified.FileName ORDER BY Attributes.FileName");
  for (std::wstring current; row.Next();) {
    const auto id = static_cast<AttributeId>(row.Integer(1));
    if (id == attribute::FolderSequence) continue;
    if (std::wstring name = row.Text(0); entries.empty() || name != current) {
      current = std::move(name);
      entries.push_back({FromStoredName(current), row.Integer(3), {}});
    }
    entries.back().attributes.Set(id, row.Text(2));
  }
  if (row.Failed()) entries.clear();  // The last one may be incomplete.
  return !row.Failed();
}

bool WriteEntries(SqlDatabase& database, const std::vector<CFAttrDirEntry>& entries) {
  SqlTransaction transaction(database);
  if (!transaction.IsActive()) return false;
  SqlStatement removeAttributes = database.Prepare("DELETE FROM Attributes WHERE FileName = ?");
  SqlStatement addAttribute = database.Prepare(kSetAttribute);
  SqlStatement removeTime = database.Prepare("DELETE FROM LastModified WHERE FileName = ?");
  SqlStatement addTime = database.Prepare("INSERT INTO LastModified (FileName, TimeStamp) VALUES (?, ?)");
  for (const CFAttrDirEntry& entry : entries) {
    const std::wstring name = ToStoredName(entry.name.Str());
    const CFAttrGroup& attributes = entry.attributes;
    if (!removeAttributes.Bind(name).Run()) return false;
    if (attributes.GetCount() == 0) continue;
    for (std::uint16_t index = 0; index < attributes.GetCount(); ++index)
      if (!addAttribute.Bind(name, attributes.GetIdAt(index), attributes.GetTextAt(index).Str()).Run()) return false;
    if (!removeTime.Bind(name).Run() || !addTime.Bind(name, entry.time).Run()) return false;
  }
  return transaction.Commit();
}

/// What was read of a folder's database before its cache asked for it, with the file as it was found then.
struct SReadAhead {
  SFileStatus file;
  std::uint32_t changes = 0;
  std::vector<CFAttrDirEntry> entries;
  std::optional<std::int32_t> sequenceNumber;
};

using ReadAheadResult = std::optional<SReadAhead>;

/// The count of changes that the database's header keeps, which every transaction that writes it raises; nothing when
/// the header cannot be read.
std::optional<std::uint32_t> CountOfChanges(const std::wstring& path) {
  constexpr off_t kCounterOffset = 24;
  const int file = open(ToUtf8(path).c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return std::nullopt;
  std::array<std::uint8_t, 4> counter{};
  const bool read = pread(file, counter.data(), counter.size(), kCounterOffset) == static_cast<ssize_t>(counter.size());
  close(file);
  if (!read) return std::nullopt;
  return std::uint32_t{counter[0]} << 24 | std::uint32_t{counter[1]} << 16 | std::uint32_t{counter[2]} << 8 |
         counter[3];
}

/// Whether the database is still as it was read: the file's size and time tell of most changes, the header's count of
/// those within the file system's tick.
bool Unchanged(const SReadAhead& read, const std::wstring& path) {
  const std::optional<SFileStatus> now = GetFileStatus(path);
  return now && now->size == read.file.size && now->modified == read.file.modified &&
         now->modifiedNanoseconds == read.file.modifiedNanoseconds && CountOfChanges(path) == read.changes;
}

/// Without changing anything: a database that the ordinary read would first change (one that is missing, has a journal
/// to roll back, keeps its journal otherwise or lacks a table) is left to it.
ReadAheadResult ReadUnchanged(const std::wstring& folder) {
  const std::wstring path = folder + std::wstring(kDatabaseName);
  const std::optional<SFileStatus> file = GetFileStatus(path);
  if (!file || file->isFolder || GetFileStatus(folder + std::wstring(kJournalName))) return std::nullopt;
  const std::optional<std::uint32_t> changes = CountOfChanges(path);
  if (!changes) return std::nullopt;
  SqlDatabase database(path, SqlDatabase::EMode::Read);
  if (!database.IsOpen()) return std::nullopt;
  SqlStatement journal = database.Prepare("PRAGMA journal_mode");
  if (!journal.Next() || journal.Text(0) != L"delete") return std::nullopt;
  if (!database.HasTable(L"Attributes") || !database.HasTable(L"LastModified")) return std::nullopt;

  SReadAhead read{*file, *changes, {}, std::nullopt};
  SqlStatement row = database.Prepare("SELECT Value FROM Attributes WHERE FileName = ? AND AttributeID = ?");
  if (row.Bind(kDatabaseName, attribute::FolderSequence).Next()) read.sequenceNumber = row.Integer(0);
  if (row.Failed() || !ReadEntries(database, read.entries)) return std::nullopt;
  return read;
}

/// The reads begun and not yet taken, by folder.
class CReadAheads {
 public:
  std::shared_future<void> Begin(const std::vector<std::wstring>& folders) {
    std::promise<void> done;
    std::shared_future<void> read = done.get_future().share();
    if (folders.empty()) {
      done.set_value();
      return read;
    }
    const std::scoped_lock lock(mutex_);
    if (reader_.joinable()) reader_.join();
    std::vector<std::pair<std::wstring, std::promise<ReadAheadResult>>> work;
    for (const std::wstring& folder : folders) {
      auto& [name, promise] = work.emplace_back(folder, std::promise<ReadAheadResult>());
      pending_.insert_or_assign(name, promise.get_future().share());
    }
    // The library is opened here, beside the caller, which is not kept waiting for the loader. Connections on two
    // threads need it built for that, which it ordinarily is; otherwise every folder is left to its own `Read`.
    reader_ = std::jthread([work = std::move(work), done = std::move(done)]() mutable {
      const bool usable = SqliteLibrary().Open() && sqlite3_threadsafe() != 0;
      for (auto& [folder, promise] : work) promise.set_value(usable ? ReadUnchanged(folder) : std::nullopt);
      done.set_value();
    });
    return read;
  }

  /// What was read of the folder, once only; nothing when it was not read ahead or has changed since.
  ReadAheadResult Take(const std::wstring& folder) {
    std::shared_future<ReadAheadResult> read;
    {
      const std::scoped_lock lock(mutex_);
      const auto found = pending_.find(folder);
      if (found == pending_.end()) return std::nullopt;
      read = found->second;
      pending_.erase(found);
    }
    ReadAheadResult result = read.get();
    if (!result || !Unchanged(*result, folder + std::wstring(kDatabaseName)) ||
        GetFileStatus(folder + std::wstring(kJournalName)))
      return std::nullopt;
    return result;
  }

 private:
  std::mutex mutex_;
  std::map<std::wstring, std::shared_future<ReadAheadResult>> pending_;
  std::jthread reader_;  // Last, so that it has ended before the rest goes.
};

CReadAheads& ReadAheads() {
  static CReadAheads reads;
  return reads;
}

bool WriteSequenceNumber(SqlDatabase& database, std::int32_t number) {
  return database.Run(kSetAttribute, kDatabaseName, attribute::FolderSequence, static_cast<std::uint32_t>(number));
}

}  // namespace

bool AttributeDatabase::IsOwnFile(std::wstring_view name) {
  return name == kDatabaseName || name == kJournalName || name == kLegacyName;
}

std::shared_future<void> AttributeDatabase::ReadAhead(const std::vector<std::wstring>& folders) {
  return ReadAheads().Begin(folders);
}

std::vector<CFAttrDirEntry> AttributeDatabase::Read() {
  if (ReadAheadResult read = ReadAheads().Take(folder_)) {
    if (read->sequenceNumber && !sequenceNumberUnsaved_) sequenceNumber_ = *read->sequenceNumber;
    failing_ = false;
    return std::move(read->entries);
  }
  std::vector<CFAttrDirEntry> entries;
  Use([&](SqlDatabase& database) {
    SqlStatement row = database.Prepare("SELECT Value FROM Attributes WHERE FileName = ? AND AttributeID = ?");
    if (row.Bind(kDatabaseName, attribute::FolderSequence).Next() && !sequenceNumberUnsaved_)
      sequenceNumber_ = static_cast<std::int32_t>(row.Integer(0));
    return !row.Failed() && ReadEntries(database, entries);
  });
  return entries;
}

bool AttributeDatabase::Write(const std::vector<CFAttrDirEntry>& entries) {
  return Use([&](SqlDatabase& database) { return WriteEntries(database, entries); });
}

bool AttributeDatabase::SetSequenceNumber(std::int32_t number) {
  const bool saved = Use([&](SqlDatabase& database) { return WriteSequenceNumber(database, number); });
  sequenceNumber_ = number;
  sequenceNumberUnsaved_ = !saved;
  return saved;
}

bool AttributeDatabase::Use(const std::function<bool(SqlDatabase&)>& operation) {
  const bool writable = CanWrite(folder_);
  if (!writable && !GetFileStatus(GetPath())) return false;  // An archive without a cache is no trouble.

  for (bool firstTry = true;; firstTry = false) {
    {
      SqlDatabase database(GetPath(), writable ? SqlDatabase::EMode::Create : SqlDatabase::EMode::Read);
      // The cache can always be rebuilt, so it need not survive a power cut. The journal goes with each transaction:
      // one merely emptied would stay in the user's folder beside the data files, for as long as the folder exists.
      if (database.Run("PRAGMA journal_mode = DELETE") && database.Run("PRAGMA synchronous = OFF") &&
          EnsureTables(database) && operation(database)) {
        failing_ = false;
        return true;
      }
      if (!database.IsCorrupt() || !writable || !firstTry) {
        Report(database);
        return false;
      }
    }
    Files().Remove(GetPath());
    Files().Remove(folder_ + std::wstring(kJournalName));
  }
}

bool AttributeDatabase::EnsureTables(SqlDatabase& database) {
  if (database.HasTable(L"Attributes") && database.HasTable(L"LastModified")) return true;
  if (database.HasError()) return false;

  SqlTransaction transaction(database);
  if (!transaction.IsActive()) return false;
  if (!database.HasTable(L"Attributes")) {
    AdoptLegacyCache();
    if (!database.Run(kCreateAttributes) || !WriteSequenceNumber(database, sequenceNumber_)) return false;
  }
  if ((!database.HasTable(L"LastModified") && !database.Run(kCreateLastModified)) || !transaction.Commit())
    return false;
  Files().Remove(folder_ + std::wstring(kLegacyName));
  if (IsOptionSet(EOption::LogonAndAudit)) SecureNewDatabase();
  return true;
}

/// Of the older cache file only the sequence number is worth keeping.
void AttributeDatabase::AdoptLegacyCache() {
  const auto file = Files().Open(folder_ + std::wstring(kLegacyName), EOpenMode::Read);
  std::array<std::uint8_t, kLegacyMagic.size() + sizeof(std::int32_t)> head{};
  if (file && file->ReadAt(0, head) && AsChars(head).starts_with(kLegacyMagic))
    sequenceNumber_ = ByteReader(ByteSpan(head).subspan(kLegacyMagic.size())).I32();
}

void AttributeDatabase::SecureNewDatabase() {
  const StorageHooks& hooks = GetStorageHooks();
  const CFileSpec path{CStr(GetPath())};
  if (const int error = hooks.secureFile ? hooks.secureFile(path) : 0) {
    CMsgBox::SystemError(error, path);
  } else if (hooks.writeAuditLine) {
    hooks.writeAuditLine(L"New directory database created " + GetPath());
  }
}

void AttributeDatabase::Report(const SqlDatabase& database) {
  if (std::exchange(failing_, true)) return;
  const CStr message = LoadFormat(text::FolderCacheFailed) % GetPath() % database.GetErrorText();
  if (database.IsOpen()) {
    CMsgBox::LogOnly(message);
  } else {
    CMsgBox::NoticeOnce(message);
  }
}

std::wstring AttributeDatabase::GetPath() const { return folder_ + std::wstring(kDatabaseName); }

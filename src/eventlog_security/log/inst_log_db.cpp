#include "eventlog_security/log/inst_log_db.h"

#include <deque>
#include <optional>

#include "eventlog_security/log/expansion.h"
#include "foundation/events/time_one_shot.h"
#include "foundation/msg_box.h"
#include "foundation/storage/sql_database.h"
#include "platform/encoding.h"
#include "platform/file_system.h"
#include "texts/event_log.h"

using namespace NInstLog;

namespace {

constexpr size_t kMaxQueued = 1000;
constexpr size_t kBatchSize = 20;
constexpr std::uint32_t kWriteDelayMs = 200;
constexpr std::chrono::seconds kPatience(1);

// The version of the schema is part of the table's name.
constexpr std::wstring_view kEventTable = L"Events_V2";
constexpr std::string_view kCreateEventTable =
    "CREATE TABLE Events_V2 (EventID INTEGER PRIMARY KEY, MessageNum INTEGER NOT NULL, Version INTEGER NOT NULL, "
    "time_t INTEGER NOT NULL, MessageStr TEXT DEFAULT '', Arg1 REAL DEFAULT NULL, Arg2 REAL DEFAULT NULL, "
    "Arg3 REAL DEFAULT NULL, Arg4 REAL DEFAULT NULL, Arg5 REAL DEFAULT NULL, Arg6 REAL DEFAULT NULL, "
    "Arg7 REAL DEFAULT NULL, Arg8 REAL DEFAULT NULL, ArgStr1 TEXT DEFAULT NULL, ArgStr2 TEXT DEFAULT NULL, "
    "ArgStr3 TEXT DEFAULT NULL, ArgStr4 TEXT DEFAULT NULL, ArgStr5 TEXT DEFAULT NULL, ArgStr6 TEXT DEFAULT NULL, "
    "ArgStr7 TEXT DEFAULT NULL, ArgStr8 TEXT DEFAULT NULL,Flag INTEGER NOT NULL)";
constexpr std::string_view kCreateInfoTable =
    "CREATE TABLE Inst_Info (ID INTEGER PrimaryKey, CreationTime TEXT NOT NULL, CreatedBy    TEXT NOT NULL, "
    "CreatedIn    TEXT NOT NULL)";

namespace column {
enum { MessageNum = 1, Version = 2, Time = 3, Text = 4, FirstNumberArg = 5, FirstTextArg = 13 };
}

bool Insert(SqlDatabase& connection, const CEvent& event) {
  std::string columns = "MessageNum, Version, time_t, MessageStr, Flag";
  std::string parameters = "?, ?, ?, ?, ?";
  constexpr int kFirstArgParameter = 6;
  for (size_t i = 0; i < event.Args.size(); ++i) {
    columns += (event.Args[i].IsNumber ? ", Arg" : ", ArgStr") + std::to_string(i + 1);
    parameters += ", ?";
  }
  SqlStatement insert = connection.Prepare("INSERT INTO Events_V2 (" + columns + ") VALUES (" + parameters + ")");
  insert.Bind(event.MessageNum(), event.Version(), event.Time.GetTime(),
              event.Flag() == EEventFlag::Plain ? event.Text : CStr(), static_cast<int>(event.Flag()));
  for (int parameter = kFirstArgParameter; const SArgValue& arg : event.Args) {
    if (arg.IsNumber)
      insert.BindAt(parameter++, arg.Number.GetValue());
    else
      insert.BindAt(parameter++, arg.Text);
  }
  return insert.Run();
}

SqlStatement Select(SqlDatabase& connection, int limit, const SQuery& query) {
  std::vector<std::int64_t> values{query.GetEarliest(), query.GetLatest()};
  std::string numbers;
  for (const int number : query.MessageNums) {
    if (number == message::AllOthers) continue;
    numbers += numbers.empty() ? "?" : ", ?";
    values.push_back(number);
  }
  std::string sql = "SELECT * FROM Events_V2 WHERE time_t BETWEEN ? AND ? AND (MessageNum IN (" + numbers + ")";
  if (query.Lists(message::AllOthers)) {
    sql += " OR (MessageNum >= ? AND Flag != ?)";
    values.insert(values.end(), {message::Other, static_cast<int>(EEventFlag::Hidden)});
  }
  sql += query.NewestFirst ? ") ORDER BY EventID DESC" : ") ORDER BY EventID ASC";
  if (limit > 0) {
    sql += " LIMIT ?";
    values.push_back(limit);
  }
  SqlStatement select = connection.Prepare(sql);
  for (int parameter = 1; const std::int64_t value : values) select.BindAt(parameter++, value);
  return select;
}

CEvent ReadEvent(const SqlStatement& row, const CConfig& config) {
  const auto number = static_cast<int>(row.Integer(column::MessageNum));
  CEvent event{config.GetEventDesc(number, static_cast<int>(row.Integer(column::Version))), row.Text(column::Text),
               CDateTimeValue(row.Integer(column::Time))};
  std::vector<CFmtNum::SExpandValue> values;
  for (int i = 0; const SArgDesc& arg : event.Desc->Args) {
    if (arg.Kind == EArgKind::Number)
      values.emplace_back(event.Args.emplace_back(arg, row.Double(column::FirstNumberArg + i)).Number.GetValue());
    else
      values.emplace_back(event.Args.emplace_back(arg, CStr(row.Text(column::FirstTextArg + i))).Text);
    ++i;
  }
  // Expanded anew, the message shows the units that are active now. Without a descriptor the stored text is all there
  // is.
  if (number > message::AllOthers && !event.Desc->IsNull()) {
    const auto unit = config.GetInstConfig();
    event.Text = CFmtNum::CExpansion(event.Id(), values, unit ? unit->GetConfiguration() : nullptr).Text;
  }
  return event;
}

void ReportError(const CFileSpec& file, const SqlDatabase& connection) {
  CMsgBox::LogOnly(LoadFormat(text::EventDatabaseError) % file.GetPath() % connection.GetErrorText());
}

/// Runs one query on a connection of its own.
class CDBIterator final : public CIteratorImpl {
 public:
  CDBIterator(std::weak_ptr<const CConfig> config, const CFileSpec& file, std::unique_ptr<SqlDatabase> connection,
              int limit, const SQuery& query)
      : config_(std::move(config)),
        file_(file),
        connection_(std::move(connection)),
        rows_(Select(*connection_, limit, query)) {
    Next();
  }

  void Next() override {
    const auto config = config_.lock();
    current_ = config && rows_.Next() ? std::optional(ReadEvent(rows_, *config)) : std::nullopt;
    if (rows_.Failed()) ReportError(file_, *connection_);
  }
  bool AtEnd() const override { return !current_; }
  const CEvent& Current() const override { return *current_; }

 private:
  std::weak_ptr<const CConfig> config_;
  CFileSpec file_;
  std::unique_ptr<SqlDatabase> connection_;
  SqlStatement rows_;
  std::optional<CEvent> current_;
};

std::wstring TableAsCsv(SqlDatabase& connection, CStr table) {
  std::wstring csv;
  int columnCount = 0;
  SqlStatement columns = connection.Prepare("SELECT name FROM pragma_table_info(?)");
  for (columns.Bind(table); columns.Next(); ++columnCount) csv += columns.Text(0) + L',';
  csv += L"\r\n";
  // A table's name cannot be bound, so it is quoted.
  table.Replace(L"\"", L"\"\"");
  for (SqlStatement rows = connection.Prepare("SELECT * FROM \"" + table.ToUtf8() + '"'); rows.Next(); csv += L"\r\n")
    for (int i = 0; i < columnCount; ++i) csv += rows.Text(i) + L',';
  return csv + L"\r\n";
}

}  // namespace

/// One database file and the events that wait for it. No connection stays open between operations.
class CInstLogDB::CDatabase {
 public:
  CDatabase(std::weak_ptr<const CConfig> config, const CFileSpec& file) : config_(std::move(config)), file_(file) {
    enabled_ = Open() != nullptr;
    if (!enabled_) CMsgBox::LogOnly(text::EventDatabaseDisabled);
  }
  ~CDatabase() {
    Write(queue_.size());
    if (!enabled_) return;  // Told already that nothing is stored.
    for (const CEvent& event : queue_)
      CMsgBox::LogOnly(LoadFormat(text::EventNotStored) % file_.GetPath() % cause_ % event.Text);
  }

  const CFileSpec& GetFile() const { return file_; }

  /// A connection to a file that has its tables; null on failure, and for good once the first try has failed.
  std::unique_ptr<SqlDatabase> Open() {
    if (!enabled_) return nullptr;
    auto connection = std::make_unique<SqlDatabase>(file_.GetPath(), SqlDatabase::EMode::Create, kPatience);
    const bool ready = connection->IsOpen() && Prepare(*connection);
    // Writing is tried again five times a second, which must not flood the application's log.
    if (!ready) cause_ = connection->GetErrorText();
    if (!ready && !failing_) {
      if (connection->IsOpen())
        ReportError(file_, *connection);
      else
        CMsgBox::LogOnly(LoadFormat(text::EventDatabaseOpenFailed) % connection->GetErrorText());
    }
    failing_ = !ready;
    return ready ? std::move(connection) : nullptr;
  }

  void Enqueue(const CEvent& event) {
    if (queue_.size() < kMaxQueued)
      queue_.push_back(event);
    else if (enabled_)
      CMsgBox::LogOnly(LoadFormat(text::EventNotStored) % file_.GetPath() % CStr(text::EventQueueFull) % event.Text);
    if (!timer_.IsRunning()) timer_.Start(kWriteDelayMs);
  }

 private:
  bool Prepare(SqlDatabase& connection) {
    static_cast<void>(connection.Run("PRAGMA journal_mode = TRUNCATE"));
    static_cast<void>(connection.Run("PRAGMA synchronous = OFF"));
    connection.ClearError();
    const bool ready = connection.HasTable(kEventTable) || (!connection.HasError() && CreateTables(connection));
    if (ready) connection.ClearError();
    return ready;
  }

  bool CreateTables(SqlDatabase& connection) {
    if (!connection.Run(kCreateEventTable)) return false;
    static_cast<void>(connection.Run(kCreateInfoTable));  // An older schema has it already.
    const auto config = config_.lock();
    if (!config) return true;
    const auto unit = config->GetInstConfig();
    const CDateTimeValue now = CDateTimeValue::Now();
    if (!connection.Run("INSERT INTO Inst_Info (CreationTime, CreatedBy, CreatedIn) VALUES (?, ?, ?)",
                        now.GetDateText() + L' ' + now.GetTimeText(), unit ? unit->GetAppName() : CStr(),
                        file_.GetPath()))
      ReportError(file_, connection);
    return true;
  }

  void Write(size_t count) {
    if (count == 0 || !enabled_) return;
    const bool waited = named_ > 0;
    const auto connection = Open();
    if (!connection) NameWaiting();
    for (; connection && count > 0 && !queue_.empty(); --count) {
      connection->ClearError();
      if (!Insert(*connection, queue_.front())) {
        cause_ = connection->GetErrorText();
        if (connection->IsBusy()) break;
        // A full disk or a locked file passes: the event waits, with those after it, in order.
        if (connection->MayPass()) {
          NameWaiting();
          break;
        }
        // This event will never go in, and must not hold up the others.
        CMsgBox::LogOnly(LoadFormat(text::EventNotStored) % file_.GetPath() % cause_ % queue_.front().Text);
      }
      queue_.pop_front();
      if (named_ > 0) --named_;
    }
    if (waited && queue_.empty()) CMsgBox::LogOnly(LoadFormat(text::WaitingEventsStored) % file_.GetPath());
    if (!queue_.empty()) timer_.Start(kWriteDelayMs);
  }

  void NameWaiting() { NInstLog::NameWaiting(file_, cause_, queue_, named_); }

  std::weak_ptr<const CConfig> config_;
  CFileSpec file_;
  bool enabled_ = true;
  bool failing_ = false;
  std::deque<CEvent> queue_;
  /// How many of the first queued events the application's log has named as waiting.
  std::size_t named_ = 0;
  /// Why the last write failed.
  CStr cause_;
  CTimeOneShot timer_{[this] { Write(kBatchSize); }};
};

CInstLogDB::CInstLogDB(std::weak_ptr<const CConfig> config, bool noDefault) : config_(std::move(config)) {
  if (const auto owner = config_.lock(); owner && !noDefault) SetFile(DefaultDbPath(owner->GetInstConfig().get()));
}

CInstLogDB::~CInstLogDB() = default;

CFileSpec CInstLogDB::DefaultDbPath(const EventLogUnit* unit) {
  return unit ? unit->GetSstFile().WithFileName(unit->GetUnitId() + L"LOG.DB3") : CFileSpec();
}

void CInstLogDB::SetFile(const CFileSpec& file) {
  database_.reset();
  if (!file.IsEmpty()) database_ = std::make_unique<CDatabase>(config_, file);
}

bool CInstLogDB::IsUsable() const { return database_ && database_->Open() != nullptr; }

bool CInstLogDB::HoldsOtherTables(const CFileSpec& file) {
  SqlDatabase connection(file.GetPath().Str(), SqlDatabase::EMode::Read);
  if (!connection.IsOpen()) return false;
  SqlStatement tables = connection.Prepare("SELECT name FROM sqlite_master WHERE type = 'table'");
  while (tables.Next()) {
    const std::wstring name = tables.Text(0);
    // Earlier versions of the schema name their event tables by their version too.
    if (!name.starts_with(L"Events_V") && name != L"Inst_Info") return true;
  }
  return false;
}

CIterator CInstLogDB::CreateIterator(int limit, const SQuery& query) {
  auto connection = database_ ? database_->Open() : nullptr;
  if (!connection) return CIterator();
  return CIterator(std::make_shared<CDBIterator>(config_, database_->GetFile(), std::move(connection), limit, query));
}

void CInstLogDB::Store(const CEvent& event) {
  if (database_) database_->Enqueue(event);
}

bool CInstLogDB::ExportCsv() {
  const auto connection = database_ ? database_->Open() : nullptr;
  if (!connection) return false;
  std::wstring csv;
  for (SqlStatement tables = connection->Prepare("SELECT name FROM sqlite_master WHERE type='table'"); tables.Next();)
    csv += TableAsCsv(*connection, tables.Text(0));
  return !connection->HasError() &&
         WriteFileAtomically(database_->GetFile().WithExtension(L"CSV").GetPath(), AsBytes(ToWindows1252(csv)));
}

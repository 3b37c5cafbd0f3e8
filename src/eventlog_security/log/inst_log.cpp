#include "eventlog_security/log/inst_log.h"

#include "eventlog_security/log/expansion.h"
#include "eventlog_security/log/inst_log_db.h"
#include "eventlog_security/log/inst_log_file.h"
#include "eventlog_security/security/cfr11_log_handler.h"
#include "foundation/format.h"
#include "foundation/option_flags.h"

using namespace NInstLog;

CInstLog::CInstLog(std::shared_ptr<CConfig> config) : config_(std::move(config)), data_(config_->GetData()) {
  if (data_) AddObserver(data_.get());
  if (IsOptionSet(EOption::LogonAndAudit)) {
    auditHandler_ = std::make_unique<CCFR11LogHandler>();
    AddObserver(auditHandler_.get());
  }
}

void CInstLog::Log(const EventDescPtr& desc, const CDateTimeValue& time, std::span<const double> values, bool audit) {
  if (!desc || desc->IsNull()) return;
  const auto unit = config_->GetInstConfig();
  const CFmtNum::CExpansion expansion(desc->Id, values, unit ? unit->GetConfiguration() : nullptr);

  CEvent event{desc, expansion.Text, time};
  // Values beyond the descriptor's arguments stand in the text alone.
  for (size_t i = 0; i < std::min(expansion.Values.size(), desc->Args.size()); ++i) {
    const CFmtNum::SExpandValue& value = expansion.Values[i];
    event.Args.push_back(value.IsNumber ? SArgValue(desc->Args[i], value.Number)
                                        : SArgValue(desc->Args[i], value.Text));
  }
  Notify(event, audit);
}

void CInstLog::LogText(int messageNum, const CDateTimeValue& time, const CStr& text, bool audit) {
  Notify({config_->GetEventDesc(messageNum, kNewestVersion), text, time}, audit);
}

void CInstLog::LogById(int id, const CDateTimeValue& time, std::span<const double> values, bool audit) {
  const SEventKey key = config_->GetEventKey(id);
  LogByKey(key.MessageNum, key.Version, time, values, audit);
}

void CInstLog::LogByKey(int messageNum, int version, const CDateTimeValue& time, std::span<const double> values,
                        bool audit) {
  Log(config_->GetEventDesc(messageNum, version), time, values, audit);
}

void CInstLog::LogAnalysisText(const CDateTimeValue& time, const CStr& text, bool audit) {
  LogText(message::Analysis, time, text, audit);
}

void CInstLog::LogAnalysisTextOnce(const CDateTimeValue& time, const CStr& text) {
  if (!HoldsAnalysisText(time, time, text)) LogAnalysisText(time, text);
}

bool CInstLog::HoldsAnalysisText(const CDateTimeValue& from, const CDateTimeValue& to, const CStr& text) const {
  const SQuery query{.Start = from, .End = to, .MessageNums = {message::Analysis}};
  for (CIterator event = CreateIterator(kNoLimit, query); !event.AtEnd(); event.Next()) {
    if (event.Current().Text == text) return true;
  }
  return false;
}

void CInstLog::LogCalibrationText(const CDateTimeValue& time, const CStr& text, bool audit) {
  LogText(message::Calibration, time, text, audit);
}

void CInstLog::LogMessageText(const CDateTimeValue& time, const CStr& text, bool audit) {
  LogText(message::Message, time, text, audit);
}

void CInstLog::LogConductivityText(const CDateTimeValue& time, const CStr& text, bool audit) {
  LogText(message::Conductivity, time, text, audit);
}

void CInstLog::Notify(const CEvent& event, bool audit) {
  const auto keepAlive = weak_from_this().lock();
  observers_.ForEach([&](CObserver& observer) { observer.OnEvent(event); });
  if (audit && IsOptionSet(EOption::LogonAndAudit))
    observers_.ForEach([&](CObserver& observer) { observer.OnAudit(event.MessageNum(), event.Text, event.Time); });
}

CStr CInstLog::FormatMessage(int id, std::span<const float> values, const CInstConfigBase* unit) const {
  CStr message = CFmtNum::CExpansion(id, values, unit).Text;
  const SEventKey key = config_->GetEventKey(id);
  if (!config_->GetEventDesc(key.MessageNum, key.Version)->ShowNumber) return message;
  return MakeFormat(L"%d-  %s") % key.MessageNum % message;
}

CIterator CInstLog::CreateIterator(int limit, const SQuery& query) const {
  return data_ ? data_->CreateIterator(limit, query) : CIterator();
}

void CInstLog::SetDataFile(const CFileSpec& file) {
  if (data_) data_->SetFile(file);
}

bool CInstLog::OpenDatabase(const CFileSpec& file) {
  // Another program's database would be given the log's tables beside its own.
  if (file.Exists() && CInstLogDB::HoldsOtherTables(file)) return false;
  auto database = std::make_shared<CInstLogDB>(config_, /*noDefault=*/true);
  database->SetFile(file);
  if (!database->IsUsable()) return false;
  if (data_) RemoveObserver(data_.get());
  data_ = std::move(database);
  AddObserver(data_.get());
  observers_.ForEach([](CObserver& observer) { observer.OnStoreChanged(); });
  return true;
}

CKQFrameInterface* CInstLog::DispatchToHandler(CPanelHost* frame, int factoryKey) {
  const auto factory = config_->GetViewFactory(factoryKey);
  return factory ? factory->CreateView(shared_from_this(), frame) : nullptr;
}

std::shared_ptr<CInstLog> MakeFileLog(std::shared_ptr<const EventLogUnit> unit) {
  const auto config = std::make_shared<CInstLogConfig>(std::move(unit));
  config->SetData(std::make_shared<CInstLogFile>(config));
  return MakeInstLog(config);
}

std::shared_ptr<CInstLog> MakeInstLog(std::shared_ptr<CConfig> config) {
  return std::make_shared<CInstLog>(std::move(config));
}

#pragma once

#include <span>

#include "eventlog_security/log/inst_log_config.h"
#include "platform/observer_list.h"

namespace NInstLog {

/// What every log does. With `audit`, an event also reaches the audit trail while audit mode is on.
class CInstLogBase {
 public:
  virtual ~CInstLogBase() = default;

  /// Logs the descriptor's message, expanded with the values. The null descriptor logs nothing.
  virtual void Log(const EventDescPtr& desc, const CDateTimeValue& time, std::span<const double> values,
                   bool audit) = 0;
  /// A number that is not registered is logged as 0.
  virtual void LogText(int messageNum, const CDateTimeValue& time, const CStr& text, bool audit) = 0;
  /// A limit of 0 or less is none.
  virtual CIterator CreateIterator(int limit, const SQuery& query) const = 0;
  virtual EventDescList GetEventDescs() const = 0;
  /// An observer is not owned, and removes itself before it dies.
  virtual void AddObserver(CObserver* observer) = 0;
  virtual void RemoveObserver(CObserver* observer) = 0;
};

}  // namespace NInstLog

/// The one object through which a unit's events are recorded and read back. It is always held by a `shared_ptr`.
class CInstLog final : public NInstLog::CInstLogBase, public std::enable_shared_from_this<CInstLog> {
 public:
  /// Without a back end the log only tells its observers.
  explicit CInstLog(std::shared_ptr<NInstLog::CConfig> config);

  void Log(const NInstLog::EventDescPtr& desc, const CDateTimeValue& time, std::span<const double> values,
           bool audit) override;
  void LogText(int messageNum, const CDateTimeValue& time, const CStr& text, bool audit) override;
  NInstLog::CIterator CreateIterator(int limit, const NInstLog::SQuery& query) const override;
  NInstLog::EventDescList GetEventDescs() const override { return config_->GetEventDescs(); }
  void AddObserver(NInstLog::CObserver* observer) override { observers_.Add(observer); }
  void RemoveObserver(NInstLog::CObserver* observer) override { observers_.Remove(observer); }

  /// These log nothing for an event that is not registered.
  void LogById(int id, const CDateTimeValue& time, std::span<const double> values, bool audit = false);
  void LogByKey(int messageNum, int version, const CDateTimeValue& time, std::span<const double> values,
                bool audit = false);

  void LogAnalysisText(const CDateTimeValue& time, const CStr& text, bool audit = false);
  void LogCalibrationText(const CDateTimeValue& time, const CStr& text, bool audit = false);
  void LogMessageText(const CDateTimeValue& time, const CStr& text, bool audit = false);
  void LogConductivityText(const CDateTimeValue& time, const CStr& text, bool audit = false);
  /// Logs the line as `LogAnalysisText` does unless the log already holds it at that time (to the second): for a line
  /// that a program which ended before it could write it tells at its next start, where it may have been written.
  void LogAnalysisTextOnce(const CDateTimeValue& time, const CStr& text);
  /// Whether the log holds an analysis line with this text from `from` on, to the second, and up to `to` unless that
  /// is empty.
  bool HoldsAnalysisText(const CDateTimeValue& from, const CDateTimeValue& to, const CStr& text) const;

  /// The expanded message of an event id, after its number if its descriptor says so. `unit` may be null.
  CStr FormatMessage(int id, std::span<const float> values, const CInstConfigBase* unit) const;

  std::shared_ptr<NInstLog::CConfig> GetConfig() const { return config_; }
  /// Has a back end whose file can be chosen use this one.
  void SetDataFile(const CFileSpec& file);
  /// Keeps the events from now on in the SQLite database `file`, which is made when it does not exist, and tells the
  /// observers. False, with the events kept where they were, when the file cannot be used as such a database.
  [[nodiscard]] bool OpenDatabase(const CFileSpec& file);
  /// Opens a view on the log with the factory of that key; null when there is none. The frame owns the view.
  CKQFrameInterface* DispatchToHandler(CPanelHost* frame, int factoryKey = 0);

 private:
  void Notify(const NInstLog::CEvent& event, bool audit);

  std::shared_ptr<NInstLog::CConfig> config_;
  std::shared_ptr<NInstLog::CData> data_;
  std::unique_ptr<NInstLog::CObserver> auditHandler_;
  ObserverList<NInstLog::CObserver> observers_;
};

/// A log that is kept in the unit's log file.
std::shared_ptr<CInstLog> MakeFileLog(std::shared_ptr<const EventLogUnit> unit);
/// A log on a configuration whose back end is set.
std::shared_ptr<CInstLog> MakeInstLog(std::shared_ptr<NInstLog::CConfig> config);

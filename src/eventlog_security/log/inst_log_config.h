#pragma once

#include <map>

#include "eventlog_security/log/event_log_unit.h"
#include "eventlog_security/log/log_data.h"

class CInstLog;
class CKQFrameInterface;
class CPanelHost;

namespace NInstLog {

/// Opens windows on a log.
class CViewFactory {
 public:
  virtual ~CViewFactory() = default;

  /// The new view belongs to the frame, which places it.
  virtual CKQFrameInterface* CreateView(std::shared_ptr<CInstLog> log, CPanelHost* frame) = 0;
};

/// Binds one unit's log together. Back ends refer to it weakly, since it owns them.
class CConfig {
 public:
  virtual ~CConfig() = default;

  /// Null when there is none. A negative key counts as 0.
  virtual std::shared_ptr<CViewFactory> GetViewFactory(int key) const = 0;
  /// May be null.
  virtual std::shared_ptr<CData> GetData() const = 0;
  /// Null for a log that belongs to no unit.
  virtual std::shared_ptr<const EventLogUnit> GetInstConfig() const = 0;

  SEventKey GetEventKey(int id) const { return FindEventKey(id); }
  EventDescPtr GetEventDesc(int messageNum, int version) const { return FindEventDesc(messageNum, version); }
  EventDescList GetEventDescs() const { return ListEventDescs(); }
};

/// The factory that a configuration begins with: its views offer analyses, calibrations and messages.
std::shared_ptr<CViewFactory> MakeDefaultViewFactory(std::shared_ptr<const EventLogUnit> unit);

}  // namespace NInstLog

class CInstLogConfig final : public NInstLog::CConfig {
 public:
  /// Begins without a back end, and with the default view factory under key 0.
  explicit CInstLogConfig(std::shared_ptr<const EventLogUnit> unit);

  void SetViewFactory(std::shared_ptr<NInstLog::CViewFactory> factory, int key = 0);
  /// Comes before a log is made on the configuration.
  void SetData(std::shared_ptr<NInstLog::CData> data) { data_ = std::move(data); }

  std::shared_ptr<NInstLog::CViewFactory> GetViewFactory(int key) const override;
  std::shared_ptr<NInstLog::CData> GetData() const override { return data_; }
  std::shared_ptr<const EventLogUnit> GetInstConfig() const override { return unit_; }

 private:
  std::shared_ptr<const EventLogUnit> unit_;
  std::shared_ptr<NInstLog::CData> data_;
  std::map<int, std::shared_ptr<NInstLog::CViewFactory>> viewFactories_;
};

#pragma once

#include <array>

#include "eventlog_security/log/inst_log_config.h"

class CInstLogView;

namespace NInstLog {

/// What a further button of a view does.
class CViewAction {
 public:
  virtual ~CViewAction() = default;

  virtual CStr GetCaption() const = 0;
  virtual void Run(CInstLogView& view) = 0;
};

struct SViewOptions {
  std::shared_ptr<const EventLogUnit> unit;  ///< Without one a view remembers nothing.
  std::array<bool, kTypeCount> offered{};
  std::shared_ptr<CViewAction> extraAction{};
  bool showNumbers = false;
};

}  // namespace NInstLog

/// Makes event log views. It begins by offering no filter.
class CInstLogViewFactory final : public NInstLog::CViewFactory {
 public:
  explicit CInstLogViewFactory(std::shared_ptr<const EventLogUnit> unit) : options_{std::move(unit)} {}

  /// `type` is one of `NInstLog::message`, from `Analysis` to `Other`.
  void SetTypeOffered(int type, bool offered = true);
  void SetExtraAction(std::shared_ptr<NInstLog::CViewAction> action) { options_.extraAction = std::move(action); }
  void SetShowNumbers(bool show) { options_.showNumbers = show; }

  CKQFrameInterface* CreateView(std::shared_ptr<CInstLog> log, CPanelHost* frame) override;

 private:
  NInstLog::SViewOptions options_;
};

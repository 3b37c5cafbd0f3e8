#pragma once

#include "eventlog_security/log/log_view_settings.h"
#include "eventlog_security/ui/inst_log_view_factory.h"
#include "foundation/events/time_one_shot.h"
#include "ui_framework/views/form_view.h"

class CKQListBoxField;

namespace log_view_control {
enum { FirstType = 100, Report = 107, ExtraAction = 108, Events = 109, AddComment = 110, Comment = 111, Numbers = 112 };
}

/// The newest events of a log, filtered and kept current, with a field for the operator's own entries.
class CInstLogView final : public CKQFormView, private NInstLog::CObserver {
 public:
  CInstLogView(CPanelHost* frame, std::shared_ptr<CInstLog> log, NInstLog::SViewOptions options);
  ~CInstLogView() override;

  /// Reads the list anew.
  void Refresh();
  /// Sends the events that the filters select, from `start` (seconds since 1970) until now, to the view's destination.
  bool WriteReport(std::int64_t start);

  /// Room for whole messages; the form itself can shrink much further.
  QSize sizeHint() const override;

 private:
  enum class EPlace { Top, End };

  void OnEvent(const NInstLog::CEvent& event) override;
  void OnStoreChanged() override { Refresh(); }

  void AddFilterFields();
  void AddCommentFields();
  NInstLog::SQuery BuildQuery() const;
  void AddLine(const NInstLog::CEvent& event, EPlace place);
  void ApplyFilters();
  void SaveSettings();
  void LogComment();
  void AskForReport();

  std::shared_ptr<CInstLog> log_;
  NInstLog::SViewOptions options_;
  std::unique_ptr<CInstLogViewSettings> settings_;
  NInstLog::SQuery query_;
  CKQListBoxField* list_ = nullptr;
  CKQField* comment_ = nullptr;
  CKQField* numbers_ = nullptr;
  CTimeOneShot typingPause_{[this] { ApplyFilters(); }};
};

// The result page of a service test: its reports, two items of each in panes that share the page.

#include <QEvent>
#include <QSplitter>
#include <QWidget>
#include <algorithm>
#include <array>
#include <charconv>
#include <functional>
#include <utility>

#include "analysis/ui/frame/wizard_header.h"
#include "analysis/ui/setup/analysis_samples_sub_editor.h"
#include "eventlog_security/log/inst_log.h"
#include "foundation/events/durations.h"
#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "foundation/option_flags.h"
#include "foundation/profile.h"
#include "foundation/storage/quiet_save.h"
#include "instrument/config/inst_config_base.h"
#include "instrument/unit/scr_log_monitor.h"
#include "link/channels/scr_comm_transport.h"
#include "link/script/script_base.h"
#include "report_model/report_model.h"
#include "report_model/ui/report_dest_sub_editor.h"
#include "report_views/output/report_file.h"
#include "samples/sample_log.h"
#include "samples/sample_reports.h"
#include "samples/sample_status.h"
#include "script_tests/document/scr_sample.h"
#include "script_tests/scr_rpt_base.h"
#include "script_tests/service/service_test_samples.h"
#include "script_tests/step_library.h"
#include "script_tests/ui/scr_rpt_view.h"
#include "script_tests/ui/script_test_commands.h"
#include "script_tests/ui/service/diag_report_dest_sub_editor.h"
#include "script_tests/ui/service/service_test_states.h"
#include "script_tests/ui/service/service_test_wizard.h"
#include "shell/file_subsystem.h"
#include "shell/main_frame.h"
#include "texts/analysis_setup.h"
#include "texts/script_tests.h"
#include "texts/service_tests.h"
#include "texts/shell.h"
#include "texts/windows.h"
#include "ui_framework/activity/instrument_frame.h"
#include "ui_framework/fields/button_field.h"
#include "ui_framework/fields/combo_box_field.h"
#include "ui_framework/fields/static_field.h"
#include "ui_framework/fields/text_edit_field.h"
#include "ui_framework/files/file_select_combo_field.h"
#include "ui_framework/forms.h"
#include "ui_framework/views/post_dialogs.h"

namespace {

using namespace form;

enum Control {
  ReportChoice = 2251,
  UpperItemLabel = 2254,
  UpperItem = 2253,
  LowerItemLabel = 2256,
  LowerItem = 2255,
  Panes = 2259,
};

constexpr int kResultForm = 2250;

/// Tells of every change of a widget's size.
class ResizeWatcher final : public QObject {
 public:
  ResizeWatcher(QObject* parent, std::function<void()> onResize) : QObject(parent), onResize_(std::move(onResize)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize) onResize_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> onResize_;
};

QWidget* MakeSplitter(QWidget* parent) {
  auto* splitter = new QSplitter(Qt::Vertical, parent);
  splitter->setChildrenCollapsible(false);
  return splitter;
}

const Template kResultTemplate{kResultForm, L"Results", [] {
                                 return Column{
                                     Rows{
                                         {Label{L"&Report:"}, Combo{ReportChoice}.Chars(40)},
                                         {Label{UpperItemLabel, L"&Upper pane:"}, Combo{UpperItem}.Chars(40)},
                                         {Label{LowerItemLabel, L"&Lower pane:"}, Combo{LowerItem}.Chars(40)},
                                     },
                                     Custom{Panes, MakeSplitter}.Wide().Tall(),
                                 };
                               }};

}  // namespace

// The result page.

double CServiceTestAnalysisStateView::ReadBodyPosition() {
  const std::string text =
      ReadProfileStringAt(GetSettingsFile(), EProfileSection::Private, L"BodyPos", L"0.5").ToUtf8();
  double share = 0.5;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), share);
  if (error != std::errc()) share = 0.5;
  return std::clamp(share, kMinShare, kMaxShare);
}

void CServiceTestAnalysisStateView::WriteBodyPosition(double share) {
  std::array<char, 32> text{};
  const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(),
                                          std::clamp(share, kMinShare, kMaxShare), std::chars_format::fixed, 6);
  if (error != std::errc()) return;
  WriteProfileStringAt(GetSettingsFile(), EProfileSection::Private, L"BodyPos",
                       CStr::FromUtf8(std::string(text.data(), end)));
}

CServiceTestAnalysisStateView::CServiceTestAnalysisStateView(CInstrumentSystemFrame& frame,
                                                             CServiceTestAnalysisState& state)
    : CKQFormView(&frame, kResultForm), state_(state), position_(ReadBodyPosition()) {
  auto* reports = AddField<CKQComboBoxTypedField<int>>(ReportChoice, &report_);
  AddField<CKQComboBoxField>(UpperItem);
  AddField<CKQComboBoxField>(LowerItem);
  AddField<CKQStaticField>(UpperItemLabel);
  AddField<CKQStaticField>(LowerItemLabel);
  if (const std::shared_ptr<CScrSample> document = state.GetDocument()) {
    const CScrRptList& list = document->GetReportOptions().GetReportList();
    for (std::uint16_t index = 0; index < list.GetCount(); ++index) {
      const CScrRpt* report = list.GetReport(index);
      if (!report || !report->IsIncluded()) continue;
      reports->AddItem(report->GetName(), static_cast<int>(reports_.size()));
      reports_.push_back(index);
    }
  }
  InitView();
  splitter_ = dynamic_cast<QSplitter*>(GetControl(Panes));
  if (splitter_) {
    for (auto& pane : panes_) {
      pane = new QWidget(splitter_);
      pane->installEventFilter(new ResizeWatcher(pane, [this] { ResizePanes(); }));
      splitter_->addWidget(pane);
    }
    QObject::connect(splitter_, &QSplitter::splitterMoved, splitter_, [this] { OnSplitterMoved(); });
  }
  if (!reports_.empty()) reports->SetCurSel(0, false);
  OnReportChosen();
  state.SetView(this);
  reports->On(EEventKind::SelectionChanged, [this] { OnReportChosen(); });
  FindField(UpperItem)->On(EEventKind::SelectionChanged, [this] { OnItemChosen(0); });
  FindField(LowerItem)->On(EEventKind::SelectionChanged, [this] { OnItemChosen(1); });
}

CServiceTestAnalysisStateView::~CServiceTestAnalysisStateView() {
  CloseReports();
  state_.SetView(nullptr);
}

void CServiceTestAnalysisStateView::CloseReports() {
  for (auto& view : views_) {
    if (view) view->ReleaseItemView();
  }
}

void CServiceTestAnalysisStateView::OnReportChosen() {
  CloseReports();
  for (auto& view : views_) view.reset();
  const std::shared_ptr<CScrSample> document = state_.GetDocument();
  auto* reports = static_cast<CKQComboBoxField*>(FindField(ReportChoice));
  const int chosen = reports->GetCurSel();
  const std::array<int, 2> combos{UpperItem, LowerItem};
  const std::array<int, 2> labels{UpperItemLabel, LowerItemLabel};
  int paneCount = 0;
  if (document && splitter_ && chosen >= 0 && chosen < std::ssize(reports_)) {
    CScrRpt* report = document->GetReportOptions().GetReportList().GetReport(reports_[chosen]);
    CScrAnlScript& script = document->GetAnalysisCond().GetScript();
    for (int pane = 0; pane < 2 && report; ++pane) {
      if (pane == 1 && paneCount < 2) break;
      views_[pane].reset(report->CreateSelectorView(panes_[pane], panes_[pane]->rect(), &script.GetBlockList(),
                                                    &document->GetScrCollectedData(), document->GetSampleLog()));
      auto* combo = static_cast<CKQComboBoxField*>(FindField(combos[pane]));
      combo->ResetContent();
      const bool listed = views_[pane] && views_[pane]->HasItemList();
      if (listed) {
        paneCount = views_[pane]->FillItemList(*combo, pane);
        combo->SetCurSel(std::min(pane, paneCount - 1));
      }
      if (pane == 0 && !listed) paneCount = 1;
      ShowField(combos[pane], listed);
      ShowField(labels[pane], listed);
      if (listed) OnItemChosen(pane);
      ResizePanes();
    }
  }
  for (int pane = paneCount >= 2 ? 2 : 1; pane < 2; ++pane) {
    ShowField(combos[pane], false);
    ShowField(labels[pane], false);
  }
  if (panes_[1]) panes_[1]->setVisible(paneCount >= 2);
  ApplyPosition();
}

void CServiceTestAnalysisStateView::OnItemChosen(int pane) {
  auto* combo = static_cast<CKQComboBoxField*>(FindField(pane == 0 ? UpperItem : LowerItem));
  if (views_[pane] && views_[pane]->HasItemList()) views_[pane]->ShowItem(*combo, panes_[pane]);
}

void CServiceTestAnalysisStateView::ApplyPosition() {
  if (!splitter_) return;
  const int total = std::max(splitter_->height(), 100);
  const int upper = static_cast<int>(total * position_);
  splitter_->setSizes(QList<int>{upper, total - upper});
}

void CServiceTestAnalysisStateView::resizeEvent(QResizeEvent* event) {
  CKQFormView::resizeEvent(event);
  ApplyPosition();
  ResizePanes();
}

void CServiceTestAnalysisStateView::ResizePanes() {
  for (std::size_t pane = 0; pane < views_.size(); ++pane) {
    if (views_[pane] && panes_[pane]) views_[pane]->ResizeItemView(0, panes_[pane]->width(), panes_[pane]->height());
  }
}

void CServiceTestAnalysisStateView::OnSplitterMoved() {
  ResizePanes();
  if (!splitter_) return;
  const QList<int> sizes = splitter_->sizes();
  const int total = sizes.value(0) + sizes.value(1);
  if (total <= 0) return;
  position_ = std::clamp(static_cast<double>(sizes.value(0)) / total, kMinShare, kMaxShare);
  WriteBodyPosition(position_);
}

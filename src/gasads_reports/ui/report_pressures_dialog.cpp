#include "gasads_reports/ui/report_pressures_dialog.h"

#include <QLocale>

#include "foundation/format.h"
#include "gasads_reports/gad.h"
#include "gasads_reports/report_header_fill.h"
#include "gasads_reports/report_type.h"
#include "gasads_reports/ui/pressure_range_editor.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "report_model/report_options_base.h"
#include "texts/gas_report_editing.h"
#include "ui_framework/forms.h"

namespace {

using namespace form;
using Points = CReportPressuresSubEdit;
using Interpolation = CReportInterpTableSubEditor;
using Dialog = CReportPressuresDialog;

constexpr int kMaxRows = 1000;
constexpr int kUsedColumnChars = 4;

enum StandardPointsControl { FirstStandardSet = 11461, LastStandardSet = 11465 };

Element PointsPart() {
  return Column{
      Label{L"&Measured points:"},
      Row{Grid{Points::Grid}.Chars(64).Lines(14).Wide().Tall(),
          Column{Button{Points::UseAll, L"&Use All"}, Button{Points::ExcludeAll, L"E&xclude All"}, Spring{}}},
  };
}

Element RangePart() {
  return Rows{
      {Label{Dialog::FromLabel, L"&Lowest pressure:"}, Edit{Dialog::From}.Chars(12)},
      {Label{Dialog::ToLabel, L"&Highest pressure:"}, Edit{Dialog::To}.Chars(12), Unit{Dialog::RangeUnit}},
  };
}

const Template kPressuresForm{Dialog::kTemplateId, L"%s: Pressures", [] {
                                return Column{PointsPart(), RangePart(), OkCancel{}};
                              }};

const Template kBetPressuresForm{
    CReportPressuresDialogBET::kTemplateId, L"%s: Pressures", [] {
      return Column{
          Row{PointsPart(),
              Column{Check{CReportPressuresDialogBET::UseTable, L"Use an &interpolation table"},
                     Row{Grid{Interpolation::Grid}.Chars(24).Lines(12).Tall(),
                         Column{CKQGridSubEditor::ButtonColumn(),
                                Button{Interpolation::StandardPointsButton, L"&Standard Points..."}, Spring{}}}}},
          RangePart(),
          OkCancel{},
      };
    }};

const Template kStandardPointsForm{
    11065, L"Standard Points", [] {
      return Column{
          Group{L"Relative pressures to add",
                Radios{FirstStandardSet,
                       {L"&None", L"&One point", L"&Three points", L"&Five points", L"Five &low points"}}},
          OkCancel{},
      };
    }};

/// The pressures of a set, in the user's notation.
CStr ListOf(EStandardPoints choice) {
  QStringList pressures;
  for (const double pressure : StandardPressures(choice)) pressures << QLocale().toString(pressure, 'g');
  return CStr(pressures.join(QLocale().decimalPoint() == u',' ? u"; " : u", "));
}

class StandardPointsDialog final : public CMessageFormDlg {
 public:
  StandardPointsDialog(QWidget* parent, EStandardPoints& choice) : CMessageFormDlg(parent, kStandardPointsForm) {
    SetCurrentField(AddField<CKQRadioField>(FirstStandardSet, LastStandardSet, &choice));
  }

 protected:
  void OnInitDialog() override {
    CMessageFormDlg::OnInitDialog();
    constexpr std::pair<EStandardPoints, TextId> kCaptions[] = {
        {EStandardPoints::OnePoint, text::OneStandardPoint},
        {EStandardPoints::ThreePoints, text::ThreeStandardPoints},
        {EStandardPoints::FivePoints, text::FiveStandardPoints},
        {EStandardPoints::LowFivePoints, text::FiveLowStandardPoints},
    };
    SetFieldText(FirstStandardSet, text::NoStandardPoints);
    for (const auto& [choice, caption] : kCaptions)
      SetFieldText(FirstStandardSet + static_cast<int>(choice), LoadFormat(caption) % ListOf(choice));
  }
};

}  // namespace

bool ChooseStandardPoints(QWidget* parent, EStandardPoints& choice) {
  return StandardPointsDialog(parent, choice).RunModal();
}

// The points.

CReportPressuresSubEdit::CReportPressuresSubEdit(CKQBaseView* view, CPressureTableBase& table, int exclusionBit,
                                                 bool highPressure)
    : CPTable(view, Grid, EMode::MeasuredPoints, &table, highPressure, kMaxRows), bit_(exclusionBit) {
  view->SetCurrentField(GetGrid());
  AddField<CKQButtonField>(UseAll, [this] { ExcludeAllPoints(false); });
  AddField<CKQButtonField>(ExcludeAll, [this] { ExcludeAllPoints(true); });
}

void CReportPressuresSubEdit::SetupGrid() {
  CPTable::SetupGrid();
  AddColumn(text::PointUsedColumn, kUsedColumnChars);
  for (int row = 0; row < GetTable().GetCount(); ++row)
    SetCheckCell(row, UsedColumn(), !GetTable().GetAt(row).TestFlag(bit_));
  SetColumnWidthChars(UsedColumn() + 1, kUsedColumnChars);
}

void CReportPressuresSubEdit::Refresh() {
  CPTable::Refresh();
  SetColumnWidthChars(UsedColumn() + 1, kUsedColumnChars);
}

void CReportPressuresSubEdit::StoreCell(int row, int column, const CStr& text) {
  if (column == UsedColumn()) GetTable().GetAt(row).SetFlag(bit_, text != L"1");
}

void CReportPressuresSubEdit::ExcludeAllPoints(bool excluded) {
  if (!GetGrid()->GetWnd()) return;
  for (CPressureData& point : GetTable()) point.SetFlag(bit_, excluded);
  RefreshRows();
  GetView()->SetModified(true);
}

// The interpolation table.

CReportInterpTableSubEditor::CReportInterpTableSubEditor(CKQBaseView* view, CPressureTableBase& table, EMode mode)
    : CPTable(view, Grid, mode, &table, false, kMaxRows) {
  AttachButtons();
  view->SetCurrentField(GetGrid());
  auto* standard = AddField<CKQButtonField>(StandardPointsButton, [this] { OnAddStandardPoints(); });
  for (CKQField* field : GetGridFields()) ForwardToEditor(field, false, false);
  ForwardToEditor(standard, false, false);
}

void CReportInterpTableSubEditor::EnableTable(bool on) {
  if (on) {
    EnableAll();
  } else {
    DisableAll();
  }
  SetReadOnly(!on);
  GetView()->ShowField(StandardPointsButton, GetMode() != EMode::AbsolutePressures);
  UpdateButtons(on && GetGrid()->HasCurrentCell());
}

void CReportInterpTableSubEditor::OnAddStandardPoints() {
  EStandardPoints choice = EStandardPoints::FivePoints;
  if (ChooseStandardPoints(GetView()->GetWnd(), choice)) AddStandardPoints(GetTable(), choice);
  RefreshRows();
  GetView()->SetModified(true);
}

// The dialogs.

CReportPressuresDialog::CReportPressuresDialog(QWidget* parent, GAD* data, ReportId report, const CStr& title,
                                               CPressureRange& range)
    : CReportPressuresDialog(parent, kTemplateId, data, report, title, range) {}

CReportPressuresDialog::CReportPressuresDialog(QWidget* parent, int templateId, GAD* data, ReportId report,
                                               const CStr& title, CPressureRange& range)
    : CMessageFormDlg(parent, templateId, false, title) {
  new CPressureRangeSubEditor(this, range, {From, FromLabel, To, ToLabel, RangeUnit});
  const int bit = data ? data->GetExclusionBit(report) : -1;
  if (bit < 0) return;
  const CGasAdsSample* sample = data->GetSample();
  const bool highPressure = sample && sample->GetGasCollectedData().HasFeature(EFeature::HighPressure);
  points_ = new CReportPressuresSubEdit(this, data->GetPressureTable(), bit, highPressure);
}

void CReportPressuresDialog::OnInitDialog() {
  CMessageFormDlg::OnInitDialog();
  if (points_) return points_->Refresh();
  for (const int id : {Points::UseAll, Points::ExcludeAll, Points::Grid}) EnableField(id, false);
}

CReportPressuresDialogBET::CReportPressuresDialogBET(QWidget* parent, GAD* data, ReportId report, const CStr& title,
                                                     CPressureRange& range, CPressureTableBase& interpolation,
                                                     bool& useTable)
    : CReportPressuresDialog(parent, kTemplateId, data, report, title, range), useTable_(useTable) {
  AddField<CKQCheckField>(UseTable, &useTable_)->On(EEventKind::ButtonClicked, [this] {
    table_->EnableTable(useTable_);
  });
  table_ = new CReportInterpTableSubEditor(
      this, interpolation, range.GetFlag() ? CPTable::EMode::RelativePressures : CPTable::EMode::AbsolutePressures);
}

void CReportPressuresDialogBET::OnInitDialog() {
  CReportPressuresDialog::OnInitDialog();
  table_->EnableTable(useTable_);
}

// The report type's part.

bool CReportType::EditPressures(CKQBaseView& view, CPressureRange& range, CPressureTableBase* interpolation,
                                bool* useInterpolation) {
  auto* options = dynamic_cast<CReportOptionsBase*>(GetParent());
  if (!view.GetWnd() || !GetParent()) return false;
  auto* sample = dynamic_cast<CGasAdsSample*>(options ? options->GetParent() : nullptr);
  std::unique_ptr<GAD> data;
  if (sample) {
    CGasAdsCollectedData& collected = sample->GetGasCollectedData();
    data = std::make_unique<GAD>(sample, options, &collected.GetPressureTable().GetPoints());
    // A data set with a problem still shows the points that it holds.
    FillReportHeader(collected, *data);
  }

  const CPressureRange savedRange = range;
  bool savedUse = useInterpolation && *useInterpolation;
  std::optional<CPressureTableBase> savedTable;
  if (interpolation) savedTable.emplace(*interpolation);

  bool accepted = false;
  if (interpolation && useInterpolation) {
    accepted = CReportPressuresDialogBET(view.GetWnd(), data.get(), GetOptionCode(), GetDisplayName(), range,
                                         *interpolation, *useInterpolation)
                   .RunModal();
  } else {
    accepted = CReportPressuresDialog(view.GetWnd(), data.get(), GetOptionCode(), GetDisplayName(), range).RunModal();
  }
  if (!accepted) {
    range.Set(savedRange.GetFrom(), savedRange.GetTo(), savedRange.GetFlag());
    if (interpolation) interpolation->CopyFrom(*savedTable);
    if (useInterpolation) *useInterpolation = savedUse;
    return false;
  }
  if (data) data->CopyExclusionsToSample(GetOptionCode());
  view.SetModified(true);
  return true;
}

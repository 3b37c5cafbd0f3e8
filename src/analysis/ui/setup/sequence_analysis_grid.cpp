#include "analysis/ui/setup/sequence_analysis_grid.h"

#include "analysis/samples/sequence_port_values.h"
#include "foundation/format.h"
#include "texts/analysis_setup.h"

namespace {

enum Column { FreeSpace, TubeMass, TotalMass, SampleMass, FirstStep };

constexpr int kPorts = CAnalysisStepData::kPortCount;
constexpr int kStepColumnChars = 4;

TFormattedNumeric<double>& ValueOf(SSequencePortValues& values, int column) {
  TFormattedNumeric<double>* all[] = {&values.freeSpace, &values.tubeMass, &values.totalMass, &values.sampleMass};
  return *all[column];
}

/// The port's values after an entry. The tube takes up a change of the sample or the total.
SSequencePortValues WithEntry(int port, int column, double entry) {
  SSequencePortValues values = GetSequencePortValues()[port];
  ValueOf(values, column).SetValue(entry);
  if (column == TubeMass) {
    values.totalMass.SetValue(entry + values.sampleMass.GetValue());
  } else if (column != FreeSpace) {
    values.tubeMass.SetValue(values.totalMass.GetValue() - values.sampleMass.GetValue());
  }
  // A sample that is entered by itself may well outweigh the total that stands there.
  if (column == SampleMass && values.tubeMass.GetValue() < 0) {
    values.tubeMass.SetValue(0);
    values.totalMass = values.sampleMass;
  }
  return values;
}

}  // namespace

CSequenceAnalysisGrid::CSequenceAnalysisGrid(CKQBaseView* view, int gridId, int summaryId, const AnalysisSteps& steps,
                                             bool applyAtOnce)
    : CKQGridSubEditor(view, gridId), summaryId_(summaryId), steps_(steps), applyAtOnce_(applyAtOnce) {
  SetMinRows(kPorts);
  SetMaxRows(kPorts);
}

int CSequenceAnalysisGrid::GetSelectedStep() const { return GetCurrentColumn() - FirstStep; }

void CSequenceAnalysisGrid::SetupGrid() {
  AddNumericColumn(text::FreeSpaceHeading, text::PortValueHint, DManualFreespace::Formatter());
  for (const TextId heading : {text::TubeMassHeading, text::TotalMassHeading, text::SampleMassHeading})
    AddNumericColumn(heading, text::PortValueHint, DSampleMass::Formatter());
  SetDataRowCount(kPorts);
  NumberRows();
  Refresh();
}

void CSequenceAnalysisGrid::Refresh() {
  const int row = GetCurrentRow();
  const int column = GetCurrentColumn();
  TakeSequencePortValues(steps_);
  TrimColumns(FirstStep);
  for (int number = 1; const auto& step : steps_) {
    step->SetStepNumber(number++);
    const int added = AddColumn(CStr::FromInt(step->GetStepNumber()), kStepColumnChars, text::StepColumnHint);
    for (int port = 0; port < kPorts; ++port) {
      SetCellText(port, added, step->GetPortFile(port).IsEmpty() ? L" " : L" X ");
      GetCell(port, added)->Attributes().alignment = Qt::AlignCenter;
    }
    LockColumn(added);
  }
  for (int port = 0; port < kPorts; ++port) ShowValues(port);
  if (row >= 0) SetCurrentCell(row, std::min(column, GetDataColumnCount() - 1));
  GetGrid()->UpdateErrorMark();
  OnSelChanged();
}

void CSequenceAnalysisGrid::ShowValues(int port) {
  for (int column = 0; column < FirstStep; ++column)
    SetNumericCell(port, column, ValueOf(GetSequencePortValues()[port], column).GetValue());
  RedrawCell();
}

bool CSequenceAnalysisGrid::ValidateCell(int row, int column, const CStr& /*text*/, bool& /*showError*/) {
  if (column >= FirstStep || column == FreeSpace) return true;
  const SSequencePortValues values = WithEntry(row, column, GetCellValue<double>(row, column));
  return values.tubeMass.IsInRange() && values.totalMass.IsInRange();
}

void CSequenceAnalysisGrid::StoreCell(int row, int column, const CStr& /*text*/) {
  if (column >= FirstStep) return;
  SSequencePortValues& values = GetSequencePortValues()[row];
  values = WithEntry(row, column, GetCellValue<double>(row, column));
  values.taken = true;
  for (const int other : {TubeMass, TotalMass}) {
    if (other != column) SetNumericCell(row, other, ValueOf(values, other).GetValue());
  }
  RedrawCell();
  if (applyAtOnce_) static_cast<void>(ApplySequencePortValues(steps_));  // It tells the operator itself.
  GetView()->OnDataChanged();
}

void CSequenceAnalysisGrid::OnSelChanged() {
  const int index = GetSelectedStep();
  CStr summary;
  for (int port = 0; index >= 0 && index < std::ssize(steps_) && port < kPorts; ++port) {
    summary +=
        MakeFormat(L"%d     %s\n") % (port + 1) % steps_[index]->GetPortFile(port).GetCompactPath(kSamplePathLength);
  }
  GetView()->SetFieldText(summaryId_, summary);
}

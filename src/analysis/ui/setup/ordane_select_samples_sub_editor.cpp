#include "analysis/ui/setup/ordane_select_samples_sub_editor.h"

#include "chemisorption_method/conditions/analysis_conditions.h"
#include "chemisorption_method/sample/ordane_sample.h"
#include "foundation/storage/subset_types.h"
#include "link/records/analyzer_layout.h"
#include "ui_framework/fields/unit_text.h"
#include "ui_framework/files/file_locations.h"
#include "ui_framework/forms.h"

using namespace port_control;

namespace {

constexpr int kMethodChars = 40;

struct SNumberColumn {
  int firstId;
  const wchar_t* heading;
  const TFormatter<double>& (*formatter)();

  /// The label that shows the column's unit follows the ids of the ports.
  int UnitId() const { return firstId + kAnalyzerPorts; }
};

constexpr SNumberColumn kNumberColumns[] = {
    {FirstTubeMass, L"Empty tube", DSampleMass::Formatter},
    {FirstTotalMass, L"Sample + tube", DSampleMass::Formatter},
    {FirstSampleMass, L"Sample mass", DSampleMass::Formatter},
    {FirstDensity, L"Density", DSampleDensity::Formatter},
    {FirstWarmFreeSpace, L"Warm free space", DManualFreespace::Formatter},
    {FirstColdFreeSpace, L"Cold free space", DManualFreespace::Formatter},
};

}  // namespace

form::Element COrdaneSelectSamplesSubEditor::PortRows() {
  using namespace form;
  Cells headings{Gap{}, Label{L"Sample"}};
  Cells units{Gap{}, Gap{}};
  for (const SNumberColumn& column : kNumberColumns) {
    headings.push_back(Label{column.heading});
    units.push_back(Unit{column.UnitId()});
  }
  std::vector<Cells> lines{headings, units};
  for (int port = 0; std::cmp_less(port, kAnalyzerPorts); ++port) {
    lines.push_back({Separator{}});
    lines.push_back({Label{L"Port &" + std::to_wstring(port + 1)}.Bold(),
                     Row{Button{FirstNew + port, L"New"}.Tip(L"Make a new sample for this port"),
                         Button{FirstBrowse + port, L"Browse..."}.Tip(L"Choose a sample file, or name a new one"),
                         Button{FirstOpen + port, L"Open"}.Tip(L"Edit the sample and its analysis conditions"),
                         Button{FirstRemove + port, L"Remove"}.Tip(L"Take the sample off the port; its file stays"),
                         Value{FirstFile + port}.Wide()}});
    Cells values{Gap{}, TextEdit{FirstLabel + port}};
    for (const SNumberColumn& column : kNumberColumns) values.push_back(Edit{column.firstId + port});
    lines.push_back(values);
  }
  return Rows(lines);
}

form::Element COrdaneSelectSamplesSubEditor::MethodRow() {
  using namespace form;
  return Row{Label{L"New samples on all ports, from the &method:"}, Combo{Method}.Chars(kMethodChars), Spring{}};
}

COrdaneSelectSamplesSubEditor::COrdaneSelectSamplesSubEditor(CKQBaseView* view,
                                                             std::shared_ptr<CAnalysisSamplesData> table,
                                                             bool withMasses)
    : CAnalysisSamplesSubEditor(view, std::move(table), withMasses, subset_type::ChemSample),
      freeSpaces_(GetTable().GetPortCount()) {
  for (int port = 0; port < GetTable().GetPortCount(); ++port) {
    for (const auto& [id, value] : {std::pair{FirstWarmFreeSpace + port, &freeSpaces_[port].warm},
                                    {FirstColdFreeSpace + port, &freeSpaces_[port].cold}}) {
      if (view->HasControl(id)) AddRowField(port, AddField<CKQNumericEditField<double>>(id, value));
    }
  }
  for (const SNumberColumn& column : kNumberColumns) {
    if (view->HasControl(column.UnitId())) AddField<CUnitText>(column.UnitId(), column.formatter().GetUnits());
  }
}

void COrdaneSelectSamplesSubEditor::RefreshRow(int port) {
  const auto sample = GetRowSample(GetTable(), port);
  const CFreeSpaceOptions options = sample ? sample->GetAnalysisConditions().freeSpace : CFreeSpaceOptions(nullptr);
  freeSpaces_.at(port) = {options.GetFirstFreeSpace(), options.GetSecondFreeSpace()};
  CAnalysisSamplesSubEditor::RefreshRow(port);
  for (const int first : {FirstWarmFreeSpace, FirstColdFreeSpace}) {
    if (CKQField* field = FindField(first + port); field && !sample) field->Disable();
  }
}

bool COrdaneSelectSamplesSubEditor::StoreRow(int port, CSampleBase& sample) {
  const bool weighed = CAnalysisSamplesSubEditor::StoreRow(port, sample);
  const auto* chemisorption = dynamic_cast<COrdaneSample*>(&sample);
  if (!chemisorption) return weighed;
  CFreeSpaceOptions& options = chemisorption->GetAnalysisConditions().freeSpace;
  const bool changed = options.GetFirstFreeSpace().GetValue() != freeSpaces_[port].warm.GetValue();
  options.SetFirstFreeSpace(freeSpaces_[port].warm);
  options.SetSecondFreeSpace(freeSpaces_[port].cold);
  return weighed || changed;
}

void COrdaneSelectSamplesSubEditor::PrepareMethodFile(CFileSpec& file, const CFileSpec& methodFile) {
  const COrdaneMethod method(&CFileLocations::Get()->GetFileManager(), methodFile, EAccessMode::Read);
  CopySampleText(file, nullptr, method.IsValid() ? &method : nullptr);
}

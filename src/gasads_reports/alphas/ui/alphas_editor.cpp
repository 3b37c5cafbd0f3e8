#include "gasads_reports/alphas/ui/alphas_editor.h"

#include "foundation/file_spec.h"
#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "gasads_reports/alphas/alphas_report.h"
#include "gasads_reports/alphas/reference_curve_file.h"
#include "gasads_reports/ui/fit_editor_parts.h"
#include "gasads_reports/ui/lockable_field.h"
#include "platform/encoding.h"
#include "platform/file_system.h"
#include "shell/file_subsystem.h"
#include "texts/alphas_report.h"
#include "texts/thickness_curves.h"
#include "texts/windows.h"
#include "ui_framework/fields/button_field.h"
#include "ui_framework/fields/check_field.h"
#include "ui_framework/fields/numeric_edit_field.h"
#include "ui_framework/fields/static_field.h"
#include "ui_framework/files/file_selector.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/views/min_max_sub_editor.h"
#include "units/units_list.h"

namespace {

using namespace form;
using Editor = CAlphaSEditor;
using NumberField = CKQNumericEditField<double>;

enum GridColumn { PressureColumn = 0, ValueColumn = 1 };

const CKQPoint kSmallest{CAlphaSReportType::kFirstPressure, CAlphaSReportType::kFirstValue};
CKQPoint Largest() { return {DPressureAlphaS().GetMax(), DAlphaS().GetMax()}; }

constexpr int kCompactName = 54;

SFileListEntry* ReferenceFolder() {
  CFileSubsystem* files = GetFileSubsystem();
  return files ? &files->GetDirectory(EDirectoryKind::Reference) : nullptr;
}

/// The path that the user chose, or empty.
CStr AskForFile(QWidget* parent, bool saving) {
  CFileSelectorOptions options = *FindFileSelectorKind(saving ? ESelectorKind::Save : ESelectorKind::Open);
  options.title = saving ? text::AlphaSSaveTitle : text::AlphaSOpenTitle;
  if (saving) options.overwritePrompt = true;
  CFileSelector selector(options, CFileSpec(L"*.ALS"), ReferenceFolder(), 0, {}, parent);
  selector.AddFileTypeFilter(EFileType::AlphaSCurve);
  return selector.Run() ? selector.GetSelectedPath() : CStr();
}

const Template kAlphaSForm{CAlphaSReportType::kEditorForm, L"Alpha-S Method", CAlphaSEditor::OptionControls()};

}  // namespace

Element CAlphaSEditor::OptionControls() {
  return Column{
      Group{L"Reference curve",
            Column{Row{Grid{Points}.Chars(40).Lines(9), Column{CKQGridSubEditor::ButtonColumn(), Spring{}}},
                   Row{Value{ReferenceName}.Chars(54), Spring{}},
                   Row{Button{LoadCurve, L"&Load..."}, Button{SaveCurve, L"&Save..."}, Spring{}},
                   Rows{{Label{AreaLabel, L"Reference &area:"}, Edit{Area}, Unit{AreaUnit}}}}},
      Group{L"Calculation", Row{Rows{{Label{LimitsLabel, L"&Fit interval:"}, Edit{LowerLimit}, Label{L"to"},
                                      Edit{UpperLimit}, Label{L"alpha-S"}}},
                                Button{Pressures, L"Press&ures..."}}},
      Group{L"Pages",
            Column{Check{TableSelected, L"Alpha-S &report"},
                   PlotBlock(PlotSelected, L"Alpha-S &plot", Overlays,
                             {AutoX, XLabel, MinimumX, MaximumX, XUnit, AutoY, YLabel, MinimumY, MaximumY, YUnit})}},
  };
}

CAlphaSEditor::CAlphaSEditor(CEditorHost* host, CAlphaSReportType& type) : CAlphaSEditor(kAlphaSForm, host, type) {}

CAlphaSEditor::CAlphaSEditor(const Template& form, CEditorHost* host, CAlphaSReportType& type)
    : CKQIEditor(form, host, &type, type.GetFileManager(), type.GetFileSpec()), type_(type) {
  Build();
}

void CAlphaSEditor::Build() {
  CAlphaSReportType& type = type_;
  if (HasControl(Points)) {
    table_ = new CAlphaSTable(this, Points);
    table_->AttachButtons();
    for (CKQField* field : table_->GetGridFields()) Lockable(*this, field);
    Lockable(*this, AddField<CKQButtonField>(SaveCurve, [this] { SaveReferenceCurve(); }));
  }
  Lockable(*this, AddField<CKQButtonField>(LoadCurve, [this] { LoadReferenceCurve(); }));
  AddField<CKQStaticField>(ReferenceName, type.referenceName);
  if (HasControl(LowerLimit) && HasControl(UpperLimit)) {
    auto* lower = Lockable(*this, AddField<NumberField>(LowerLimit, &type.lowerLimit, LimitsLabel, 0));
    auto* upper = Lockable(*this, AddField<NumberField>(UpperLimit, &type.upperLimit, 0, 0));
    new CKQMinMaxSubEditor<double>(this, lower, upper);
  }
  auto* area = Lockable(*this, AddField<NumberField>(Area, &type.referenceArea, AreaLabel, AreaUnit));
  area->SetOption(true);
  area->On(EEventKind::ValueCommitted, [this] { ReferenceChanged(); });
  if (HasControl(Pressures)) {
    Lockable(*this, AddField<CKQButtonField>(Pressures, [this] {
      if (type_.EditPressureRange(*this)) ReferenceChanged();
    }));
  }
  Lockable(*this, AddField<CKQCheckField>(TableSelected, &type.tableSelected));
  auto* plot = Lockable(*this, AddField<CKQCheckField>(PlotSelected, &type.plotSelected));
  auto* overlays = Lockable(*this, AddField<CKQCheckField>(Overlays, &type.plot.overlay));
  auto* autoX = Lockable(*this, AddField<CKQCheckField>(AutoX, &type.plot.autoX));
  auto* autoY = Lockable(*this, AddField<CKQCheckField>(AutoY, &type.plot.autoY));
  const double largestQuantity = DVolumeAds().GetMax();
  const CUnitsList quantity = UnitsOf<GasAmountAdsorbed_T>();
  auto* minX = Lockable(*this, AddField<NumberField>(MinimumX, &type.plot.lower.x, 8, 4, XLabel, 0)->SetRange(0, 1000));
  auto* maxX = Lockable(*this, AddField<NumberField>(MaximumX, &type.plot.upper.x, 9, 4, 0, XUnit)->SetRange(0, 1000));
  auto* minY = Lockable(*this, AddField<NumberField>(MinimumY, &type.plot.lower.y, 9, 4, YLabel, 0, quantity)
                                   ->SetRange(-largestQuantity, largestQuantity));
  auto* maxY = Lockable(*this, AddField<NumberField>(MaximumY, &type.plot.upper.y, 9, 4, 0, YUnit, quantity)
                                   ->SetRange(-largestQuantity, largestQuantity));
  new CKQMinMaxSubEditor<double>(this, minX, maxX);
  new CKQMinMaxSubEditor<double>(this, minY, maxY);
  LinkPlotFields(plot, overlays, autoX, minX, maxX, autoY, minY, maxY);
  InitView();
  if (!type.GetParent() && HasControl(Pressures)) EnableField(Pressures, false);
  ApplyCurrentLockState();
}

void CAlphaSEditor::SetReferenceName(const CStr& name) {
  type_.referenceName = name;
  SetFieldText(ReferenceName, name);
}

bool CAlphaSEditor::ReadReferenceCurve(const CStr& path) {
  const std::optional<Bytes> bytes = ReadWholeFile(path);
  if (!bytes) {
    CMsgBox::Error(LoadFormat(text::ThicknessFileCannotOpen) % path, GetWnd());
    return false;
  }
  SetTitle(path);
  const SReferenceCurveText curve = ParseReferenceCurveText(ToWindows1252(DecodeText(*bytes)));
  type_.referenceCurve = curve.points;
  type_.referenceArea.Value() = curve.area;
  if (!curve.complete) CMsgBox::Error(LoadFormat(text::ThicknessFileUnreadable) % path, GetWnd());
  return true;
}

bool CAlphaSEditor::WriteReferenceCurve(const CStr& path) {
  const std::string text = MakeReferenceCurveText(type_.referenceArea.GetValue(), type_.referenceCurve);
  if (WriteFileAtomically(path, ByteSpan(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()))) {
    return true;
  }
  CMsgBox::Error(LoadFormat(text::SaveFailed) % path, GetWnd());
  return false;
}

bool CAlphaSEditor::LoadReferenceCurve() {
  const CStr path = AskForFile(GetWnd(), false);
  if (path.IsEmpty()) return false;
  if (ReadReferenceCurve(path)) {
    SetReferenceName(CFileSpec(path).GetCompactPath(kCompactName));
    UpdateControls();
    SetModified(true);
    if (table_) table_->LoadGrid();
    ReferenceChanged();
  }
  return true;
}

bool CAlphaSEditor::SaveReferenceCurve() {
  CommitCurrentField();
  const CStr path = AskForFile(GetWnd(), true);
  if (path.IsEmpty()) return false;
  if (table_ && WriteReferenceCurve(path)) {
    SetReferenceName(CFileSpec(path).GetCompactPath(kCompactName));
    SetModified(true);
  }
  return true;
}

// The table.

CAlphaSTable::CAlphaSTable(CAlphaSEditor* editor, int gridId) : CKQGridSubEditor(editor, gridId), editor_(editor) {}

void CAlphaSTable::SetupGrid() {
  SetMinRows(1);
  AddNumericColumn(CStr(text::RelativePressureColumn), CStr(text::RelativePressureColumnHint),
                   DPressureAlphaS::Formatter());
  AddNumericColumn(CStr(text::AlphaSValueColumn), CStr(text::AlphaSValueColumnHint), DAlphaS::Formatter());
  LoadGrid();
}

void CAlphaSTable::LoadGrid() {
  DeleteAllRows();
  PointTable& curve = editor_->GetReportType().referenceCurve;
  if (curve.IsEmpty()) curve.Add(kSmallest);
  SetDataRowCount(curve.GetCount());
  for (int row = 0; row < curve.GetCount(); ++row) ShowRow(row);
  RedrawCell(-1, -1);
}

void CAlphaSTable::ShowRow(int row) {
  const CKQPoint& point = editor_->GetReportType().referenceCurve[row];
  SetNumericCell(row, PressureColumn, point.x);
  SetNumericCell(row, ValueColumn, point.y);
  NumberRow(row);
}

bool CAlphaSTable::ValidateCell(int row, int column, const CStr& /*text*/, bool& /*showError*/) {
  // Each row lies between its neighbours, so that the curve keeps its points in order.
  const int last = GetDataRowCount() - 1;
  const double value = GetCellValue<double>(row, column);
  const double previous = row == 0 ? kSmallest[column] : GetCellValue<double>(row - 1, column);
  const double next = row == last ? Largest()[column] : GetCellValue<double>(row + 1, column);
  const bool aboveOk = row == 0 ? previous <= value : previous < value;
  const bool belowOk = row == last ? value <= next : value < next;
  const bool valid = aboveOk && belowOk;
  if (valid) editor_->SetModified(true);
  return valid;
}

void CAlphaSTable::StoreCell(int row, int column, const CStr& /*text*/) {
  PointTable& curve = editor_->GetReportType().referenceCurve;
  while (curve.GetCount() <= row) curve.Add(CKQPoint(0, 0));
  curve[row][column] = GetCellValue<double>(row, column);
  Changed();
}

namespace {

/// Each coordinate as its value type keeps it: near a limit it becomes the limit, clearly beyond it stays.
CKQPoint AsStored(const CKQPoint& point) {
  DPressureAlphaS x;
  DAlphaS y;
  return {x.SetValue(point.x), y.SetValue(point.y)};
}

}  // namespace

bool CAlphaSTable::InsertRow(int row) {
  PointTable& curve = editor_->GetReportType().referenceCurve;
  if (row < 0 || row >= curve.GetCount()) return false;
  const CKQPoint here = curve[row];
  if (!(here.x > kSmallest.x && here.y > kSmallest.y)) return false;
  const CKQPoint inserted = AsStored(row == 0 ? here / 2 : (curve[row - 1] + here) / 2);
  if (!curve.InsertAt(inserted, row) || !CKQGridSubEditor::InsertRow(row)) return false;
  ShowRow(row);
  NumberRows();
  Changed();
  return true;
}

bool CAlphaSTable::AppendRow() {
  PointTable& curve = editor_->GetReportType().referenceCurve;
  const int count = curve.GetCount();
  if (GetDataRowCount() == 0 || count == 0) return false;
  const CKQPoint last = curve[count - 1];
  const CKQPoint appended = AsStored(count == 1 ? last * 2 : last * 2 - curve[count - 2]);
  if (!curve.Add(appended) || !CKQGridSubEditor::AppendRow()) return false;
  ShowRow(count);
  Changed();
  return true;
}

bool CAlphaSTable::DeleteRow(int row) {
  PointTable& curve = editor_->GetReportType().referenceCurve;
  if (GetDataRowCount() <= GetMinRows() || !curve.RemoveAt(row)) return false;
  CKQGridSubEditor::DeleteRow(row);
  NumberRows();
  Changed();
  return true;
}

void CAlphaSTable::ClearRows() {
  editor_->GetReportType().referenceCurve.RemoveAll();
  LoadGrid();
  Changed();
}

void CAlphaSTable::Changed() {
  editor_->SetModified(true);
  RedrawCell(-1, -1);
  editor_->ReferenceChanged();
}

// Opening.

bool CAlphaSReportType::Edit(CContainer* window) {
  if (!window) return false;
  (new CAlphaSEditor(window, *this))->SaveSnapshot();
  return true;
}

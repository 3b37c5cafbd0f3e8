#include "gasads_reports/alphas/ui/alphas_editor.h"

#include "foundation/file_spec.h"
#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "foundation/storage/write_failure.h"
#include "gasads_reports/alphas/alphas_report.h"
#include "gasads_reports/alphas/reference_curve_file.h"
#include "gasads_reports/ui/fit_editor_parts.h"
#include "gasads_reports/ui/lockable_field.h"
#include "gasads_reports/ui/pore_editor_parts.h"
#include "gasads_reports/ui/report_editor.h"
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
#include "ui_framework/views/form_view.h"
#include "ui_framework/views/min_max_sub_editor.h"
#include "units/units_list.h"

namespace {

using namespace form;
using Editor = CAlphaSEditor;

const CKQPoint kSmallest{CAlphaSReportType::kFirstPressure, CAlphaSReportType::kFirstValue};
CKQPoint Largest() { return {DPressureAlphaS().GetMax(), DAlphaS().GetMax()}; }

constexpr int kCompactName = 54;

SFileListEntry* ReferenceFolder() {
  CFileSubsystem* files = GetFileSubsystem();
  return files ? &files->GetDirectory(EDirectoryKind::Reference) : nullptr;
}

/// The path that the user chose, or empty.
CStr AskForFile(QWidget* parent, bool saving) {
  CFileSelectorOptions options = OpenOrSaveKind(saving);
  options.title = saving ? text::AlphaSSaveTitle : text::AlphaSOpenTitle;
  if (saving) options.overwritePrompt = true;
  CFileSelector selector(options, CFileSpec(L"*.ALS"), ReferenceFolder(), 0, {}, parent);
  selector.AddFileTypeFilter(EFileType::AlphaSCurve);
  return selector.Run() ? selector.GetSelectedPath() : CStr();
}

const Template kAlphaSForm{CAlphaSReportType::kEditorForm, L"Alpha-S Method",
                           [] { return CAlphaSEditor::OptionControls(); }};

}  // namespace

Element CAlphaSEditor::OptionControls() {
  return Column{
      Group{L"Reference curve",
            Column{Row{Grid{Points}.Chars(40).Lines(9), Column{CKQGridSubEditor::ButtonColumn(), Spring{}}},
                   Row{Value{ReferenceName}.Chars(54), Spring{}},
                   Row{Button{LoadCurve, L"&Load..."}, Button{SaveCurve, L"&Save..."}, Spring{}},
                   Rows{{Label{AreaLabel, L"Reference &area:"}, Edit{Area}, Unit{AreaUnit}},
                        {Label{QuantityLabel, L"Reference &quantity at 0.4:"}, Edit{Quantity}, Unit{QuantityUnit}}},
                   Text{L"The quantity is what the reference adsorbs at 0.4, by which its alpha-S values were "
                        L"divided. Without it (0) the report gives no area."}}},
      Group{L"Calculation", Row{Rows{{Label{LimitsLabel, L"&Fit interval:"}, Edit{LowerLimit}, Label{L"to"},
                                      Edit{UpperLimit}, Label{L"alpha-S"}}},
                                Button{Pressures, L"Press&ures..."}}},
      Group{L"Pages", Column{Check{TableSelected, L"Alpha-S &report"}, LinearPlotBlock(L"Alpha-S &plot")}},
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
    lower->On(EEventKind::ValueCommitted, [this] { LimitsChanged(); });
    upper->On(EEventKind::ValueCommitted, [this] { LimitsChanged(); });
  }
  auto* area = Lockable(*this, AddField<NumberField>(Area, &type.referenceArea, AreaLabel, AreaUnit));
  area->SetOption(true);
  area->On(EEventKind::ValueCommitted, [this] { ReferenceChanged(); });
  auto* quantity =
      Lockable(*this, AddField<NumberField>(Quantity, &type.referenceQuantity, QuantityLabel, QuantityUnit));
  quantity->SetOption(true);
  quantity->On(EEventKind::ValueCommitted, [this] { ReferenceChanged(); });
  if (HasControl(Pressures)) {
    Lockable(*this, AddField<CKQButtonField>(Pressures, [this] {
      if (type_.EditPressureRange(*this)) ReferenceChanged();
    }));
  }
  Lockable(*this, AddField<CKQCheckField>(TableSelected, &type.tableSelected));
  const double largestQuantity = DVolumeAds().GetMax();
  AddLinearPlotFields(*this, type.plot, type.plotSelected, {9, 4, {}, 0, DAlphaS().GetMax()},
                      {9, 4, UnitsOf<GasAmountAdsorbed_T>(), -largestQuantity, largestQuantity});
  InitView();
  if (!type.GetParent() && HasControl(Pressures)) EnableField(Pressures, false);
  // The form is also the interactive page's, where a restricted user sees the options without changing them.
  ApplyReportFormAccess(*this, {}, true);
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
  const SReferenceCurveText curve = ParseReferenceCurveText(ToWindows1252(DecodeText(*bytes)));
  // Alpha-S values that do not rise with pressure match no isotherm point to one value of the reference.
  const auto sound = [](double value) { return std::isfinite(value) && value >= 0; };
  if (!RisesStrictly(curve.points) || !sound(curve.area) || !sound(curve.referenceQuantity)) {
    CMsgBox::Error(LoadFormat(text::CurveFileNotRising) % path, GetWnd());
    return false;
  }
  // An empty file, or one of its area alone, would leave a curve that reads no point of any isotherm.
  if (curve.points.GetCount() < 2) {
    CMsgBox::Error(LoadFormat(text::CurveFileTooFewPoints) % path, GetWnd());
    return false;
  }
  SetTitle(path);
  type_.referenceCurve = curve.points;
  type_.referenceArea.Value() = curve.area;
  type_.referenceQuantity.Value() = curve.referenceQuantity;
  if (!curve.complete) CMsgBox::Error(LoadFormat(text::ThicknessFileUnreadable) % path, GetWnd());
  return true;
}

bool CAlphaSEditor::WriteReferenceCurve(const CStr& path) {
  const std::string text =
      MakeReferenceCurveText(type_.referenceArea.GetValue(), type_.referenceCurve, type_.referenceQuantity.GetValue());
  if (WriteFileAtomically(path, ByteSpan(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()))) {
    return true;
  }
  CMsgBox::Error(LoadFormat(text::SaveFailed) % path % DescribeWriteFailure(LastFileError()), GetWnd());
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

CAlphaSTable::CAlphaSTable(CAlphaSEditor* editor, int gridId)
    : CRisingPointTable(editor, gridId, kSmallest, Largest()), editor_(editor) {}

void CAlphaSTable::SetupGrid() {
  SetMinRows(1);
  AddNumericColumn(CStr(text::RelativePressureColumn), CStr(text::RelativePressureColumnHint),
                   DPressureAlphaS::Formatter());
  AddNumericColumn(CStr(text::AlphaSValueColumn), CStr(text::AlphaSValueColumnHint), DAlphaS::Formatter());
  LoadGrid();
}

PointTable& CAlphaSTable::GetPoints() const { return editor_->GetReportType().referenceCurve; }

CKQPoint CAlphaSTable::Stored(const CKQPoint& point) const {
  DPressureAlphaS x;
  DAlphaS y;
  return {x.SetValue(point.x), y.SetValue(point.y)};
}

void CAlphaSTable::PointsChanged() {
  editor_->SetModified(true);
  RedrawCell(-1, -1);
  editor_->ReferenceChanged();
}

void CAlphaSTable::CellAccepted() { editor_->SetModified(true); }

// Opening.

bool CAlphaSReportType::Edit(CContainer* window) { return OpenReportEditor<CAlphaSEditor>(window, *this, kEditorForm); }

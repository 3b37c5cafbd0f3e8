#include "gasads_reports/bjh/ui/bjh_tabular_editors.h"

#include "foundation/format.h"
#include "gasads_reports/bjh/ui/bjh_editor.h"
#include "gasads_reports/bjh/ui/bjh_pore_editors.h"
#include "gasads_reports/ui/lockable_field.h"
#include "gasads_reports/ui/pore_editor_parts.h"
#include "gasads_reports/ui/pore_sub_editors.h"
#include "texts/pore_reports.h"
#include "ui_framework/forms.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/views/form_view.h"

namespace {

using namespace form;

const Template kTabularTemplate{
    BJHTabularEditor::kTemplateId, L"Tabular Report", [] {
      using enum BJHTabularEditor::Control;
      return Column{Group{L"Report at", Column{Radios{FirstKind, {L"&Fixed pore sizes", L"The computed &intervals"}},
                                               Row{Button{FixedSizes, L"Fixed &pore sizes..."}, Spring{}}}},
                    Row{Button{Columns, L"&Columns..."}, Spring{}}};
    }};

// The window texts of these two are formats that receive the method and the branch, so that the windows of a BJH and
// a Dollimore-Heal report of one branch tell each other apart.
const Template kColumnTemplate{BJHColumnEditor::kTemplateId, L"%1% Tabular Report Columns",
                               [] { return ColumnFormContent(1); }};
const Template kPoreTableTemplate{
    BJHPoreTableEditor::kTemplateId, L"%1% Fixed Pore Sizes", [] {
      return Row{Grid{BJHPoreTableEditor::kGrid}.Chars(60).Lines(12), CKQGridSubEditor::ButtonColumn()};
    }};

CStr TitleOf(const Template& form, const CBJHBaseReportType& type, TextId titleId) {
  return CStr(MakeFormat(CStr(form.GetTitle())) % (type.GetMethodText() + L" " + CStr(titleId)));
}

/// Kind 0 leaves a column out; column 1 alone may show the pore-size interval.
constexpr int kLastKindOfFirstColumn = eDiameterInterval;
constexpr int kLastKindOfOtherColumns = eRelativePressureColumn;

}  // namespace

// The tabular report.

BJHTabularEditor::BJHTabularEditor(CEditorHost* host, CBJHBaseReportType& type)
    : CKQIEditor(kTemplateId, host, &type, type.GetFileManager(), type.GetFileSpec()),
      type_(type),
      readOnly_(IsReadOnlyTemplate(type)) {
  // The options form owns the report type's snapshots.
  EnableSnapshots(false);
  SaveSnapshot();
  SetTitle(
      CStr(LoadFormat(type.IsBJH() ? text::BjhTabularEditorTitle : text::DhTabularEditorTitle) % type.GetBranchText()));
  auto* kind = Lockable(*this, AddField<CKQRadioField>(FirstKind, FirstKind + 1, &type.columnMode_));
  SetCurrentField(kind);
  auto* fixedSizes = AddField<CKQButtonField>(FixedSizes, [this] { OpenFixedSizes(); });
  kind->EnableWhenSelected(fixedSizes, FirstKind);
  AddField<CKQButtonField>(Columns, [this] { OpenColumns(); });
  InitView();
  ApplyCurrentLockState();
  if (readOnly_) {
    // The sizes can still be looked at.
    kind->Enable(false);
    if (type.columnMode_ == CBJHBaseReportType::eFixedSizes) fixedSizes->Enable(true);
  }
}

BJHTabularEditor::~BJHTabularEditor() { EnableSnapshots(false); }

void BJHTabularEditor::SaveSnapshot() {
  savedKind_ = type_.columnMode_;
  saved_ = true;
}

void BJHTabularEditor::RevertData() {
  if (saved_) type_.columnMode_ = savedKind_;
  UpdateControls();
}

bool BJHTabularEditor::OpenColumns() {
  return OpenReportSubForm(*this, BJHColumnEditor::kTemplateId, [this](CContainer* child) {
    if (!CDialogSizeProbe(BJHColumnEditor::kTemplateId).IsValid()) return;
    (new BJHColumnEditor(child, type_, type_.columns_, type_.GetBranchTextId(), readOnly_))
        ->SaveSnapshotAskingOnlyAfterChange();
  });
}

bool BJHTabularEditor::OpenFixedSizes() {
  return OpenReportSubForm(*this, BJHPoreTableEditor::kTemplateId, [this](CContainer* child) {
    if (!CDialogSizeProbe(BJHPoreTableEditor::kTemplateId).IsValid()) return;
    (new BJHPoreTableEditor(child, type_, type_.fixedSizes_, type_.GetBranchTextId(), readOnly_))
        ->SaveSnapshotAskingOnlyAfterChange();
  });
}

// The columns.

BJHColumnEditor::BJHColumnEditor(CEditorHost* host, const CBJHBaseReportType& type, BJHColumnArray& columns,
                                 TextId titleId, bool readOnly)
    : CKQIEditor(kTemplateId, host, &columns, type.GetFileManager(), type.GetFileSpec()) {
  SetTitle(TitleOf(kColumnTemplate, type, titleId));
  for (int column = 0; column < BJHColumnArray::kCount; ++column) {
    combos_[column] =
        Lockable(*this, AddField<CKQComboBoxTypedField<std::uint16_t>>(kFirstCombo + column, &columns.KindAt(column)));
  }
  FillColumnLists();
  InitView();
  ApplyCurrentLockState();
  if (readOnly) {
    for (auto* combo : combos_) combo->Enable(false);
  }
}

void BJHColumnEditor::FillColumnLists() {
  std::vector<CStr> entries;
  for (int kind = eColumnNone; kind <= kLastKindOfFirstColumn; ++kind) entries.push_back(GetColumnKindName(kind));
  for (int column = 0; column < BJHColumnArray::kCount; ++column) {
    CKQComboBoxTypedField<std::uint16_t>& combo = *combos_[column];
    combo.ResetContent();
    const int last = column == 0 ? kLastKindOfFirstColumn : kLastKindOfOtherColumns;
    for (int kind = eColumnNone; kind <= last; ++kind) combo.AddItem(entries[kind], kind);
  }
}

void BJHColumnEditor::OnUnitsChanged() {
  FillColumnLists();
  UpdateControls();
}

// The fixed pore sizes.

BJHPoreTableEditor::BJHPoreTableEditor(CEditorHost* host, const CBJHBaseReportType& type, CFixedPoreTable& table,
                                       TextId titleId, bool readOnly)
    : CKQIEditor(kTemplateId, host, &table, type.GetFileManager(), type.GetFileSpec()) {
  grid_ = new CFPTable(this, kGrid, table);
  SetTitle(TitleOf(kPoreTableTemplate, type, titleId));
  InitView();
  for (CKQField* field : grid_->GetGridFields()) {
    if (field) Lockable(*this, field);
  }
  ApplyCurrentLockState();
  grid_->SetReadOnly(readOnly);
}

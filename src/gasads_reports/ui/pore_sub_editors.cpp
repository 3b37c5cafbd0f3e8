#include "gasads_reports/ui/pore_sub_editors.h"

#include <QPointer>
#include <algorithm>

#include "gasads_reports/pore_columns.h"
#include "gasads_reports/report_type.h"
#include "gasads_reports/ui/lockable_field.h"
#include "gasads_reports/ui/pore_editor_parts.h"
#include "texts/pore_reports.h"
#include "ui_framework/forms.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/views/form_view.h"
#include "units/unit_kinds.h"

namespace {

using namespace form;

const Template kPlotForm{CPorePlotEditor::kTemplateId, L"Plot Options", [] { return PorePlotFormContent(); }};

}  // namespace

CReportPageListField::CReportPageListField(int id, std::span<bool> flags, std::function<std::vector<SChoice>()> entries)
    : CKQCheckListBoxField(id), flags_(flags), entries_(std::move(entries)) {
  On(EEventKind::ItemCheckChanged, [this] { StoreMark(GetCurSel()); });
}

int CReportPageListField::GetHighlightedPage() const {
  const int index = GetCurSel();
  return index >= 0 && index < GetCount() ? GetItemData(index) : -1;
}

void CReportPageListField::UpdateControl() {
  const int highlighted = std::max(GetCurSel(), 0);
  ResetContent();
  for (const auto& [text, flag] : entries_()) {
    const bool on = flag >= 0 && flag < std::ssize(flags_) && flags_[flag];
    AddItem(text, flag, on);
  }
  CKQListBoxField::SelectItem(std::min(highlighted, GetCount() - 1));
  CKQCheckListBoxField::UpdateControl();
}

void CReportPageListField::StoreMark(int index) {
  const int flag = index >= 0 && index < GetCount() ? GetItemData(index) : -1;
  if (flag >= 0 && flag < std::ssize(flags_)) flags_[flag] = IsItemChecked(index);
}

void CReportPagesEditor::AddPagesList(std::span<bool> flags, std::function<std::vector<SChoice>()> entries) {
  pages_ = AddField<CReportPageListField>(report_pages::List, flags, std::move(entries));
  pages_->On(EEventKind::ItemActivated, [this] { OpenPageForm(pages_->GetHighlightedPage()); });
  AddField<CKQButtonField>(report_pages::Options, [this] { OpenPageForm(pages_->GetHighlightedPage()); });
}

bool OpenReportSubForm(Editor& owner, int viewId, const std::function<void(CContainer*)>& create) {
  // A child that `create` leaves empty, as when its form cannot be built, is closed again.
  auto* window = owner.GetHostWindow<CContainer>();
  return window && window->OpenChild(&owner, viewId, create) != nullptr;
}

CPoreColumnEditor::CPoreColumnEditor(int templateId, CEditorHost* host, CDataContainer& columns, int firstColumn,
                                     std::vector<std::uint16_t*> kinds, std::function<std::vector<SChoice>()> choices,
                                     const CReportType& type)
    : CKQIEditor(templateId, host, &columns, type.GetFileManager(), type.GetFileSpec()), choices_(std::move(choices)) {
  for (int column = 0; column < std::ssize(kinds); ++column) {
    combos_.push_back(Lockable(
        *this, AddField<CKQComboBoxTypedField<std::uint16_t>>(kFirstCombo + firstColumn + column, kinds[column])));
  }
  FillChoices();
  InitView();
  ApplyCurrentLockState();
  // The columns of a template stay those that its reports were made with.
  if (GetEditorLockHooks().isTemplateFile && GetEditorLockHooks().isTemplateFile(type.GetFileSpec())) {
    for (auto* combo : combos_) combo->Enable(false);
  }
}

void CPoreColumnEditor::FillChoices() {
  const std::vector<SChoice> choices = choices_();
  for (auto* combo : combos_) {
    combo->ResetContent();
    for (const auto& [text, kind] : choices) combo->AddItem(text, kind);
  }
}

void CPoreColumnEditor::OnUnitsChanged() {
  FillChoices();
  UpdateControls();
}

CPorePlotEditor::CPorePlotEditor(CEditorHost* host, int viewId, CPoreTypedPlotData& plot, const CReportType& type,
                                 SPorePlotChoices choices, std::function<void()> onChanged)
    : CKQIEditor(kTemplateId, host, &plot, type.GetFileManager(), type.GetFileSpec()),
      plot_(plot),
      choices_(std::move(choices)),
      onChanged_(std::move(onChanged)) {
  using enum pore_plot::Control;
  SetViewId(viewId);
  auto* kind = Lockable(*this, AddField<CKQComboBoxTypedField<std::int32_t>>(PlotType, &plot.plotType));
  for (const auto& [text, value] : choices_.types) kind->AddItem(text, value);
  kind->On(EEventKind::SelectionChanged, [this] { OnTypeChanged(); });
  overlay_ = Lockable(*this, AddField<CKQComboBoxTypedField<std::uint16_t>>(Overlay, &plot.overlaySelection));
  FillOverlays();
  Lockable(*this, AddField<CKQCheckField>(Curve, &plot.drawCurve))->On(EEventKind::ButtonClicked, [this] {
    KeepOneStyle(true);
  });
  Lockable(*this, AddField<CKQCheckField>(Points, &plot.drawPoints))->On(EEventKind::ButtonClicked, [this] {
    KeepOneStyle(false);
  });
  const SPorePlotAxisFields axes = AddPorePlotAxisFields(this, plot, choices_.yUnits(plot.plotType));
  yFields_[0] = axes.yMin;
  yFields_[1] = axes.yMax;
  for (CKQField* field : axes.all) Lockable(*this, field);
  InitView();
  ShowTypeUnits();
  ApplyCurrentLockState();
}

void CPorePlotEditor::KeepOneStyle(bool curveClicked) {
  if (plot_.drawCurve || plot_.drawPoints) return;
  (curveClicked ? plot_.drawPoints : plot_.drawCurve) = true;
  UpdateControls();
}

bool OpenPoreColumnForm(Editor& owner, int templateId, CDataContainer& columns, std::vector<std::uint16_t*> kinds,
                        int firstColumn, int firstKind, int lastKind, std::function<CStr(int)> header,
                        const CReportType& type) {
  return OpenReportSubForm(owner, templateId, [&](CContainer* child) {
    if (!CDialogSizeProbe(templateId).IsValid()) return;
    auto choices = [header = std::move(header), firstKind, lastKind] {
      std::vector<SChoice> entries{{CStr(text::ColumnKindNone), 0}};
      for (int kind = firstKind; kind <= lastKind; ++kind) entries.emplace_back(header(kind), kind);
      return entries;
    };
    (new CPoreColumnEditor(templateId, child, columns, firstColumn, std::move(kinds), std::move(choices), type))
        ->SaveSnapshotAskingOnlyAfterChange();
  });
}

bool OpenPorePlotForm(Editor& owner, int viewId, CPoreTypedPlotData& plot, const CReportType& type,
                      SPorePlotChoices choices) {
  return OpenReportSubForm(owner, viewId, [&](CContainer* child) {
    if (!CDialogSizeProbe(CPorePlotEditor::kTemplateId).IsValid()) return;
    const QPointer<Editor> watched(&owner);
    (new CPorePlotEditor(child, viewId, plot, type, std::move(choices), [watched] {
      if (watched) watched->UpdateControls();
    }))->SaveSnapshotAskingOnlyAfterChange();
  });
}

void CPorePlotEditor::OnTypeChanged() {
  FillOverlays();
  const CUnitsList units = choices_.yUnits(plot_.plotType);
  for (auto* field : yFields_) field->SetUnits(units);
  ShowTypeUnits();
  UpdateControls();
  if (onChanged_) onChanged_();
}

void CPorePlotEditor::FillOverlays() {
  // A plot does not overlay its own quantity.
  if (plot_.overlaySelection == plot_.plotType) plot_.overlaySelection = 0;
  overlay_->ResetContent();
  for (const auto& [text, value] : choices_.overlays(plot_.plotType)) overlay_->AddItem(text, value);
}

void CPorePlotEditor::ShowTypeUnits() {
  SetTitleFormat(choices_.caption(plot_.plotType), CircleArea_T::Instance());
  if (choices_.yRangeLabel) SetFieldText(pore_plot::YLabel, choices_.yRangeLabel(plot_.plotType));
}

void CPorePlotEditor::RevertData() {
  CKQIEditor::RevertData();
  OnTypeChanged();
}

void CPorePlotEditor::OnUnitsChanged() { ShowTypeUnits(); }

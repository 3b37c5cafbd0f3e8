#include "gasads_reports/kernels/ui/kernel_editors.h"

#include "adsorptives/adsorptive_data.h"
#include "foundation/msg_box.h"
#include "gasads_reports/kernels/model_list.h"
#include "gasads_reports/ui/lockable_field.h"
#include "gasads_reports/ui/pore_editor_parts.h"
#include "gasads_reports/ui/pore_sub_editors.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "report_model/ui/graph_axis_sub_editor.h"
#include "shell/file_subsystem.h"
#include "shell/main_frame.h"
#include "texts/kernel_reports.h"
#include "ui_framework/fields/button_field.h"
#include "ui_framework/fields/combo_box_field.h"
#include "ui_framework/fields/list_box_field.h"
#include "ui_framework/fields/numeric_edit_field.h"
#include "ui_framework/fields/radio_field.h"
#include "ui_framework/fields/static_field.h"
#include "ui_framework/files/file_selector.h"
#include "ui_framework/forms.h"
#include "ui_framework/frames/container.h"

namespace {

using namespace form;
using E = CDFTReportEditor::Control;

/// The model group of one identifier at `base`.
Element ModelGroup(int base, const std::wstring& title, bool variant) {
  std::vector<Cells> rows;
  if (variant) rows.push_back({Label{L"&Kernel:"}, Combo{base + 1}.Chars(28)});
  rows.push_back({Label{base + 3, L"&Geometry:"}, Combo{base + 2}.Chars(28)});
  rows.push_back({Label{L"&Model:"}, Combo{base + 4}.Chars(28)});
  return Group{title, Rows{rows}};
}

Element SmoothingGroup() {
  return Group{L"Smoothing", Rows{{Label{L"&Weight:"}, Combo{CDFTRegularizationEdit::Choice}.Chars(16)},
                                  {Label{L"&User weight:"}, Edit{CDFTRegularizationEdit::UserValue}.Chars(10)}}};
}

Element PagesGroup() {
  return Group{L"Pages",
               Column{ListBox{E::Pages}.Chars(36).Lines(8),
                      Row{Button{E::EditPage, L"&Options..."}, Button{E::Pressures, L"&Pressures..."}, Spring{}}}};
}

Element SecondSampleGroup() {
  return Group{L"Second sample", Column{Row{Label{L"First sample:"}, Value{E::SampleName}.Chars(30), Spring{}},
                                        Row{Label{L"Second sample:"}, Value{E::SecondName}.Chars(30), Spring{}},
                                        Row{Button{E::Browse, L"&Browse..."}, Button{E::ClearSecond, L"C&lear"},
                                            Button{E::OpenSecond, L"Op&en"}, Spring{}}}};
}

const Template kPoreSizeForm{
    11160, L"Kernel Pore Size Report", [] {
      return Column{ModelGroup(E::FirstModel, L"Kernel", true), SmoothingGroup(), PagesGroup()};
    }};
const Template kEnergyForm{CDFTSurfaceEnergyReportType::kEditorForm, L"Kernel Surface Energy Report", [] {
                             return Column{ModelGroup(E::FirstModel, L"Kernel", true), SmoothingGroup(), PagesGroup()};
                           }};
const Template kDualForm{12167, L"Kernel Dual Model Report", [] {
                           return Column{Row{ModelGroup(E::FirstModel, L"First kernel", false),
                                             ModelGroup(E::SecondModel, L"Second kernel", false)},
                                         SecondSampleGroup(), SmoothingGroup(), PagesGroup()};
                         }};

enum GraphControl { Curve = 101, Histogram = 102, Overlay = 105, XAxis = 110, YAxis = 120 };

const Template kGraphForm{CDFTResultGraph::kEditorForm, L"%s", [] {
                            return Column{Group{L"Plot", Radios{Curve, {L"&Curve and points", L"&Histogram"}}},
                                          Row{Label{L"&Overlay:"}, Combo{Overlay}.Chars(30), Spring{}},
                                          GraphAxisBlock(XAxis, L"X axis", false),
                                          GraphAxisBlock(YAxis, L"Y axis", false)};
                          }};

SFileListEntry* SampleFolder() {
  CFileSubsystem* files = GetFileSubsystem();
  return files ? &files->GetDirectory(EDirectoryKind::Sample) : nullptr;
}

}  // namespace

// The model.

CDFTModelIDEdit::CDFTModelIDEdit(const CDFTModelList* library, CDFTModelID& id, CKQBaseView* view, int base,
                                 CModelIDChangeNotify* listener, bool dual)
    : CSubEditor(view), library_(library), id_(id), view_(view), base_(base), listener_(listener), dual_(dual) {
  if (!library_ || library_->GetCount() == 0) CMsgBox::Error(NoKernelModelsText());
  if (!dual_) {
    variant_ = AddField<CKQComboBoxField>(base + 1);
    for (int code = 0; code < 2; ++code) variant_->AddItem(DFTVariantText(code), code, code == id.GetVariant());
    variant_->On(EEventKind::SelectionChanged, [this] { OnKindChange(); });
  }
  geometry_ = AddField<CKQComboBoxField>(base + 2);
  for (int code = 0; code < 2; ++code) geometry_->AddItem(DFTGeometryText(code), code, code == id.GetGeometry());
  geometry_->On(EEventKind::SelectionChanged, [this] { OnKindChange(); });
  models_ = AddField<CKQComboBoxField>(base + 4);
  FillModels();
  models_->On(EEventKind::SelectionChanged, [this] { OnModelChange(0); });
  id_.SetEditor(this);
}

CDFTModelIDEdit::~CDFTModelIDEdit() {
  if (id_.GetEditor() == this) id_.SetEditor(nullptr);
}

void CDFTModelIDEdit::SetSample(CGasAdsSample& sample) {
  CGasAdsCollectedData& collected = sample.GetGasCollectedData();
  if (const double temperature = collected.GetPoAndTValue(); temperature > 0) temperature_ = temperature;
  const CGasAdsAdsorptiveData* adsorptive = collected.GetAdsorptivePart();
  adsorptive_ = adsorptive && !adsorptive->Formula.IsEmpty() ? adsorptive->Formula : CStr(L"N2");
  FillModels();
}

void CDFTModelIDEdit::ShowGeometry(bool show) {
  view_->ShowField(base_ + 2, show);
  view_->ShowField(base_ + 3, show);
}

void CDFTModelIDEdit::EnableSelection(bool enable) {
  view_->EnableField(base_ + 2, enable);
  view_->EnableField(base_ + 4, enable);
}

void CDFTModelIDEdit::FillModels() {
  models_->ResetContent();
  int selected = -1;
  const int count = library_ ? library_->GetCount() : 0;
  for (int i = 0; i < count; ++i) {
    if (const auto* d = library_->GetDescription(i); d && d->IsSameModel(id_)) selected = i;
  }
  bool any = false;
  for (int i = 0; i < count; ++i) {
    const auto* d = library_->GetDescription(i);
    if (!d || (dual_ && !d->IsDualCapable()) || !d->IsSameKind(id_)) continue;
    if (temperature_ > 0 && !d->MatchesTemperature(temperature_)) continue;
    if (!adsorptive_.IsEmpty() && !d->MatchesAdsorptive(adsorptive_)) continue;
    models_->AddItem(d->GetName(), i, i == selected);
    any = true;
  }
  if (!any) models_->AddItem(CStr(text::KernelNoModelForSample), -1, true);
}

bool CDFTModelIDEdit::ShowsChosenModel() const {
  const int index = models_->GetCurSel();
  if (index < 0) return id_.GetName().IsEmpty();
  const int entry = models_->GetItemData(index);
  if (entry < 0 || !library_) return true;  // The line that says there is none; choosing it changes nothing.
  const auto* d = library_->GetDescription(entry);
  return d && d->IsSameModel(id_);
}

void CDFTModelIDEdit::Refresh() {
  FillModels();
  models_->UpdateControl();
  // Showing the form again, as after OK, changes nothing: only a list that lost the chosen model takes another.
  if (ShowsChosenModel()) return;
  OnModelChange(0);
  view_->SetModified(true);
}

int CDFTModelIDEdit::OnKindChange() {
  if (variant_ && variant_->GetCurSel() >= 0) id_.SetVariant(static_cast<std::int16_t>(variant_->GetCurSel()));
  if (geometry_->GetCurSel() >= 0) id_.SetGeometry(static_cast<std::int16_t>(geometry_->GetCurSel()));
  FillModels();
  OnModelChange(0);
  models_->UpdateControl();
  view_->SetModified(true);
  return 1;
}

int CDFTModelIDEdit::OnModelChange(int reason) {
  const int index = models_->GetCurSel();
  if (index < 0) {
    id_.SetName(CStr());
  } else if (const int entry = models_->GetItemData(index); entry >= 0 && library_) {
    // The whole identifier of the library's model, so that the pages show its title and description.
    if (const auto* d = library_->GetDescription(entry)) {
      const IModelIDEditor* editor = id_.GetEditor();
      const std::uint32_t kind = id_.GetFileKind();
      id_ = *d;
      id_.SetFileKind(kind);
      id_.SetEditor(const_cast<IModelIDEditor*>(editor));
    }
  }
  if (listener_) listener_->ModelChanged(reason);
  return 1;
}

// The smoothing.

CDFTRegularizationEdit::CDFTRegularizationEdit(CDFTRegularization& smoothing, CKQBaseView* view,
                                               CModelIDChangeNotify* listener)
    : CSubEditor(view), smoothing_(smoothing), view_(view), listener_(listener) {
  choice_ = AddField<CKQComboBoxField>(Choice);
  FillChoices();
  choice_->On(EEventKind::SelectionChanged, [this] { OnSelect(); });
  auto* user = AddField<CKQNumericEditField<double>>(UserValue, &smoothing.GetUserValue());
  if (listener_) user->SetOption(true);
  user->On(EEventKind::ValueCommitted, [this] { OnUserValue(); });
  user_ = user;
  user_->Enable(smoothing_.GetIndex() == CDFTRegularization::kUserIndex);
}

void CDFTRegularizationEdit::FillChoices() {
  choice_->ResetContent();
  for (int i = 0; i < CDFTRegularization::kCount; ++i)
    choice_->AddItem(smoothing_.GetChoiceText(i), i, i == smoothing_.GetIndex());
}

void CDFTRegularizationEdit::SelectIndex(int index) {
  if (index < 0 || index >= CDFTRegularization::kCount) return;
  choice_->SetCurSel(index);
  OnSelect();
}

int CDFTRegularizationEdit::OnSelect() {
  const int index = choice_->GetCurSel();
  if (index < 0 || index >= CDFTRegularization::kCount || index == smoothing_.GetIndex()) return 0;
  smoothing_.SetIndex(index);
  user_->Enable(index == CDFTRegularization::kUserIndex);
  view_->SetModified(true);
  if (listener_) listener_->SmoothingChanged();
  return 1;
}

int CDFTRegularizationEdit::OnUserValue() {
  FillChoices();
  choice_->UpdateControl();
  if (listener_) listener_->UserSmoothingChanged();
  return 0;
}

// The report editor.

CDFTReportEditor::CDFTReportEditor(int form, CEditorHost* host, CDFTReportType& type)
    : CKQIEditor(form, host, &type, type.GetFileManager(), type.GetFileSpec()), type_(type) {
  // The interactive page drags its range and has no list of pages.
  AddField<CKQButtonField>(E::Pressures, [this] {
    if (type_.EditPressureRange(*this)) ModelChanged(0);
  })->Optional();
  smoothing_ = new CDFTRegularizationEdit(type.GetRegularization(), this, this);
  pages_ = AddField<CKQCheckListBoxField>(E::Pages);
  pages_->Optional();
  pages_->On(EEventKind::SelectionChanged, [this] { OnPageSelected(); });
  pages_->On(EEventKind::ItemCheckChanged, [this] {
    // The mark that changed need not be the selected item's.
    for (int item = 0; item < pages_->GetCount(); ++item) {
      if (CBaseReport* record = type_.GetRecords().GetSlot(pages_->GetItemData(item)))
        record->SetEnabled(pages_->IsItemChecked(item));
    }
    SetModified(true);
  });
  pages_->On(EEventKind::ItemActivated, [this] { EditSelectedPage(); });
  editPage_ = AddField<CKQButtonField>(E::EditPage, [this] { EditSelectedPage(); });
  editPage_->Optional();
  const std::shared_ptr<CDFTModelList> library = GetDFTModelList();
  model_ = new CDFTModelIDEdit(library.get(), type.GetModelID(), this, E::FirstModel, this, type.IsDualModel());
  auto* sample = dynamic_cast<CGasAdsSample*>(type.GetRoot());
  if (sample) model_->SetSample(*sample);
  if (type.IsDualModel()) {
    secondModel_ = new CDFTModelIDEdit(library.get(), type.GetSecondModelID(), this, E::SecondModel, this, true);
    if (const std::shared_ptr<CGasAdsSample> second = type.OpenSecondSample()) secondModel_->SetSample(*second);
    AddField<CKQButtonField>(E::Browse, [this] {
      CFileSelectorOptions options = ExistingFileKind(ESelectorKind::OpenSample);
      options.title = text::KernelSecondSampleTitle;
      CFileSelector selector(options, CFileSpec(L"*.SMP"), SampleFolder(), 0, {}, GetWnd());
      selector.AddFileTypeFilter(EFileType::Sample);
      if (selector.Run()) SetSecondSample(CFileSpec(selector.GetSelectedPath()).GetPath());
    });
    AddField<CKQButtonField>(E::ClearSecond, [this] { SetSecondSample(CStr()); });
    AddField<CKQButtonField>(E::OpenSecond, [this] { OpenSecondSampleWindow(); });
    AddField<CKQStaticField>(E::SampleName, sample ? sample->GetSampleInfo().GetFieldValue(1) : CStr());
    const std::shared_ptr<CGasAdsSample> second = type.OpenSecondSample();
    AddField<CKQStaticField>(E::SecondName,
                             second ? second->GetSampleInfo().GetFieldValue(1) : CStr(text::KernelNoSecondSample));
  }
  InitView();
  model_->ShowGeometry(type.IsPoreSizeType());
  FillPages();
  EnableSecondSampleControls();
  ApplyReportFormAccess(*this, GetFields(), true);
}

void CDFTReportEditor::FillPages() {
  pages_->ResetContent();
  const CBaseReportList& records = type_.GetRecords();
  for (int i = 0; i < records.GetCount(); ++i) {
    if (const CBaseReport* record = records.GetSlot(i)) pages_->AddItem(record->GetName(), i, record->IsEnabled());
  }
  OnPageSelected();
}

void CDFTReportEditor::OnPageSelected() {
  const CBaseReport* record = type_.GetRecords().GetSlot(pages_->GetCurSel());
  editPage_->Enable(record && record->IsEditable());
}

void CDFTReportEditor::EditSelectedPage() {
  CBaseReport* record = type_.GetRecords().GetSlot(pages_->GetCurSel());
  if (record && record->IsEditable()) record->Edit(this);
}

void CDFTReportEditor::EnableSecondSampleControls() {
  if (!secondModel_) return;
  const bool set = !type_.GetSecondSamplePath().IsEmpty();
  secondModel_->EnableSelection(set);
  EnableField(E::ClearSecond, set);
  EnableField(E::OpenSecond, set);
}

void CDFTReportEditor::SetSecondSample(const CStr& path) {
  type_.SetSecondSamplePath(path);
  const std::shared_ptr<CGasAdsSample> second = type_.OpenSecondSample();
  if (secondModel_ && second) secondModel_->SetSample(*second);
  SetFieldText(E::SecondName, second ? second->GetSampleInfo().GetFieldValue(1) : CStr(text::KernelNoSecondSample));
  EnableSecondSampleControls();
  UpdateControls();
  SetModified(true);
  ModelChanged(0);
}

void CDFTReportEditor::OpenSecondSampleWindow() {
  if (!type_.SecondSampleExists()) return;
  const CFileSpec file(type_.GetSecondSamplePath());
  if (CMainFrameBase* frame = GetMainFrame()) {
    if (CContainer* open = frame->FindDocWindowForFile(file)) return open->ActivateFrame();
  }
  auto sample = std::make_unique<CGasAdsSample>(type_.GetFileManager(), file, EAccessMode::Edit);
  if (!sample->IsValid()) return;
  if (sample->OpenContainerWindow()) std::ignore = sample.release();  // The window owns it now.
}

void CDFTReportEditor::ModelChanged(int reason) {
  type_.ClearResults();
  CModelIDChangeNotify::ModelChanged(reason);
}

void CDFTReportEditor::UserSmoothingChanged() {
  type_.ClearResult(CDFTRegularization::kUserIndex);
  OnRecalculate();
}

bool CDFTReportType::Edit(CContainer* window) {
  (new CDFTReportEditor(GetEditorTemplateId(), window, *this))->SaveSnapshotAskingOnlyAfterChange();
  return true;
}

// The result graph's editor.

CDFTResultGraphEditor::CDFTResultGraphEditor(CEditorHost* host, CDFTResultGraph& graph, CFileManager* manager,
                                             const CFileSpec& file)
    : CKQIEditor(CDFTResultGraph::kEditorForm, host, &graph, manager, file), graph_(graph) {
  // One form serves every graph; the window is known by its graph's key, so that each graph has one.
  SetViewId(graph.GetEditorKey());
  graph.PushSnapshot();
  SetTitle(LoadFormat(text::KernelGraphEditorCaption) % graph.GetName());
  if (graph.plotType > 1) graph.plotType = 0;
  RegisterAccessControlEx(AddField<CKQRadioField>(Curve, Histogram, &graph.plotType), true, false);
  auto* overlay = AddField<CKQComboBoxTypedField<std::uint16_t>>(Overlay, &graph.overlay);
  const bool energy = graph.GetCategory() == 1;
  const bool volume = graph.GetQuantity() >= 5 && graph.GetQuantity() != 8 && graph.GetQuantity() != 9;
  std::vector<int> items{0, 1, 8, 2, 3, 9};
  if (!energy) items.insert(items.end(), {4, 5, 6, 10, 7});
  for (const int item : items) {
    if (item == graph.GetQuantity() || (item == 8 && !volume)) continue;
    overlay->AddItem(CDFTResultGraph::GetQuantityName(item, false, energy), item);
  }
  RegisterAccessControlEx(overlay, true, false);
  graph.xAxis.CreateEditor(this, XAxis, false);
  graph.yAxis.CreateEditor(this, YAxis, false);
  InitView();
  ApplyReportFormAccess(*this, GetFields(), true);
}

CDFTResultGraphEditor::~CDFTResultGraphEditor() { graph_.PopSnapshot(); }

bool CDFTResultGraph::Edit(CKQIEditor* parent) {
  if (!parent) return false;
  return OpenReportSubForm(*parent, GetEditorKey(), [this, parent](CContainer* child) {
    new CDFTResultGraphEditor(child, *this, parent->GetFileManager(), CFileSpec(parent->GetFileKey().GetPath()));
  });
}

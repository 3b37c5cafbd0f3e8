#include "gasads_reports/kernels/ui/model_library_dialog.h"

#include "gasads_reports/kernels/model_list.h"
#include "platform/home_folder.h"
#include "shell/commands.h"
#include "shell/main_frame.h"
#include "texts/kernel_reports.h"
#include "ui_framework/fields/list_box_field.h"
#include "ui_framework/fields/static_field.h"
#include "ui_framework/fields/text_edit_field.h"
#include "ui_framework/form/form.h"
#include "ui_framework/menus/menu.h"
#include "units/base_units.h"
#include "units/value_types/adsorption_values.h"

namespace {

using namespace form;

enum Control {
  Models = 100,
  Category = 101,
  Variant = 102,
  Geometry = 103,
  Adsorptive = 104,
  Temperature = 105,
  Name = 106,
  Title = 107,
  Description = 108,
  Unread = 109,
};

std::wstring Caption(TextId id) { return CStr(id).Str(); }

const Template kModelLibraryForm{
    CEditModelList::kForm, L"Kernel Models", [] {
      return Column{
          Row{Column{Label{Caption(text::KernelLibraryModels)}, ListBox{Models}.Chars(24).Lines(12)},
              Rows{{Label{Caption(text::KernelCategoryLabel)}, Value{Category}.Chars(40)},
                   {Label{Caption(text::KernelVariantLabelText)}, Value{Variant}},
                   {Label{Caption(text::KernelGeometryLabelText)}, Value{Geometry}},
                   {Label{Caption(text::KernelAdsorptiveLabel)}, Value{Adsorptive}},
                   {Label{Caption(text::KernelTemperatureLabel)}, Value{Temperature}},
                   {Label{Caption(text::KernelNameLabel)}, Value{Name}},
                   {Label{Caption(text::KernelTitleLabel)}, Value{Title}},
                   {Label{Caption(text::KernelDescriptionLabel)}, Memo{Description}.Chars(40).Lines(10).ReadOnly()}}},
          Text{Unread}.Chars(72).Hidden(), Buttons{Button{2, L"Close"}.Default()}};
    }};

}  // namespace

CEditModelList::CEditModelList(QWidget* parent, const CDFTModelList& library)
    : CMessageFormDlg(parent, kModelLibraryForm), library_(library), list_(AddField<CKQListBoxField>(Models)) {
  for (int control : {Category, Variant, Geometry, Adsorptive, Temperature, Name, Title, Description}) {
    AddField<CKQStaticField>(control);
  }
  // A file that could not be read ended the scan: the list lacks the models after it, and says so. An empty list says
  // that the folder is missing or empty, and where the shipped kernels lie.
  CStr said = library.GetUnreadFileText();
  if (said.IsEmpty() && library.GetCount() == 0) said = KernelLibraryMissingText();
  if (!said.IsEmpty()) {
    CKQStaticField* note = AddField<CKQStaticField>(Unread);
    note->SetText(said);
    note->Show();
  }
  for (int i = 0; i < library.GetCount(); ++i) {
    const auto* description = library.GetDescription(i);
    list_->AddItem(description ? description->GetFileSpec().GetFileName() : CStr(), i, i == 0);
  }
  list_->On(EEventKind::SelectionChanged, [this] { OnSelChange(); });
}

void CEditModelList::OnInitDialog() {
  CMessageFormDlg::OnInitDialog();
  OnSelChange();
}

int CEditModelList::OnSelChange() {
  const int index = list_->GetCurSel();
  const auto* description = library_.GetDescription(index);
  if (index < 0 || !description) return 1;
  const auto show = [this](int control, const CStr& text) { FindField(control)->SetText(text); };
  show(Category, DFTCategoryText(description->GetCategory()));
  show(Variant, DFTVariantText(description->GetVariant()));
  show(Geometry, DFTGeometryText(description->GetGeometry()));
  show(Adsorptive, description->GetAdsorptive());
  const DBathTemp temperature(description->GetTemperature());
  show(Temperature,
       temperature.GetDisplayText().Trim() + L" " + GetBaseUnits().GetUnitsLabel(DBathTemp::Formatter().GetUnits()));
  show(Name, description->GetName());
  show(Title, description->GetTitle());
  show(Description, description->GetDescription());
  return 1;
}

void ShowModelLibrary(const CDFTModelList& library, QWidget* parent) {
  CEditModelList dialog(parent, library);
  dialog.RunModal();
}

void CDFTModelID::Init() {
  auto library = std::make_shared<CDFTModelList>(HomeFolder() + L"models/");
  SetDFTModelList(library);
  CMainFrameBase* frame = GetMainFrame();
  if (!frame) return;
  frame->MainMenu().EnableMenuItem(command::KernelModels, true);
  frame->MainMenu().OnCommand(command::KernelModels, frame, [frame] {
    if (const std::shared_ptr<CDFTModelList> current = GetDFTModelList()) ShowModelLibrary(*current, frame);
  });
}

#include "report_model/ui/report_dest_sub_editor.h"

#include "report_model/report_hooks.h"
#include "ui_framework/fields/spin_button_field.h"
#include "ui_framework/files/dir_select_edit_field.h"
#include "ui_framework/forms.h"

namespace {

constexpr wchar_t kDocumentName = L'*';

/// The id of a control's caption.
constexpr int LabelOf(int control) { return control + 20000; }

/// A name may ask for the document's name once.
class FileNameField final : public CKQTextEditField {
 public:
  FileNameField(int id, CStr* name) : CKQTextEditField(id, name, 0, input::kFilePattern | input::kAllowEmpty) {}

  EFieldError Validate() override {
    if (std::ranges::count(GetText(), kDocumentName) > 1) return EFieldError::BadCharacter;
    return CKQTextEditField::Validate();
  }
};

}  // namespace

form::Element DestinationBlock(const SDestinationControls& ids, bool withFileName) {
  using namespace form;
  std::vector<Cells> file{{Label{LabelOf(ids.directory), L"Folder:"}, TextEdit{ids.directory}.Chars(36)}};
  if (withFileName) {
    file.push_back(
        {Label{LabelOf(destination_control::FileName), L"File &name:"},
         TextEdit{destination_control::FileName}.Tip(L"Leave it empty to name the file after the document.")});
  }
  file.push_back({Label{LabelOf(ids.fileType), L"File type:"}, Combo{ids.fileType}});
  return Column{
      Radio{ids.firstDestination, L"Screen"},
      Radio{ids.firstDestination + 1, L"Printer"},
      Indent{Row{Label{ids.copiesLabel, L"Copies:"}, Spin{ids.copies, ids.copiesEdit}, Spring{}}},
      Radio{ids.firstDestination + 2, L"File"},
      Indent{Rows(file)},
  };
}

CReportDestSubEditor::CReportDestSubEditor(CKQBaseView* view, CReportDest* destination, bool reportFileMode,
                                           bool buildControls)
    : CSubEditor(view),
      destination_(destination),
      reportFileMode_(reportFileMode),
      ids_(reportFileMode ? destination_control::kReport : destination_control::kExport) {
  CompleteDestination();
  TakeTexts();
  if (buildControls) BuildControls();
}

void CReportDestSubEditor::CompleteDestination() {
  if (!reportFileMode_ && destination_->exportType_ == EExportFileType::Report) {
    destination_->exportType_ = EExportFileType::Spreadsheet;
  }
  CFileSpec file = destination_->GetFileSpec();
  if (file.GetDirectory().IsEmpty()) file.SetDirectory(GetReportDirectory());
  destination_->SetFileSpec(file.WithExtension(GetExportExtension(destination_->GetExportType())));
}

void CReportDestSubEditor::TakeTexts() {
  const CFileSpec& file = destination_->GetFileSpec();
  directory_ = file.GetDirectory();
  name_ = nameDisabled_ || file.GetBaseName().Find(kDocumentName) >= 0 ? CStr() : file.GetBaseName();
}

void CReportDestSubEditor::BuildControls() {
  CKQBaseView& view = *GetView();
  const int lastDestination = ids_.firstDestination + static_cast<int>(EReportDestinationEnum::File);
  if (view.HasControl(ids_.firstDestination)) {
    AddField<CKQRadioField>(ids_.firstDestination, lastDestination, &destination_->destination_)
        ->On(EEventKind::ButtonClicked, [this] { ApplyEnabling(); });
  }
  if (view.HasControl(ids_.copies)) {
    AddField<CKQSpinButtonField>(ids_.copies, &destination_->copies_)->SetRange(1, CReportDest::kMaxCopies);
  }
  if (view.HasControl(ids_.directory)) {
    AddField<CKQDirSelectEditField>(ids_.directory, &directory_)->On(EEventKind::ValueCommitted, [this] {
      StoreFileSpec();
    });
  }
  if (view.HasControl(ids_.fileType)) {
    using enum EExportFileType;
    auto* types = AddField<CKQComboBoxTypedField>(ids_.fileType, &destination_->exportType_);
    for (EExportFileType type : {Report, Spreadsheet, Pdf, Text}) {
      const bool offered = (type != Report || reportFileMode_) && (type != Pdf || IsPdfLibraryPresent());
      if (offered) types->AddItem(GetExportTypeText(type), type);
    }
    types->On(EEventKind::SelectionChanged, [this] { StoreFileSpec(); });
  }
  CReportDestSubEditor::ApplyEnabling();
}

CKQCheckField* CReportDestSubEditor::AddSwitch(int id, bool* flag) {
  switch_ = flag;
  auto* check = AddField<CKQCheckField>(id, flag);
  check->On(EEventKind::ButtonClicked, [this] { ApplyEnabling(); });
  ApplyEnabling();
  return check;
}

void CReportDestSubEditor::AddOutputSwitch() {
  AddSwitch(destination_control::kReport.onSwitch, &destination_->outputOn_);
}

void CReportDestSubEditor::AddNameField(bool disabled) {
  nameDisabled_ = disabled;
  TakeTexts();
  // Several documents must not all be written to the one name that was chosen earlier.
  if (disabled) destination_->SetFileSpec(CFileSpec(destination_->GetFileSpec()).SetBaseName(CStr(&kDocumentName, 1)));
  nameField_ = AddField<FileNameField>(destination_control::FileName, &name_);
  nameField_->On(EEventKind::ValueCommitted, [this] { StoreFileSpec(); });
  ApplyEnabling();
}

void CReportDestSubEditor::StoreFileSpec() {
  const CStr extension = GetExportExtension(destination_->GetExportType());
  CStr name = nameField_ ? name_ : destination_->GetFileSpec().GetBaseName();
  if (name.Right(extension.GetLength()).EqualsNoCase(extension))
    name = name.Left(name.GetLength() - extension.GetLength());
  if (name.IsEmpty()) name += kDocumentName;
  destination_->SetFileSpec(CFileSpec().SetDirectory(directory_).SetFileName(name + extension));
}

void CReportDestSubEditor::ApplyEnabling() {
  CKQBaseView& view = *GetView();
  const auto goesTo = [this](EReportDestinationEnum target) {
    return IsSwitchedOn() && destination_->GetDestination() == target;
  };
  const auto enable = [&](int control, int label, bool on) {
    view.EnableField(control, on);
    view.EnableField(label, on);
  };
  const bool toFile = goesTo(EReportDestinationEnum::File);
  view.EnableField(ids_.firstDestination, IsSwitchedOn());
  enable(ids_.copies, ids_.copiesLabel, goesTo(EReportDestinationEnum::Printer));
  enable(ids_.directory, LabelOf(ids_.directory), toFile);
  enable(ids_.fileType, LabelOf(ids_.fileType), toFile);
  if (nameField_) enable(nameField_->GetId(), LabelOf(nameField_->GetId()), toFile && !nameDisabled_);
}

void CReportDestSubEditor::Refresh() {
  CompleteDestination();
  TakeTexts();
  for (CKQField* field : GetFields()) field->UpdateControl();
  ApplyEnabling();
}

CExportDestSubEditor::CExportDestSubEditor(CKQBaseView* view, CReportDest* destination)
    : CReportDestSubEditor(view, destination, false) {
  if (view->HasControl(destination_control::ExportChoice)) {
    choice_ = AddField<CKQComboBoxTypedField>(destination_control::ExportChoice, &destination->exportChoice_);
  }
  if (view->HasControl(GetControlIds().onSwitch)) {
    CKQCheckField* check = AddSwitch(GetControlIds().onSwitch, &destination->exportOn_);
    if (choice_) check->EnableWhenChecked(choice_);
  }
}

CReportDestSubEditor* CReportDest::AttachToForm(CKQBaseView* view) { return new CReportDestSubEditor(view, this); }

CExportDestSubEditor* CReportDest::AttachToExportForm(CKQBaseView* view) {
  return new CExportDestSubEditor(view, this);
}

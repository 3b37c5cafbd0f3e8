#include "chemisorption_reports/heat/ui/hoa_report_editor.h"

#include <sstream>

#include "chemisorption_reports/heat/hoa_report.h"
#include "chemisorption_reports/heat/ui/hoa_grids.h"
#include "foundation/msg_box.h"
#include "foundation/storage/write_failure.h"
#include "platform/file_system.h"
#include "report_model/report_dest.h"
#include "texts/heat_of_adsorption.h"
#include "ui_framework/files/file_locations.h"
#include "ui_framework/files/file_selector.h"
#include "ui_framework/forms.h"
#include "ui_framework/frames/wait_cursor.h"

form::Element CHOAReportEditor::Layout(const form::Element& ownControls) {
  using namespace form;
  const Group samples{L"Samples of one material at different temperatures",
                      Column{
                          Grid{Samples}.Chars(52).Lines(11),
                          Row{Button{AddSamples, L"Add Sa&mples..."}, Button{RemoveSample, L"Remo&ve"}, Spring{}},
                          ownControls,
                      }};
  const Group quantities{L"Quantities adsorbed",
                         Column{
                             Row{Grid{Quantities}.Chars(28).Lines(11), CKQGridSubEditor::ButtonColumn()},
                             Row{Button{LoadQuantities, L"Load..."}, Button{SaveQuantities, L"Save..."}, Spring{}},
                         }};
  return Column{
      Row{samples, quantities},
      Row{Button{Load, L"L&oad Settings..."}, Button{Save, L"&Save Settings..."}, Spring{},
          Button{Report, L"&Report"}.Default(), Button{CancelButton, L"Close"}},
  };
}

CHOAReportEditor::CHOAReportEditor(QWidget* parent, int templateId)
    : CMessageFormDlg(parent, templateId),
      sampleGrid_(new HOASampleGrid(this, Samples, settings_.samples)),
      quantityGrid_(new HOAQuantityGrid(this, Quantities, settings_.quantities)) {
  AddField<CKQButtonField>(AddSamples, [this] { OnAddSamples(); });
  AddField<CKQButtonField>(RemoveSample, [this] { OnRemoveSample(); });
  AddField<CKQButtonField>(Report, [this] { OnReport(); });
  AddField<CKQButtonField>(Load, [this] {
    LoadFile(EFileType::HeatOfAdsorption, text::HeatLoadSettingsTitle,
             std::bind_front(&CHOAReportEditor::LoadSettings, this));
  });
  AddField<CKQButtonField>(Save, [this] {
    SaveFile(EFileType::HeatOfAdsorption, text::HeatSaveSettingsTitle,
             std::bind_front(&CHOAReportEditor::SaveSettings, this));
  });
  AddField<CKQButtonField>(LoadQuantities, [this] {
    LoadFile(EFileType::Quantities, text::HeatLoadQuantitiesTitle,
             [this](std::wistream& in, const CFileSpec&) { return settings_.ReadQuantities(in); });
  });
  AddField<CKQButtonField>(SaveQuantities, [this] {
    SaveFile(EFileType::Quantities, text::HeatSaveQuantitiesTitle,
             [this](std::wostream& out) { settings_.WriteQuantities(out); });
  });
}

void CHOAReportEditor::OnInitDialog() {
  CMessageFormDlg::OnInitDialog();
  OnFileListChanged();
}

bool CHOAReportEditor::LoadSettings(std::wistream& in, const CFileSpec& file) { return settings_.Read(in, file); }

void CHOAReportEditor::SaveSettings(std::wostream& out) const { settings_.Write(out); }

void CHOAReportEditor::UpdateControls() {
  CMessageFormDlg::UpdateControls();
  for (CKQGridSubEditor* grid : {sampleGrid_, quantityGrid_}) {
    grid->InitGrid();
    grid->SetupGrid();
  }
  EnableField(Report, !HasFieldError());
  OnFileListChanged();
}

void CHOAReportEditor::SetFieldError(CKQField* field) {
  CMessageFormDlg::SetFieldError(field);
  EnableField(Report, !HasFieldError());
}

void CHOAReportEditor::ClearFieldError(CKQField* field) {
  CMessageFormDlg::ClearFieldError(field);
  EnableField(Report, !HasFieldError());
}

void CHOAReportEditor::OnFileListChanged() { EnableField(RemoveSample, !settings_.samples.empty()); }

void CHOAReportEditor::OnAddSamples() {
  for (const CFileSpec file : ChooseFiles(EFileType::Sample, text::HeatAddSamplesTitle, false)) {
    if (std::ranges::count(settings_.samples, file, &CHOASampleData::file) > 0) continue;
    if (const std::optional<DBathTemp> temperature = GetBathTemperature(file)) {
      settings_.samples.push_back({file, *temperature});
    } else {
      CMsgBox::Error(LoadFormat(text::HeatSampleUnusable) % file.GetPath(), this);
    }
  }
  UpdateControls();
}

void CHOAReportEditor::OnRemoveSample() {
  if (settings_.samples.empty()) return;
  const int current = sampleGrid_->GetCurrentRow();
  settings_.samples.erase(current >= 0 ? settings_.samples.begin() + current : settings_.samples.end() - 1);
  UpdateControls();
}

void CHOAReportEditor::OnReport() {
  CommitCurrentField();
  if (HasFieldError()) return;
  const std::unique_ptr<CHOAReport> report = CreateReport();
  const auto calculate = [&report] {
    const WaitCursor busy;
    return report->Calculate();
  };
  if (!calculate()) return CMsgBox::Error(report->GetFailure(), this);
  if (report->Show(CReportDest(EReportDestinationEnum::Screen, CStr()))) EndDialog(true);
}

std::vector<CStr> CHOAReportEditor::ChooseFiles(EFileType type, TextId title, bool saving) {
  CFileSelectorOptions options = OpenOrSaveKind(saving);
  options.title = title;
  options.multiSelect = type == EFileType::Sample;
  const CFileSpec folder = CFileSpec().SetDirectory(FolderOf(EFileCategory::Sample).GetFolderText());
  CFileSelector selector(options, folder.WithFileName(CFileTypeData::FindByNumber(type).pattern), nullptr, 0, {}, this);
  selector.AddFileTypeFilter(type);
  return selector.Run() ? selector.GetFileVector() : std::vector<CStr>();
}

void CHOAReportEditor::LoadFile(EFileType type, TextId title,
                                const std::function<bool(std::wistream&, const CFileSpec&)>& read) {
  for (const CStr& path : ChooseFiles(type, title, false)) {
    std::wistringstream in(ReadTextFile(path).value_or(L""));
    if (!read(in, path)) return CMsgBox::Error(LoadFormat(text::HeatFileNotRead) % path, this);
    UpdateControls();
  }
}

void CHOAReportEditor::SaveFile(EFileType type, TextId title, const std::function<void(std::wostream&)>& write) {
  for (const CStr& path : ChooseFiles(type, title, true)) {
    std::wostringstream out;
    write(out);
    if (!WriteTextFile(path, out.str()))
      CMsgBox::Error(LoadFormat(text::HeatFileNotSaved) % path % DescribeWriteFailure(LastFileError()), this);
  }
}

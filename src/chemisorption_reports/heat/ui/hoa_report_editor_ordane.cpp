#include "chemisorption_reports/heat/ui/hoa_report_editor_ordane.h"

#include <sstream>

#include "chemisorption_method/sample/ordane_sample.h"
#include "chemisorption_reports/heat/hoa_report_ordane.h"
#include "chemisorption_reports/heat/hoa_sample_kinds.h"
#include "chemisorption_reports/ordane_report_gen.h"
#include "numerics/standard_conditions.h"
#include "shell/commands.h"
#include "shell/file_subsystem.h"
#include "shell/main_frame.h"
#include "ui_framework/forms.h"
#include "ui_framework/menus/menu.h"

namespace {

using namespace form;

const Template kHeatOfAdsorptionForm{
    CHOAReportEditorOrdane::kTemplateId, L"Heat of Adsorption", [] {
      return CHOAReportEditor::Layout(Column{
          Check{CHOAReportEditorOrdane::WithRepeat, L"Also from the re&peat analyses"},
          Check{CHOAReportEditorOrdane::WithDifference, L"Also from the di&fferences (strongly bound gas)"},
      });
    }};

/// The answer comes from the folder's cache, which does not know a file that was copied there. Other kinds of
/// sample carry the same creator, and are told apart by their entries.
bool IsOwnSample(CFileSubsystem& files, const CFileSpec& file) {
  if (FindHOASampleKind(files.GetFileManager(), file)) return false;
  if (files.IsFileOpenMode1(file)) return true;
  files.GetFileManager().RefreshFolder(file);
  return files.IsFileOpenMode1(file);
}

/// `settings` are those to start with, and receive those that the user leaves.
void OpenHOAEditor(QWidget* parent, std::wstring& settings) {
  CHOAReportEditorOrdane editor(parent, *GetFileSubsystem());
  std::wistringstream in(settings);
  editor.LoadSettings(in, CFileSpec());
  editor.RunModal();
  std::wostringstream out;
  editor.SaveSettings(out);
  settings = out.str();
}

}  // namespace

void RegisterHOACommand(CMainFrameBase& frame) {
  frame.MainMenu().OnCommand(command::HeatOfAdsorption, &frame, [&frame, settings = std::make_shared<std::wstring>()] {
    OpenHOAEditor(&frame, *settings);
  });
}

CHOAReportEditorOrdane::CHOAReportEditorOrdane(QWidget* parent, CFileSubsystem& files)
    : CHOAReportEditor(parent, kHeatOfAdsorptionForm), files_(files) {
  AddField<CKQCheckField>(WithRepeat, &withRepeat_);
  AddField<CKQCheckField>(WithDifference, &withDifference_);
}

bool CHOAReportEditorOrdane::AreOrdaneFieldsVisible() const {
  return std::ranges::any_of(GetSettings().samples,
                             [this](const CHOASampleData& sample) { return IsOwnSample(files_, sample.file); });
}

void CHOAReportEditorOrdane::OnFileListChanged() {
  CHOAReportEditor::OnFileListChanged();
  const bool visible = AreOrdaneFieldsVisible();
  for (int control : {WithRepeat, WithDifference}) ShowField(control, visible);
}

std::optional<DBathTemp> CHOAReportEditorOrdane::GetBathTemperature(const CFileSpec& file) {
  if (const CHOASampleKind* kind = FindHOASampleKind(files_.GetFileManager(), file)) {
    const std::optional<double> temperature = kind->GetBathTemperature(files_.GetFileManager(), file);
    return temperature ? std::optional(DBathTemp(*temperature)) : std::nullopt;
  }
  const auto sample = IsOwnSample(files_, file) ? OpenSampleForReport(&files_.GetFileManager(), file) : nullptr;
  if (!sample || sample->GetCollectedData().GetFirstSeries().IsEmpty()) return std::nullopt;
  return DBathTemp(sample->GetCollectedData().GetAnalysisTemperature() + kStandardTemperature);
}

std::unique_ptr<CHOAReport> CHOAReportEditorOrdane::CreateReport() {
  const bool visible = AreOrdaneFieldsVisible();
  return std::make_unique<CHOAReportOrdane>(files_.GetFileManager(), GetSettings(), visible && withRepeat_,
                                            visible && withDifference_);
}

bool CHOAReportEditorOrdane::LoadSettings(std::wistream& in, const CFileSpec& file) {
  if (!CHOAReportEditor::LoadSettings(in, file)) return false;
  int repeat = 0;
  int difference = 0;
  in >> repeat >> difference;
  withRepeat_ = repeat != 0;
  withDifference_ = difference != 0;
  return true;
}

void CHOAReportEditorOrdane::SaveSettings(std::wostream& out) const {
  CHOAReportEditor::SaveSettings(out);
  out << int{withRepeat_} << L' ' << int{withDifference_} << L' ';
}

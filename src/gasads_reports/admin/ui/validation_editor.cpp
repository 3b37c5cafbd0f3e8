// The option form of the validation report: which report types it checks.

#include "gasads_reports/admin/validation_report.h"
#include "gasads_reports/ui/lockable_field.h"
#include "gasads_reports/ui/report_editor.h"
#include "ui_framework/forms.h"
#include "ui_framework/frames/container.h"

namespace {

using namespace form;

/// A box for each report type that may be checked, named by its id, two to a line.
Element ReportBoxes() {
  static constexpr std::pair<ReportId, const wchar_t*> kBoxes[] = {{102, L"&Isotherm"},
                                                                   {103, L"&BET surface area"},
                                                                   {104, L"&Langmuir surface area"},
                                                                   {113, L"&Freundlich"},
                                                                   {114, L"Tem&kin"},
                                                                   {105, L"&t-Plot"},
                                                                   {116, L"Alpha-&s"},
                                                                   {117, L"f-&Ratio"},
                                                                   {106, L"BJH &adsorption"},
                                                                   {107, L"BJH &desorption"},
                                                                   {120, L"Dollimore-Heal ads&orption"},
                                                                   {121, L"Dollimore-Heal d&esorption"},
                                                                   {108, L"&Horvath-Kawazoe"},
                                                                   {118, L"Kernel &pore size"},
                                                                   {119, L"Kernel surface e&nergy"},
                                                                   {109, L"D&ubinin"},
                                                                   {110, L"&MP method"}};
  std::vector<Cells> lines;
  for (std::size_t at = 0; at < std::size(kBoxes); at += 2) {
    Cells line{Check{kBoxes[at].first, kBoxes[at].second}};
    if (at + 1 < std::size(kBoxes)) line.push_back(Check{kBoxes[at + 1].first, kBoxes[at + 1].second});
    lines.push_back(line);
  }
  return Rows(lines);
}

const Template kValidationForm{CValidationReport::kEditorForm, L"Validation Report", [] {
                                 return Column{Group{L"Check these reports", ReportBoxes()}};
                               }};

class CValidationEditor final : public CKQIEditor {
 public:
  CValidationEditor(CEditorHost* host, CValidationReport& type)
      : CKQIEditor(CValidationReport::kEditorForm, host, &type, type.GetFileManager(), type.GetFileSpec()) {
    // A form offers the report types that it has a box for.
    for (int id = 100; id <= 121; ++id) {
      if (!HasControl(id)) continue;
      Lockable(*this, AddField<CKQCheckField>(id, &type.entries[id - 100]));
    }
    InitView();
    ApplyCurrentLockState();
  }
};

}  // namespace

bool CValidationReport::Edit(CContainer* window) {
  return OpenReportEditor<CValidationEditor>(window, *this, kEditorForm);
}

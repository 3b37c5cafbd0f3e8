// The option editor of the f-ratio report: its pages, the plot's axes and the reference sample, whose isotherm is
// copied into the options when it is chosen.

#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "gasads_reports/fratio/fratio_report.h"
#include "gasads_reports/ui/fit_editor_parts.h"
#include "gasads_reports/ui/lockable_field.h"
#include "gasads_reports/ui/report_editor.h"
#include "shell/file_subsystem.h"
#include "texts/fratio_report.h"
#include "ui_framework/fields/button_field.h"
#include "ui_framework/fields/check_field.h"
#include "ui_framework/fields/numeric_edit_field.h"
#include "ui_framework/fields/static_field.h"
#include "ui_framework/files/file_selector.h"
#include "ui_framework/forms.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/views/form_view.h"
#include "ui_framework/views/min_max_sub_editor.h"
#include "units/units_list.h"

namespace {

using namespace form;
using namespace fit_form;

enum Control {
  ReferenceFile = 100,
  ChooseReference = 101,
};

const Template kFRatioForm{
    CFPlotReportType::kEditorForm, L"f-Ratio Method", [] {
      return Column{
          Group{L"Reference sample",
                Column{Row{Value{ReferenceFile}.Chars(60), Spring{}},
                       Row{Button{ChooseReference, L"&Choose..."}, Button{Pressures, L"Press&ures..."}, Spring{}}}},
          Group{L"Pages", Column{Check{ReportSelected, L"f-Ratio &report"}, LinearPlotBlock(L"f-Ratio &plot")}},
      };
    }};

SFileListEntry* SampleFolder() {
  CFileSubsystem* files = GetFileSubsystem();
  return files ? &files->GetDirectory(EDirectoryKind::Sample) : nullptr;
}

class CFPlotEditor final : public CKQIEditor {
 public:
  CFPlotEditor(CEditorHost* host, CFPlotReportType& type)
      : CKQIEditor(kFRatioForm, host, &type, type.GetFileManager(), type.GetFileSpec()), type_(type) {
    AddField<CKQStaticField>(ReferenceFile, CFPlotReportType::ReferenceText(type.referenceFile));
    Lockable(*this, AddField<CKQButtonField>(ChooseReference, [this] { ChooseReferenceSample(); }));
    if (HasControl(Pressures))
      Lockable(*this, AddField<CKQButtonField>(Pressures, [this] {
        if (type_.EditPressureRange(*this)) UpdateControls();
      }));
    Lockable(*this, AddField<CKQCheckField>(ReportSelected, &type.tableSelected));
    AddLinearPlotFields(*this, type.plot, type.plotSelected, {11, 9, UnitsOf<GasRelativePressure_T>(), 0, 1},
                        {9, 4, {}, -1000, 1000});
    InitView();
    if (!type.GetParent() && HasControl(Pressures)) EnableField(Pressures, false);
    ApplyCurrentLockState();
  }

 private:
  void ChooseReferenceSample() {
    CFileSelectorOptions options = ExistingFileKind(ESelectorKind::OpenSample);
    options.title = text::FRatioChooseTitle;
    CFileSelector selector(options, CFileSpec(L"*.SMP"), SampleFolder(), 0, {}, GetWnd());
    selector.AddFileTypeFilter(EFileType::Sample);
    if (!selector.Run()) return;
    const CFileSpec chosen(selector.GetSelectedPath());
    // A file of another kind, or one that cannot be read, would leave the report with no reference at all.
    CFileSubsystem* files = GetFileSubsystem();
    CFileManager* manager = type_.GetFileManager() ? type_.GetFileManager()
                            : files                ? &files->GetFileManager()
                                                   : nullptr;
    if (!manager || !type_.TakeReferenceSample(*manager, chosen)) {
      CMsgBox::Error(LoadFormat(text::FRatioNotGasSample) % chosen.GetPath(), GetWnd());
      return;
    }
    SetFieldText(ReferenceFile, chosen.GetPath());
    UpdateControls();
    SetModified(true);
  }

  CFPlotReportType& type_;
};

}  // namespace

bool CFPlotReportType::Edit(CContainer* window) { return OpenReportEditor<CFPlotEditor>(window, *this, kEditorForm); }

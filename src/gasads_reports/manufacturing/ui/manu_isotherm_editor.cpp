// The option form of the manufacturing isotherm.

#include "gasads_reports/manufacturing/manu_isotherm.h"
#include "gasads_reports/ui/lockable_field.h"
#include "gasads_reports/ui/report_editor.h"
#include "ui_framework/forms.h"
#include "ui_framework/frames/container.h"

namespace {

using namespace form;

/// The controls of the form; their numbers are those of the form's layout.
enum Control {
  FreeSpaceSection = 11451,
  VolumeSection = 11452,
  IsothermSection = 11453,
  LowPressureSection = 11454,
  Volume = 11455,
  VolumeLabel = 11456,
  VolumeUnit = 11457,
  Overlays = 11460,
};

const Template kManuForm{
    CManuIsotherm::kEditorForm, L"Manufacturing Isotherm", [] {
      return Column{
          Group{L"Sections",
                Column{Check{FreeSpaceSection, L"&Free space"}, Check{VolumeSection, L"&Calibration volume"},
                       Indent{Rows{{Label{VolumeLabel, L"&Volume:"}, Edit{Volume}, Unit{VolumeUnit, L"cm³"}}}},
                       Check{IsothermSection, L"&Isotherm"}, Check{LowPressureSection, L"&Low-pressure isotherm"}}},
          Check{Overlays, L"&Overlay samples"}};
    }};

class CManuIsothermEditor final : public CKQIEditor {
 public:
  CManuIsothermEditor(CEditorHost* host, CManuIsotherm& type)
      : CKQIEditor(CManuIsotherm::kEditorForm, host, &type, type.GetFileManager(), type.GetFileSpec()) {
    constexpr int kSections[] = {FreeSpaceSection, VolumeSection, IsothermSection, LowPressureSection};
    for (int section = 0; section < CManuIsothermReport::kSectionCount; ++section) {
      auto* box = Lockable(*this, AddField<CKQCheckField>(kSections[section], &type.sectionSelected[section]));
      if (section == 0) SetCurrentField(box);
    }
    auto* volume =
        Lockable(*this, AddField<NumberField>(Volume, &type.calibrationVolume, 9, 4, VolumeLabel, VolumeUnit));
    volume->SetRange(CManuIsotherm::kLeastVolume, CManuIsotherm::kMostVolume);
    dynamic_cast<CKQCheckField*>(FindField(VolumeSection))->EnableWhenChecked(volume);
    Lockable(*this, AddField<CKQCheckField>(Overlays, &type.overlayDataSets));
    InitView();
    ApplyCurrentLockState();
  }
};

}  // namespace

bool CManuIsotherm::Edit(CContainer* window) {
  return OpenReportEditor<CManuIsothermEditor>(window, *this, kEditorForm);
}

// The editors of a gas-adsorption sample: its information, its adsorptive and its sample tube, and the simple page
// that holds the first two.

#include <array>

#include "adsorptives/ui/adsorptive_combos.h"
#include "adsorptives/ui/adsorptive_editor.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "report_model/report_options_base.h"
#include "report_model/ui/report_options_file_combo.h"
#include "samples/ui/mass_fields_sub_editor.h"
#include "samples/ui/sample_forms.h"
#include "samples/ui/smp_info_editor_base.h"
#include "texts/gasads_conditions.h"
#include "ui_framework/forms.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/frames/document_host.h"
#include "ui_framework/views/min_max_sub_editor.h"

namespace {

using namespace form;

enum Control {
  DataCollected = 11771,
  DataEntered = 11772,
  Adsorptive = 12670,
  AdsorptiveButton = 12672,
  ReportOptionsLabel = 11788,
  ReportOptions = 11789,
  // The sample tube.
  FromVolumes = 301,
  StoredFreeSpace = 302,
  WarmVolume = 311,
  WarmVolumeLabel,
  WarmVolumeUnit,
  ColdVolume = 314,
  ColdVolumeLabel,
  ColdVolumeUnit,
  WarmRod = 317,
  WarmRodLabel,
  WarmRodUnit,
  ColdRod = 320,
  ColdRodLabel,
  ColdRodUnit,
  WarmFreeSpace = 323,
  WarmFreeSpaceLabel,
  WarmFreeSpaceUnit,
  ColdFreeSpace = 326,
  ColdFreeSpaceLabel,
  ColdFreeSpaceUnit,
  NonIdeality = 329,
  NonIdealityLabel,
  NonIdealityUnit,
};

constexpr int kVaporAdsorptiveForm = 11068;
constexpr int kGasAdsorptiveForm = 14007;
constexpr unsigned kLockedWithData = sample_status::Complete | sample_status::Entered | sample_status::Analyzing;

Element UserFieldRows() {
  std::vector<Cells> lines;
  for (const sample_control::UserField& field : sample_control::kUserFields)
    lines.push_back({Label{field.prompt, L""}, TextEdit{field.value}});
  return Rows(lines);
}

Element AdsorptiveRow() {
  return Rows{{Label{L"Anal&ysis adsorptive:"},
               Row{Combo{Adsorptive}.Editable().Wide(), Button{AdsorptiveButton, L"&Properties..."}}}};
}

Element DataTypeGroup() {
  return Group{L"Type of data",
               Column{Radios{DataCollected, {L"A&utomatically collected", L"Manuall&y entered"}}, Spring{}}};
}

const Template kInformationForm{
    14040, L"Sample Description", [] {
      return Column{UserFieldRows(), Row{SampleMassGroup().Wide(), DataTypeGroup()}, SampleCommentBox()};
    }};
const Template kAdsorptiveForm{14041, L"Adsorptive", [] { return Column{AdsorptiveRow(), Spring{}}; }};
const Template kSampleTubeForm{
    14042, L"Sample Tube", [] {
      return Column{
          Group{L"Free space of the tube",
                Radios{FromVolumes, {L"&Computed from its volumes", L"&Stored for the tube"}}},
          Row{Group{L"Volumes", Rows{NumberRow(L"&Warm volume:", WarmVolume, WarmVolumeLabel, WarmVolumeUnit),
                                     NumberRow(L"C&old volume:", ColdVolume, ColdVolumeLabel, ColdVolumeUnit),
                                     NumberRow(L"Filler rod, w&arm side:", WarmRod, WarmRodLabel, WarmRodUnit),
                                     NumberRow(L"Filler rod, co&ld side:", ColdRod, ColdRodLabel, ColdRodUnit)}},
              Group{L"Stored values",
                    Rows{NumberRow(L"Warm &free space:", WarmFreeSpace, WarmFreeSpaceLabel, WarmFreeSpaceUnit),
                         NumberRow(L"Cold f&ree space:", ColdFreeSpace, ColdFreeSpaceLabel, ColdFreeSpaceUnit),
                         NumberRow(L"&Non-ideality factor:", NonIdeality, NonIdealityLabel, NonIdealityUnit)}}},
          Spring{}};
    }};
const Template kSimpleForm{
    14043, L"Sample", [] {
      return Column{UserFieldRows(), SampleMassGroup(), AdsorptiveRow(),
                    Rows{{Label{ReportOptionsLabel, L"Report opt&ions:"}, Combo{ReportOptions}.Wide()}}, Spring{}};
    }};

/// Chooses the analysis adsorptive, and opens its properties in a window of their own.
class AdsorptiveChoice {
 public:
  AdsorptiveChoice(CKQIEditor* editor, CGasAdsSample& sample) : editor_(editor), sample_(sample) {
    combo_ = editor->AddField<CLocalAdsorptiveCombo>(Adsorptive, &sample.GetAdsorptive());
    combo_->On(EEventKind::SelectionChanged, [this] { sample_.OnNotify(CGasAdsSample::ENotice::AdsorptiveChanged); });
    editor->RegisterLockControl(combo_, kLockedWithData);
    editor->AddField<CKQButtonField>(AdsorptiveButton, [this] { OpenProperties(); });
  }

 private:
  void OpenProperties() {
    auto* window = editor_->GetHostWindow<CContainer>();
    if (!window) return;
    CGasAdsAdsorptiveData* adsorptive = &sample_.GetAdsorptive();
    const int formId = adsorptive->HasFeature(EFeature::VaporDosing) ? kVaporAdsorptiveForm : kGasAdsorptiveForm;
    window->OpenChild(editor_, formId, [this, adsorptive, formId](CContainer* child) {
      auto* page = new CGasAdsAdsorptiveDataEditor(child, adsorptive, formId);
      page->SaveSnapshot();
      QObject::connect(page, &QObject::destroyed, editor_, [this] { combo_->Refill(); });
    });
  }

  CKQIEditor* editor_;
  CGasAdsSample& sample_;
  CLocalAdsorptiveCombo* combo_ = nullptr;
};

class CGasAdsSmpInfoEditor final : public SmpInfoEditorBase {
 public:
  CGasAdsSmpInfoEditor(CEditorHost* host, CGasAdsSample& sample)
      : SmpInfoEditorBase(kInformationForm, &sample.GetSampleInformation(), host) {
    AddDataTypeField(DataCollected, DataEntered);
    InitView();
    ApplyCurrentLockState();
  }
};

class CGasAdsAdsorptivePage final : public CKQIEditor {
 public:
  CGasAdsAdsorptivePage(CEditorHost* host, CGasAdsSample& sample)
      : CKQIEditor(kAdsorptiveForm, host, &sample.GetAdsorptive(), sample.GetFileManager(), sample.GetFileSpec()),
        choice_(this, sample),
        sample_(sample) {
    InitView();
    ApplyCurrentLockState();
  }

  int ApplyLockState(unsigned status, bool disableOnly = false) override {
    return CKQIEditor::ApplyLockState(sample_.GetGasCollectedData().GetLockingStatus(status), disableOnly);
  }

 private:
  AdsorptiveChoice choice_;
  const CGasAdsSample& sample_;
};

/// A volume of the tube or of its filler rod, which says why when the rod would not fit into the tube.
class CTubeVolumeField final : public CKQNumericEditField<double> {
 public:
  using CKQNumericEditField<double>::CKQNumericEditField;

  void LoadErrorText(EFieldError code) override {
    if (code != EFieldError::Conflict) return CKQNumericEditField<double>::LoadErrorText(code);
    SetErrorText(CStr(text::FillerRodTooLarge));
  }
};

class CSampleTubeEditor final : public CKQIEditor {
 public:
  CSampleTubeEditor(CEditorHost* host, CSampleTube& tube)
      : CKQIEditor(kSampleTubeForm, host, &tube, tube.GetFileManager(), tube.GetFileSpec()), tube_(tube) {
    CSampleTubeData& data = tube.GetData();
    const auto number = [this](int id, TFormattedNumeric<double>* value) {
      CKQNumericEditField<double>* field = AddField<CTubeVolumeField>(id, value, id + 1, id + 2);
      RegisterLockControl(field, kLockedWithData);
      return field;
    };
    auto* type = AddField<CKQRadioField>(FromVolumes, StoredFreeSpace, &data.freeSpaceType);
    auto* warm = number(WarmVolume, &data.warmVolume);
    auto* cold = number(ColdVolume, &data.coldVolume);
    auto* warmRod = number(WarmRod, &data.warmRodVolume);
    auto* coldRod = number(ColdRod, &data.coldRodVolume);
    for (auto* volume : {warm, cold, warmRod, coldRod}) type->EnableWhenSelected(volume, FromVolumes);
    // A rod that takes more room than its side of the tube would leave a free space below nothing.
    const std::array rodsInTube{new CKQMinMaxSubEditor<double>(this, warmRod, warm),
                                new CKQMinMaxSubEditor<double>(this, coldRod, cold)};
    for (auto* stored : {number(WarmFreeSpace, &data.warmFreeSpace), number(ColdFreeSpace, &data.coldFreeSpace),
                         number(NonIdeality, &data.nonIdeality)})
      type->EnableWhenSelected(stored, StoredFreeSpace);
    RegisterLockControl(type, kLockedWithData);
    InitView();
    ApplyCurrentLockState();
    // A stored tube whose rod does not fit is marked as it opens.
    for (CKQMinMaxSubEditor<double>* rodInTube : rodsInTube) rodInTube->CheckMin();
  }

  int ApplyLockState(unsigned status, bool disableOnly = false) override {
    return CKQIEditor::ApplyLockState(CSampleBase::GetLockingStatus(&tube_, status), disableOnly);
  }

 private:
  const CSampleTube& tube_;
};

class CGasAdsSimpleEditor final : public SmpInfoEditorBase {
 public:
  CGasAdsSimpleEditor(CEditorHost* host, CGasAdsSample& sample)
      : SmpInfoEditorBase(kSimpleForm, &sample.GetSampleInformation(), host), choice_(this, sample) {
    if (CReportOptionsBase* options = sample.GetReportOptions()) {
      CreateNoviceReportsSubEditor(*options, this, ReportOptions);
    } else {
      for (int control : {ReportOptions, ReportOptionsLabel}) ShowField(control, false);
    }
    InitView();
    ApplyCurrentLockState();
  }

 private:
  AdsorptiveChoice choice_;
};

}  // namespace

bool CSampleTube::Edit(CContainer* window) {
  if (!window) return false;
  (new CSampleTubeEditor(window, *this))->SaveSnapshot();
  return true;
}

bool CGasAdsSample::Edit(CContainer* window) {
  if (!window) return false;
  (new CGasAdsSmpInfoEditor(window, *this))->SaveSnapshot();
  (new CGasAdsAdsorptivePage(window, *this))->SaveSnapshot();
  return tube_.Edit(window) && conditions_.Edit(window) && (!reportOptions_ || reportOptions_->Edit(window)) &&
         collected_->Edit(window);
}

bool CGasAdsSample::SimpleEdit(CContainer* window) {
  if (!window) return false;
  BuildNoviceView(window);
  return true;
}

void CGasAdsSample::BuildNoviceView(CEditorHost* host) { (new CGasAdsSimpleEditor(host, *this))->SaveSnapshot(); }

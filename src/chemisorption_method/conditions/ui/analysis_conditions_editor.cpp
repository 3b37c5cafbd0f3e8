#include "chemisorption_method/conditions/ui/analysis_conditions_editor.h"

#include "adsorptives/ui/adsorptive_editor.h"
#include "chemisorption_method/conditions/analysis_conditions.h"
#include "chemisorption_method/conditions/ui/conditions_file_combo.h"
#include "chemisorption_method/conditions/ui/dosing_editor.h"
#include "chemisorption_method/conditions/ui/equilibration_editor.h"
#include "chemisorption_method/conditions/ui/free_space_editor.h"
#include "chemisorption_method/conditions/ui/gas_combos.h"
#include "chemisorption_method/conditions/ui/preparation_editor.h"
#include "chemisorption_method/conditions/ui/temperature_editor.h"
#include "chemisorption_method/conditions/ui/termination_editor.h"
#include "texts/chem_conditions.h"
#include "ui_framework/forms.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/frames/document_host.h"

namespace {

using namespace form;

enum Control {
  Interval = 134,
  IntervalLabel,
  IntervalUnit,
  ConditionsFile = 11502,
  DosingButton = 11507,
  PreparationButton = 11510,
  FreeSpaceButton,
  TemperatureButton,
  EquilibrationButton,
  TerminationButton,
  Adsorptive = 12670,
  AdsorptiveButton = 12672,
  FinalTime = 14330,
  FinalTimeLabel,
  FinalTimeUnit,
  Repeat,
  RepeatTime,
  RepeatTimeLabel,
  RepeatTimeUnit,
};

/// Where a product has its equilibration intervals entered.
enum class EIntervals { InPressureTable, OwnTable, Single };

Element ConditionsForm(EIntervals intervals) {
  std::vector<Cells> pages{
      {Button{PreparationButton, L"Pr&eparation..."}.Wide(), Button{FreeSpaceButton, L"&Free Space..."}.Wide()},
      {Button{TemperatureButton, L"&Temperature..."}.Wide(), Button{DosingButton, L"D&osing..."}.Wide()},
      {Button{TerminationButton, L"Ter&mination..."}.Wide(), Gap{}},
  };
  if (intervals == EIntervals::OwnTable)
    pages.back() = {Button{EquilibrationButton, L"E&quilibration..."}.Wide(), pages.back().front()};

  Cells settings{
      Group{L"Evacuation", Rows{
                               NumberRow(L"&Before the analysis:", FinalTime, FinalTimeLabel, FinalTimeUnit),
                               {Check{Repeat, L"&Repeat analysis"}.Tip(
                                   L"Evacuates the sample after the isotherm, and measures a second one")},
                               NumberRow(L"Before t&he repeat:", RepeatTime, RepeatTimeLabel, RepeatTimeUnit),
                           }}};
  if (intervals == EIntervals::Single)
    settings.push_back(Rows{NumberRow(L"E&quilibration interval:", Interval, IntervalLabel, IntervalUnit)});
  settings.insert(settings.end(), {Group{L"Options", Rows(pages)}, Spring{}});

  return Column{
      Rows{
          {Label{L"Anal&ysis conditions:"}, Combo{ConditionsFile}.Editable().Wide()},
          {Label{L"Adsorpti&ve:"}, Row{Combo{Adsorptive}.Wide(), Button{AdsorptiveButton, L"Properties..."}}},
      },
      Row{CPressureTableEditor::TableGroup(intervals == EIntervals::InPressureTable), Column(settings).Wide(0)},
  };
}

const Template kDosingTableForm{14004, L"Analysis Conditions",
                                [] { return ConditionsForm(EIntervals::InPressureTable); }};
const Template kEquilibrationTableForm{14005, L"Analysis Conditions",
                                       [] { return ConditionsForm(EIntervals::OwnTable); }};
const Template kSingleIntervalForm{14006, L"Analysis Conditions", [] { return ConditionsForm(EIntervals::Single); }};

constexpr int kVaporAdsorptiveForm = 11068;
constexpr int kGasAdsorptiveForm = 14007;

int FormFor(const CAnalysisConditions& conditions) {
  if (conditions.HasFeature(EFeature::DosingFromPressureTable)) return kDosingTableForm;
  return conditions.HasFeature(EFeature::EquilibrationTable) ? kEquilibrationTableForm : kSingleIntervalForm;
}

}  // namespace

CAnalysisConditionsEditor::CAnalysisConditionsEditor(CEditorHost* host, CAnalysisConditions& conditions)
    : CPressureTableEditor(FormFor(conditions), host, conditions.pressureTable, conditions), conditions_(conditions) {
  auto* file = AddField<CConditionsFileCombo>(ConditionsFile, &conditions, [this] { OnConditionsLoaded(); });
  RegisterLockControl(file, kLockedOnceStarted);
  SetCurrentField(file);
  adsorptive_ = AddField<CLigarAdsorptiveCombo>(Adsorptive, &conditions.adsorptive);
  RegisterLockControl(adsorptive_, kLockedOnceStarted);
  AddField<CKQButtonField>(AdsorptiveButton, [this] { OpenAdsorptivePage(); });
  AddEvacuationFields();

  AddPageButton<CPreparationEditor>(PreparationButton);
  AddPageButton<CFreeSpaceEditor>(FreeSpaceButton);
  AddPageButton<CTemperatureEditor>(TemperatureButton);
  AddPageButton<CDosingEditor>(DosingButton);
  AddPageButton<CTerminationEditor>(TerminationButton);
  if (HasControl(EquilibrationButton)) AddPageButton<CEquilibrationEditor>(EquilibrationButton);
  if (HasControl(Interval)) {
    Lockable(AddField<CKQNumericEditField>(Interval, &conditions.equilibration.GetEntries().front().interval,
                                           SNumericFormat(), IntervalLabel, IntervalUnit))
        ->SetFormatter(UIEquilibrationInterval::Formatter());
  }
  Open();
}

// The adsorptive page reports back as it closes, which must be while this editor is whole.
CAnalysisConditionsEditor::~CAnalysisConditionsEditor() {
  if (auto* window = GetHostWindow<CContainer>()) window->CloseChildrenOf(this);
}

void CAnalysisConditionsEditor::AddEvacuationFields() {
  Lockable(AddField<CKQNumericEditField>(FinalTime, &conditions_.finalEvacuationTime, FinalTimeLabel, FinalTimeUnit));
  auto* repeatTime = Lockable(
      AddField<CKQNumericEditField>(RepeatTime, &conditions_.repeatEvacuationTime, RepeatTimeLabel, RepeatTimeUnit));
  Lockable(AddField<CKQCheckField>(Repeat, &conditions_.repeatAnalysis))->EnableWhenChecked(repeatTime);
}

template <class PageEditor>
void CAnalysisConditionsEditor::AddPageButton(int id) {
  AddField<CKQButtonField>(id, [this] {
    auto* window = GetHostWindow<CContainer>();
    if (!window) return;
    window->OpenChild(this, PageEditor::GetFormId(conditions_),
                      [this](CContainer* child) { (new PageEditor(child, conditions_))->SaveSnapshot(); });
  });
}

int CAnalysisConditionsEditor::LockPage(unsigned status, bool disableOnly) {
  const int count = CPressureTableEditor::LockPage(status, disableOnly);
  if (adsorptiveWindow_) adsorptive_->Disable();
  return count;
}

void CAnalysisConditionsEditor::OnConditionsLoaded() {
  if (auto* window = GetHostWindow<CContainer>()) {
    window->RefreshAll();
  } else {
    UpdateControls();
  }
  SetModified(true);
}

// This page's window counts as a document of its own, so that the gas can be saved as an adsorptive file.
void CAnalysisConditionsEditor::OpenAdsorptivePage() {
  auto* window = GetHostWindow<CContainer>();
  if (!window) return;
  const int formId = conditions_.HasFeature(EFeature::VaporDosing) ? kVaporAdsorptiveForm : kGasAdsorptiveForm;
  if (adsorptiveWindow_) return window->ShowChild(window->FindChild(formId));

  const int index = window->AddChild(this, &conditions_.adsorptive);
  adsorptiveWindow_ = window->GetChild(index);
  if (!adsorptiveWindow_) return;
  adsorptive_->Disable();
  auto* page = new CGasAdsAdsorptiveDataEditor(adsorptiveWindow_, &conditions_.adsorptive, formId);
  page->SetTitle(text::AnalysisAdsorptiveTitle);
  page->SaveSnapshot();
  connect(page, &QObject::destroyed, this, [this] { OnAdsorptivePageClosed(); });
  window->RestoreChild(index);
  DocumentHost::Get().RegisterDocWindow(adsorptiveWindow_);
}

void CAnalysisConditionsEditor::OnAdsorptivePageClosed() {
  DocumentHost::Get().UnregisterDocWindow(std::exchange(adsorptiveWindow_, nullptr));
  adsorptive_->Refill();
  adsorptive_->Enable();
  ApplyCurrentLockState();
}

bool CAnalysisConditions::Edit(CContainer* window) {
  new CAnalysisConditionsEditor(window, *this);
  return true;
}

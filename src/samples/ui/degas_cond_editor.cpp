#include "foundation/storage/subset_file.h"
#include "samples/degas/degas_cond.h"
#include "samples/degas/degas_port_source.h"
#include "samples/sample_status.h"
#include "samples/ui/degas_table_editor.h"
#include "samples/ui/show_new_data.h"
#include "texts/degas_conditions.h"
#include "ui_framework/files/file_select_combo_field.h"
#include "ui_framework/forms.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/views/kqi_editor.h"

namespace {

using namespace form;

// Each number has its caption at the id before it and its unit at the id after it.
enum Control {
  Import = 99,
  StepGrid = 102,
  EvacuationRampRate = 201,
  EvacuationTarget = 204,
  EvacuationRate = 207,
  UnrestrictedPressure = 210,
  Vacuum = 213,
  EvacuationTime = 216,
  HeatingRampRate = 219,
  HeatingTarget = 222,
  SoakTime = 225,
  HoldPressure = 228,
  Backfill = 230,
  BackfillAutomatic = 231,
  BackfillWait = 232,
  UnitChoice = 233,
  PortChoice = 234,
  UnitLabel = 235,
  PortLabel = 236,
  Phases = 237,
};

constexpr unsigned kLockedOnceStarted = sample_status::Complete | sample_status::Analyzing;

Cells Number(const wchar_t* caption, int id) { return NumberRow(caption, id, id - 1, id + 1); }

Element DegasForm(EDegasMode mode) {
  const bool steps = mode != EDegasMode::SingleStep;
  const Element evacuation = Rows{
      Number(L"Temperature &ramp rate:", EvacuationRampRate),
      Number(L"&Target temperature:", EvacuationTarget),
      Number(L"&Evacuation rate:", EvacuationRate),
      Number(L"&Unrestricted evacuation from:", UnrestrictedPressure),
      Number(L"&Vacuum level:", Vacuum),
      Number(L"Evacuation ti&me:", EvacuationTime),
  };
  const Element heating =
      steps ? Element(Row{Grid{StepGrid}.Chars(62).Lines(8), CKQGridSubEditor::ButtonColumn()})
            : Element(Rows{Number(L"Ram&p rate:", HeatingRampRate), Number(L"&Hold temperature:", HeatingTarget),
                           Number(L"Ho&ld time:", SoakTime)});
  Cells both{Rows{Number(L"H&old pressure:", HoldPressure)}, Check{Backfill, L"&Backfill the sample tube"}};
  if (steps) both.push_back(Indent{Radios{BackfillAutomatic, {L"Automaticall&y", L"&Wait for the operator"}}});

  const Element evacuationGroup = Group{L"Evacuation phase", evacuation};
  const Element heatingGroup = Group{L"Heating phase", heating};
  const Element bothGroup = Group{L"Both phases", Column(both)};
  const Element phases = steps ? Column{Row{evacuationGroup.Wide(), bothGroup.Wide()}, heatingGroup}
                               : Column{Row{evacuationGroup.Wide(), heatingGroup.Wide()}, bothGroup};

  Cells page{Rows{{Label{L"De&gas conditions:"}, Combo{Import}.Editable().Chars(40).Wide()}}, Pane{Phases, phases}};
  if (mode == EDegasMode::DegasUnit) {
    page.push_back(Row{Label{UnitLabel, L"Copy from degas u&nit:"}, Combo{UnitChoice}.Chars(8),
                       Label{PortLabel, L"&Port:"}, Combo{PortChoice}.Chars(8), Spring{}});
  }
  return Column(page);
}

const Template kDegasUnitForm{7000, L"Degas Conditions", [] { return DegasForm(EDegasMode::DegasUnit); }};
const Template kSingleStepForm{7001, L"Degas Conditions", [] { return DegasForm(EDegasMode::SingleStep); }};
const Template kStepsForm{7002, L"Degas Conditions", [] { return DegasForm(EDegasMode::Steps); }};

/// Lists the files of degas conditions, and imports the one that the user chooses.
class ImportCombo final : public CFileSelectComboField {
 public:
  ImportCombo(int id, CDegasCond* conditions, const CStr& creator)
      : CFileSelectComboField(id, EFileCategory::DegasConditions, &conditions->description, true, creator),
        conditions_(conditions),
        description_(conditions->description) {
    On(EEventKind::SelectionChanged, [this] { ImportChosenFile(); });
  }

  void UpdateControl() override {
    description_ = conditions_->description;
    CFileSelectComboField::UpdateControl();
  }

 private:
  void OnEditChange() override {
    CFileSelectComboField::OnEditChange();
    description_ = conditions_->description;
  }

  void ImportChosenFile() {
    CFileSpec file;
    if (!GetSelectedFile(file)) return;
    if (conditions_->ImportFrom(file)) return ShowNewData(*GetView());
    SetSelectedFileText(description_);
  }

  CDegasCond* conditions_;
  CStr description_;  ///< Choosing a file replaces the description, before it is known whether the file can be read.
};

class CDegasCondEditor final : public CKQIEditor {
 public:
  CDegasCondEditor(int templateId, CDegasCond* conditions, CEditorHost* host)
      : CKQIEditor(templateId, host, conditions, conditions->GetFileManager(), conditions->GetFileSpec()),
        conditions_(conditions) {
    const CSubsetFile* file = conditions->GetSubsetFile();
    auto* import = AddField<ImportCombo>(Import, conditions, file ? file->GetAttribute(attribute::Creator) : CStr());
    RegisterLockControl(import, kLockedOnceStarted);
    RegisterAccessControl(import, true, kLockedOnceStarted);

    const bool steps = conditions->HasFeature(EFeature::DegasSteps);
    const bool setPoint = conditions->HasFeature(EFeature::DegasVacuumSetPoint);
    if (steps || setPoint) AddPhaseFields(steps, setPoint);
    ShowField(Phases, steps || setPoint);
    if (HasControl(UnitChoice)) AddPortSelector();
    InitView();
    ApplyOwnersLock();
  }

  int ApplyLockState(unsigned status, bool disableOnly) override {
    const int count = CKQIEditor::ApplyLockState(status, disableOnly);
    if (backfillType_ && !conditions_->backfill) backfillType_->Disable();
    if (steps_) steps_->SetReadOnly((status & sample_status::kUsed) != 0);
    return count;
  }

 private:
  template <class Field>
  Field* Lockable(Field* field) {
    RegisterLockControl(field, sample_status::kUsed);
    return field;
  }

  template <class T>
  CKQField* AddNumber(int id, TFormattedNumeric<T>& number) {
    return Lockable(AddField<CKQNumericEditField<T>>(id, &number, id - 1, id + 1));
  }

  void AddPhaseFields(bool steps, bool setPoint) {
    CDegasCond& degas = *conditions_;
    AddNumber(EvacuationRampRate, degas.evacuationRampRate);
    AddNumber(EvacuationTarget, degas.evacuationTarget);
    AddNumber(EvacuationRate, degas.evacuationRate);
    AddNumber(UnrestrictedPressure, degas.unrestrictedPressure);
    if (setPoint) {
      AddNumber(Vacuum, degas.vacuumSetPoint)->On(EEventKind::ValueCommitted, [&degas] {
        degas.ApplyVacuumSetPoint();
      });
    } else {
      AddNumber(Vacuum, degas.vacuumLevel);
    }
    AddNumber(EvacuationTime, degas.evacuationTime);
    AddNumber(HoldPressure, degas.holdPressure);
    auto* backfill = Lockable(AddField<CKQCheckField>(Backfill, &degas.backfill));

    if (steps) {
      backfillType_ = Lockable(AddField<CKQRadioField>(BackfillAutomatic, BackfillWait, &degas.backfillType));
      backfill->EnableWhenChecked(backfillType_);
      steps_ = new CDegasTableEditor(this, StepGrid, &degas.steps);
      steps_->AttachButtons();
      for (CKQField* field : steps_->GetGridFields()) RegisterAccessControlEx(field, true, true);
    } else {
      AddNumber(HeatingRampRate, degas.heatingRampRate);
      AddNumber(HeatingTarget, degas.heatingTarget);
      AddNumber(SoakTime, degas.soakTime);
    }
  }

  void AddPortSelector() {
    unit_ = AddField<CKQComboBoxField>(UnitChoice);
    port_ = AddField<CKQComboBoxField>(PortChoice);
    const auto& getUnits = GetDegasPortSource().getUnits;
    for (int unit : getUnits ? getUnits() : std::vector<int>()) unit_->AddItem(CStr::FromInt(unit + 1), unit);
    port_->AddItem(text::NoneChosen);

    if (unit_->GetCount() == 0) {
      unit_->AddItem(text::NoneChosen);
      for (int id : {UnitChoice, PortChoice, UnitLabel, PortLabel}) EnableField(id, false);
    } else {
      for (int port = 1; port <= DegasPortSource::kPortCount; ++port) port_->AddItem(CStr::FromInt(port));
    }
    for (CKQComboBoxField* combo : {unit_, port_}) {
      combo->SelectItem(0);
      combo->On(EEventKind::SelectionChanged, [this] { OnPortChosen(); });
    }
  }

  void OnPortChosen() {
    if (const int port = port_->GetCurSel(); port > 0) {
      const int unit = unit_->GetItemData(unit_->GetCurSel());
      const CDegasCond* onPort = GetDegasPortSource().getPortConditions(unit, port - 1);
      if (!onPort) return;
      if (!ownValues_) ownValues_.emplace(*conditions_);
      *conditions_ = *onPort;
      SetModified(true);
    } else if (ownValues_) {
      static_cast<SDegasValues&>(*conditions_) = *ownValues_;
      ownValues_.reset();
    }
    UpdateControls();
  }

  void ApplyOwnersLock() {
    CodeRequest status(0, ERequestKind::GetStatus);
    if (ForwardRequestToOwner(status) != EAnswer::Refused) ApplyLockState(status.GetCode(), true);
  }

  CDegasCond* conditions_;
  CDegasTableEditor* steps_ = nullptr;
  CKQRadioField* backfillType_ = nullptr;
  CKQComboBoxField* unit_ = nullptr;
  CKQComboBoxField* port_ = nullptr;
  std::optional<SDegasValues> ownValues_;  ///< The conditions before those of a port were copied in.
};

/// All that a simple form offers of the conditions: choosing a file of them.
class CNoviceDegasCondEditor final : public CSubEditor {
 public:
  CNoviceDegasCondEditor(CKQBaseView* view, CDegasCond* conditions, int comboId, int labelId) : CSubEditor(view) {
    auto* import = AddField<ImportCombo>(comboId, conditions, CStr());
    view->RegisterLockControl(import, sample_status::kUsed);
    view->RegisterAccessControl(import, true, sample_status::kUsed);
    if (labelId != 0) view->RegisterLockControl(AddField<CKQStaticField>(labelId), kLockedOnceStarted);
  }
};

}  // namespace

bool CDegasCond::Edit(CContainer* window) {
  const EDegasMode mode = GetDegasMode();
  const Template& form = mode == EDegasMode::SingleStep ? kSingleStepForm
                         : mode == EDegasMode::Steps    ? kStepsForm
                                                        : kDegasUnitForm;
  (new CDegasCondEditor(form, this, window))->SaveSnapshot();
  return true;
}

CSubEditor* CDegasCond::CreateSimpleEditor(CKQBaseView* view, int comboId, int labelId) {
  return new CNoviceDegasCondEditor(view, this, comboId, labelId);
}

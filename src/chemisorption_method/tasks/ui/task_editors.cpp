#include "chemisorption_method/tasks/evacuation_task.h"
#include "chemisorption_method/tasks/flow_task.h"
#include "chemisorption_method/tasks/leak_task.h"
#include "chemisorption_method/tasks/soak_task.h"
#include "chemisorption_method/tasks/ui/evacuation_sub_editor.h"
#include "chemisorption_method/tasks/ui/task_base_editor.h"
#include "foundation/format.h"
#include "texts/chem_tasks.h"
#include "ui_framework/forms.h"

// The dialogs of the four kinds of preparation task.

namespace {

using namespace form;

enum LeakControl { Limit = 111, LimitLabel, LimitUnit };
enum DurationControl { Duration = 111, DurationLabel, DurationUnit };
enum SoakControl { Pressure = 114, PressureLabel, PressureUnit, PressureBand };
enum FlowControl { FlowOption = 109, Rate = 114, RateLabel, RateUnit };

Cells DurationRow() { return NumberRow(L"&Duration:", Duration, DurationLabel, DurationUnit); }

const Template kSoakForm{14014, L"Soak", [] {
                           return CTaskBaseEditor::Form(
                               L"&Gas:", {
                                             DurationRow(),
                                             NumberRow(L"Minimum &pressure:", Pressure, PressureLabel, PressureUnit),
                                             {Value{PressureBand}},
                                         });
                         }};

const Template kFlowForm{14015, L"Flow", [] {
                           return CTaskBaseEditor::Form(L"&Gas:",
                                                        {
                                                            NumberRow(L"Flow &rate:", Rate, RateLabel, RateUnit),
                                                            DurationRow(),
                                                            {Check{FlowOption, L"&Alternative flow mode"}},
                                                        });
                         }};

const Template kLeakForm{14016, L"Leak Test", [] {
                           return CTaskBaseEditor::Form(
                               nullptr, {
                                            NumberRow(L"Outgas rate &limit:", Limit, LimitLabel, LimitUnit),
                                        });
                         }};

const Template kEvacuationForm{
    14017, L"Evacuation", [] { return CTaskBaseEditor::Form(L"Backfill &gas:", CEvacuationSubEditor::FormRows()); }};

class EvacuationTaskEditor final : public CTaskBaseEditor {
 public:
  EvacuationTaskEditor(EvacuationTask& task, const STaskEditContext& context)
      : CTaskBaseEditor(kEvacuationForm, task, context, !task.HasFeature(EFeature::EvacuationGas)) {
    SetCurrentField((new CEvacuationSubEditor(this, &task.evacuation, 0))->GetTimeField());
  }
};

class LeakTaskEditor final : public CTaskBaseEditor {
 public:
  LeakTaskEditor(LeakTask& task, const STaskEditContext& context) : CTaskBaseEditor(kLeakForm, task, context) {
    SetCurrentField(AddField<CKQNumericEditField>(Limit, &task.limit, LimitLabel, LimitUnit));
  }

 protected:
  TextId GetPlacementQuestion(const STaskEditContext& context) const override {
    const bool evacuated = context.previous && context.previous->GetTaskType() == ETaskType::Evacuation;
    return evacuated ? TextId::None : text::LeakTestWithoutEvacuation;
  }
};

class SoakTaskEditor final : public CTaskBaseEditor {
 public:
  SoakTaskEditor(SoakTask& task, const STaskEditContext& context) : CTaskBaseEditor(kSoakForm, task, context) {
    AddField<CKQNumericEditField>(Duration, &task.duration, DurationLabel, DurationUnit);
    AddField<CKQNumericEditField>(Pressure, &task.minimumPressure, PressureLabel, PressureUnit)
        ->SetOption(true)
        ->On(EEventKind::ValueCommitted, [this, &task] { ShowPressureBand(task.minimumPressure); });
    ShowPressureBand(task.minimumPressure);
  }

 private:
  void ShowPressureBand(const DPressureMin& minimum) {
    constexpr double kBandWidth = 30;
    SetFieldText(PressureBand, LoadFormat(text::SoakPressureBand) % minimum.GetEditText() %
                                   DPressureMin(minimum.GetValue() + kBandWidth).GetEditText() %
                                   minimum.GetUnitsLabel());
  }
};

class FlowTaskEditor final : public CTaskBaseEditor {
 public:
  FlowTaskEditor(FlowTask& task, const STaskEditContext& context) : CTaskBaseEditor(kFlowForm, task, context) {
    AddField<CKQNumericEditField>(Rate, &task.flowRate, RateLabel, RateUnit)->Show(task.HasFeature(EFeature::FlowRate));
    AddField<CKQNumericEditField>(Duration, &task.duration, DurationLabel, DurationUnit);
    AddField<CKQCheckField>(FlowOption, &task.flowOption)->Show(task.HasFeature(EFeature::FlowOption));
  }
};

}  // namespace

bool EvacuationTask::Edit(const STaskEditContext& context) { return EvacuationTaskEditor(*this, context).Run(); }

bool LeakTask::Edit(const STaskEditContext& context) { return LeakTaskEditor(*this, context).Run(); }

bool SoakTask::Edit(const STaskEditContext& context) { return SoakTaskEditor(*this, context).Run(); }

bool FlowTask::Edit(const STaskEditContext& context) { return FlowTaskEditor(*this, context).Run(); }

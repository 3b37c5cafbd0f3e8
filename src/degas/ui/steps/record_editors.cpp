// The editors of the recording steps. They keep the script's recordings in step with the name and the channels: the
// step's recording is given up while it is edited, and taken again when the editor closes.

#include "degas/steps/record_steps.h"
#include "degas/ui/steps/step_dialog.h"
#include "foundation/msg_box.h"
#include "texts/degas_steps.h"
#include "ui_framework/forms.h"

namespace {

using namespace form;

enum Control {
  Name = 179,
  Interval = 180,
  FirstChannel = 181,
  EnteredPressure = 192,
  EnteredVacuum = 193,
  EnteredTemperature = 194,
  PressurePrompt = 195,
  VacuumPrompt = 196,
  TemperaturePrompt = 197,
  PressurePromptLabel = 198,
  VacuumPromptLabel = 199,
  TemperaturePromptLabel = 200,
  NoneRecorded = 201,
};

/// The channels that both recording steps have, two columns of check boxes.
Element ChannelChecks() {
  static const wchar_t* const kNames[] = {
      L"Pressure",
      L"Vacuum",
      L"Outgas rate (transducer)",
      L"Outgas rate (vacuum gauge)",
      L"Servo setpoint",
      L"Heater 1",
      L"Heater 2",
      L"Heater 3",
      L"Heater 4",
      L"Heater 5",
      L"Heater 6",
  };
  std::vector<Cells> lines;
  for (int channel = 0; channel < 11; channel += 2) {
    Cells line{Check{FirstChannel + channel, kNames[channel]}};
    if (channel + 1 < 11) line.push_back(Check{FirstChannel + channel + 1, kNames[channel + 1]});
    lines.push_back(line);
  }
  return Rows(lines);
}

const Template kRecordStartForm{7044, L"Start Recording", [] {
                                  return Column{
                                      Rows{
                                          {Label{L"&Name:"}, TextEdit{Name}.Chars(30)},
                                          {Label{L"&Interval:"}, Edit{Interval}, Unit{L"s"}},
                                      },
                                      Group{L"Record", ChannelChecks()},
                                      Row{Button{NoneRecorded, L"&Clear all"}, Spring{}},
                                      OkCancel{},
                                  };
                                }};

const Template kStoreForm{
    7045, L"Store Values", [] {
      return Column{
          Rows{{Label{L"&Name:"}, TextEdit{Name}.Chars(30)}},
          Group{L"Record", ChannelChecks()},
          Group{L"Entered by the operator",
                Rows{
                    {Check{EnteredPressure, L"&Pressure"}, Label{PressurePromptLabel, L"Prompt:"},
                     TextEdit{PressurePrompt}.Chars(30)},
                    {Check{EnteredVacuum, L"&Vacuum"}, Label{VacuumPromptLabel, L"Prompt:"}, TextEdit{VacuumPrompt}},
                    {Check{EnteredTemperature, L"&Temperature"}, Label{TemperaturePromptLabel, L"Prompt:"},
                     TextEdit{TemperaturePrompt}},
                }},
          Row{Button{NoneRecorded, L"&Clear all"}, Spring{}},
          OkCancel{},
      };
    }};

/// Confirms only a step that records something, and whose recording agrees with the others of its name.
template <class Step>
class CRecordStepDialog final : public CDSGRecordingStepDialog<Step> {
 public:
  CRecordStepDialog(QWidget* parent, int templateId, bool editable, Step& step, CScrRecordBlockList* blocks, bool isNew)
      : CDSGRecordingStepDialog<Step>(parent, templateId, editable, step, blocks, isNew) {}

 protected:
  bool CanAccept() override {
    if (!this->EditedStep().Data().HasSelection()) {
      CMsgBox::Error(text::DsgNoChannelChosen, this);
      return false;
    }
    return CDSGRecordingStepDialog<Step>::CanAccept();
  }
};

}  // namespace

bool CScrDSGRecordStart::Edit(QWidget* parent, bool editable, CScrRecordBlockList* blocks, bool isNew) {
  CRecordStepDialog dialog(parent, kRecordStartForm, editable, *this, blocks, isNew);
  data_.AddFields(dialog, Name, FirstChannel);
  dialog.AddField<CKQNumericEditField>(Interval, &interval, 6, 2)->SetRange(0.01, 999.99);
  dialog.AddField<CKQButtonField>(NoneRecorded, [this, &dialog] {
    data_.SetSelection(data_.GetName(), {});
    dialog.UpdateControls();
  });
  return dialog.RunModal();
}

bool CScrDSGStoreRecording::Edit(QWidget* parent, bool editable, CScrRecordBlockList* blocks, bool isNew) {
  CRecordStepDialog dialog(parent, kStoreForm, editable, *this, blocks, isNew);
  data_.AddFields(dialog, Name, FirstChannel, CScrDSGRecordStart::kChannels);
  const std::tuple<int, std::uint16_t, int, int, CStr*> entered[] = {
      {EnteredPressure, kEnteredPressure, PressurePrompt, PressurePromptLabel, &pressurePrompt},
      {EnteredVacuum, kEnteredVacuum, VacuumPrompt, VacuumPromptLabel, &vacuumPrompt},
      {EnteredTemperature, kEnteredTemperature, TemperaturePrompt, TemperaturePromptLabel, &temperaturePrompt},
  };
  for (const auto& [check, variable, prompt, label, text] : entered) {
    data_.AddItemField(dialog, check, variable);
    auto* field = dialog.AddField<CKQTextEditField>(prompt, text, 0, input::kDefaultText, label);
    if (auto* box = dynamic_cast<CKQCheckField*>(dialog.FindField(check))) box->EnableWhenChecked(field);
  }
  dialog.AddField<CKQButtonField>(NoneRecorded, [this, &dialog] {
    data_.SetSelection(data_.GetName(), {});
    dialog.UpdateControls();
  });
  return dialog.RunModal();
}

#pragma once

#include "gasads_sample/collected/gas_ads_collected_data.h"
#include "ui_framework/views/kqi_editor.h"
#include "units/base_units.h"

class CGasCollPoAndT;
class CKQRadioField;
class CLocalAdsorptiveCombo;

/// The general form of a sample's Po and analysis temperature after the analysis: one choice of the pair (Po mode,
/// temperature source), the entered values, and the saturation-pressure gas. Every change goes straight into the data
/// and on to its observers. Opening it changes nothing, also when the stored choice has no button on the form. Entered
/// data keeps its choice and its entered values once it has points, also when they come in while the form is open.
class CGasCollPoAndTEditor final : public CKQIEditor, private CBaseUnitsNotify, private CCollDataView {
 public:
  enum Control {
    ChoiceNone = 11709,  ///< Never on a form: the radio's place for a choice without a button.
    ChoiceFirst = 11710,
    ChoiceLast = 11719,
    ThreeTablesNone = 11761,
    ThreeTablesFirst = 11762,
    ThreeTablesLast = 11770,
    PsatGasGroup = 11740,
    EnteredPo = 11741,
    EnteredPoUnit = 11743,
    EnteredPoLabel = 11744,
    Bath = 11745,
    BathLabel = 11746,
    BathUnit = 11747,
    PsatGasCombo = 11751,
    PsatGasName = 11752,
    PsatGasLabel = 11753,
    PsatTableButton = 11754,
    AmbientLabel = 11776,
    Ambient = 11777,
    AmbientUnit = 11778,
  };

  CGasCollPoAndTEditor(int formId, CEditorHost* host, CGasAdsCollectedData& data, bool restricted);
  ~CGasCollPoAndTEditor() override;

  /// The choice that the radio shows; -1 when none of its buttons stands for the data's choice.
  int GetShownChoice() const;
  /// The constructor has taken it, before a restricted user's rule changed the data: Cancel brings back what was.
  void SaveSnapshot() override {}
  void RevertData() override;
  int ApplyLockState(unsigned status, bool disableOnly = false) override;

 protected:
  void ReapplyEnableRules() override;

 private:
  /// The line that the sample's log takes when a change on the form moved the points.
  CStr LogLine();
  void OnCollectedDataChanged(CGasAdsCollectedData&) override { ApplyCurrentLockState(); }
  /// The title and the choices name Po in the user's notation.
  void OnUnitsChanged() override;
  int FirstButton() const;
  int ButtonOf(int choice);
  void OnChoiceClicked(int choice);
  void UpdateChoiceControls();
  void EnableChoice(int choice, bool forcedOff);
  void SetChoiceLabels();
  void OnPsatTable();

  CGasAdsCollectedData& data_;
  CGasCollPoAndT& part_;
  bool restricted_;
  int position_ = 0;
  CKQRadioField* choices_ = nullptr;
};

/// The form of instruments that measure Po in a separate Po tube: a Po option, a temperature source, the entered values
/// and the saturation-pressure gas. It locks as the general form does.
class CSeparateCollPoAndTEditor final : public CKQIEditor, private CBaseUnitsNotify, private CCollDataView {
 public:
  enum Control {
    OptionFirst = 12601,
    OptionMeasuredOnce = 12602,
    OptionPsatGas = 12605,
    OptionLast = 12607,
    TemperatureEntered = 12608,
    TemperatureComputed = 12609,
    PsatGasButton = 12613,
    PsatGasName = 12614,
    EnteredPo = 11741,
    EnteredPoLabel = 11742,
    EnteredPoUnit = 11743,
    Bath = 11745,
    BathLabel = 11746,
    BathUnit = 11747,
    PsatGasCombo = 11751,
  };
  /// The Po options, in the order of their buttons.
  enum EPoOption : int { Servo, MeasuredOnce, Offset, PsatGasTube, PsatGas, FromBath, Entered };

  CSeparateCollPoAndTEditor(CEditorHost* host, CGasAdsCollectedData& data, bool restricted);
  ~CSeparateCollPoAndTEditor() override;

  static std::uint16_t PoModeFromOption(int option);
  static int OptionFromPoMode(std::uint16_t mode);
  int GetOption() const { return option_; }
  /// The constructor has taken it, before the rules of opening changed the data: Cancel brings back what was.
  void SaveSnapshot() override {}
  void RevertData() override;
  int ApplyLockState(unsigned status, bool disableOnly = false) override;

 protected:
  void ReapplyEnableRules() override;

 private:
  /// The line that the sample's log takes when a change on the form moved the points.
  CStr LogLine();
  void OnCollectedDataChanged(CGasAdsCollectedData&) override { ApplyCurrentLockState(); }
  /// The title and every text of the form name Po in the user's notation.
  void OnUnitsChanged() override;
  void SetRestricted(bool restricted);
  void OnOptionChanged();
  void CheckComputedValues();
  void OnEditPsatGas();

  CGasAdsCollectedData& data_;
  CGasCollPoAndT& part_;
  bool restricted_ = false;
  int option_ = Entered;
  CKQRadioField* options_ = nullptr;
  CKQRadioField* temperature_ = nullptr;
  CLocalAdsorptiveCombo* psatGasCombo_ = nullptr;
  /// To the end of the gas's own editor, while it is open.
  QMetaObject::Connection psatGasEditorEnd_;
};

#pragma once

#include "ui_framework/views/kqi_editor.h"
#include "units/base_units.h"

class CGasAdsCollectedData;
class CGasCollFreespace;
class CKQRadioField;

/// Shows and changes the free space of a sample's measured data: its mode, the entered values, the measured ones (shown
/// only), the port volume, and whether the gas's non-ideality comes from its factor or from property data, which it
/// loads from and saves to a property file ("*.FPI").
class CGasCollFreespaceEditor : public CKQIEditor, private CBaseUnitsNotify {
 public:
  enum Control {
    ModeNone = 99,  ///< Never on a form: the radio's place for a mode without a button.
    ModeFirst = 100,
    ModeMethodMeasured = 101,
    ModeEntered = 102,
    ModeQuasiEquilibrium = 103,
    ModeFromTube = 104,
    ModeLast = 104,
    ModeLastColdOnly = 107,
    WarmEntered = 108,
    WarmLabel = 109,
    WarmUnit = 110,
    ColdEntered = 111,
    ColdLabel = 112,
    ColdUnit = 113,
    MeasuredCold = 115,
    MeasuredWarm = 116,
    Factor = 118,
    FactorLabel = 119,
    PortVolume = 137,
    PropertyFileName = 11940,
    LoadPropertyFile = 11941,
    SavePropertyFile = 11942,
    SourceTable = 11943,
    SourceFactor = 11944,
    PropertiesVerified = 11945,
  };

  /// The record's own form (see `CGasCollFreespace::GetEditorFormId`) when `formId` is 0.
  CGasCollFreespaceEditor(CEditorHost* host, CGasAdsCollectedData& data, int formId = 0);

  /// For the interactive isotherm editor: only the modes that it can recompute.
  void EnableInteractiveModes();
  bool InitView() override;
  /// Entered data locks only once it has points: until then its free spaces are still to be entered. Then the mode
  /// locks with the values, and so do the gas's non-ideality source and its property file.
  int ApplyLockState(unsigned status, bool disableOnly = false) override;
  /// The constructor has taken it, before the compact form limited the cold value: Cancel brings back what was.
  void SaveSnapshot() override {}
  void RevertData() override;

 protected:
  /// After every change that the user makes; tells the data's observers, and the sample's log where the change moved
  /// the points (`FreeSpaceLogLine`).
  virtual void OnFreeSpaceChanged();
  /// The line that the sample's log takes when a change of the free space or of the gas's non-ideality moved the
  /// points: what the form now shows.
  CStr FreeSpaceLogLine();
  /// Shows the record as it now stands, after a change that the data made itself: an import keeps the free space that
  /// made its doses, which may turn the tube's mode into the entered values that it gave.
  void ShowFreeSpace();
  void ReapplyEnableRules() override;

 private:
  /// The texts that the form fills with values and units.
  void OnUnitsChanged() override;
  bool IsColdOnly();
  void OnValueChanged();
  void OnSourceChanged();
  void OnLoadPropertyFile();
  void OnSavePropertyFile();
  void RefreshMeasuredTexts();
  void RefreshFileName();
  void EnableModeButtons();
  void EnableFactorOfEnteredMode();

  CGasAdsCollectedData& data_;
  CGasCollFreespace& space_;
  int position_ = 0;
  double coldOnlyValue_ = 0;
  CKQRadioField* modes_ = nullptr;
  CKQRadioField* sources_ = nullptr;
  bool interactiveModes_ = false;
};

#pragma once

#include "ui_framework/views/form_dialog.h"
#include "ui_framework/views/kqi_editor.h"

class CSummaryPassFail;
class CSummaryReport;
template <class T>
class CKQNumericEditField;

/// One pass/fail criterion: the result it tests, a minimum and a maximum in that result's units, and a message for
/// each. The fields write into the criterion at once; whoever opens the form undoes them on Cancel.
class CSummaryPassFailEditor final : public CMessageFormDlg {
 public:
  enum Control {
    FirstQuantity = 11501,  ///< One radio button for each quantity.
    AdsorptionPressure = 11570,
    AdsorptionPressureLabel = 11571,
    DesorptionPressure = 11572,
    DesorptionPressureLabel = 11573,
    MaximumOn = 11556,
    MinimumOn = 11557,
    Maximum = 11558,
    Minimum = 11559,
    AboveMessage = 11560,
    BelowMessage = 11561,
    MaximumUnit = 11563,
    MinimumUnit = 11565,
  };

  CSummaryPassFailEditor(QWidget* parent, CSummaryPassFail& criterion);

  /// Another result gives both limits its type and its default values.
  void OnQuantityChanged();
  /// Lets both limits be 0, and keep a stored 0, besides the values of their quantity's results.
  void AllowZeroLimits();

 private:
  CSummaryPassFail& criterion_;
  int shownQuantity_ = -1;
  CKQNumericEditField<double>* minimum_ = nullptr;
  CKQNumericEditField<double>* maximum_ = nullptr;
};

/// The options of the summary report: a switch for each row, the pressures of the single-point volumes, and the four
/// criteria, each edited in a form of its own.
class CSummaryEditor final : public CKQIEditor {
 public:
  enum Control {
    SinglePointArea = 11501,
    BetArea = 11502,
    LangmuirArea = 11503,
    TPlotMicroporeArea = 11504,
    TPlotExternalArea = 11505,
    BjhAdsorptionArea = 11506,
    BjhDesorptionArea = 11507,
    AdsorptionVolume = 11508,
    DesorptionVolume = 11509,
    TPlotMicroporeVolume = 11510,
    BjhAdsorptionVolume = 11511,
    BjhDesorptionVolume = 11512,
    AverageWidth = 11513,
    BjhAdsorptionWidth = 11514,
    BjhDesorptionWidth = 11515,
    Nanoparticle = 11516,
    AstakhovArea = 11517,
    AstakhovVolume = 11518,
    RadushkevichArea = 11519,
    RadushkevichVolume = 11520,
    MpArea = 11521,
    MpVolume = 11522,
    MpRadius = 11523,
    HkVolume = 11524,
    HkWidth = 11525,
    DhAdsorptionArea = 11526,
    DhDesorptionArea = 11527,
    DhAdsorptionVolume = 11528,
    DhDesorptionVolume = 11529,
    DhAdsorptionWidth = 11530,
    DhDesorptionWidth = 11531,
    Freundlich = 11538,
    Temkin = 11539,
    AlphaS = 11540,
    DftPoreSize = 11541,
    SelectAllButton = 11547,
    ClearAllButton = 11548,
    FirstCriterionEdit = 11552,  ///< And the three after it.
    DftDualModel = 11556,
    FirstCriterion = 11566,  ///< And the three after it.
    AdsorptionPressure = 11570,
    AdsorptionPressureUnit = 11571,
    DesorptionPressure = 11572,
    DesorptionPressureUnit = 11573,
    FirstCriterionCaption =
        11574,  ///< The result that a criterion tests, beside its check box; and the three after it.
    DftSurfaceEnergy = 11649,
  };

  CSummaryEditor(CEditorHost* host, CSummaryReport& summary);

  /// Every row on or off, the Dubinin, MP and Horvath-Kawazoe rows too.
  void SelectAll(bool on);
  /// Opens the form of criterion `index`; Cancel leaves the criterion as it was.
  void EditCriterion(int index);
  /// The text beside the criterion's check box names the result it tests.
  void UpdateCriterionCaption(int index);

 private:
  CSummaryReport& summary_;
};

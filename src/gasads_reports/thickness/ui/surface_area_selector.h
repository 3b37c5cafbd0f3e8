#pragma once

#include <memory>

#include "foundation/file_spec.h"
#include "ui_framework/views/form_dialog.h"
#include "units/value_types/result_values.h"

class CFileManager;
class CGasAdsSample;
class CKQRadioField;

/// Writes the adsorption branch of a gas-adsorption sample as a thickness curve ("*.THK"): a line of relative
/// pressure, a tab and statistical thickness for each point, which the tabulated thickness curve reads back. The
/// thickness of a point is the liquid volume adsorbed per gram divided by a surface area that the user chooses: the
/// sample's BET area, its Langmuir area or a value typed in. A choice that the sample's reports cannot give is
/// disabled.
///
/// The dialog reads its own copy of the sample from `sampleFile`, so that it exports what was saved. OK writes the
/// file and closes; a sample that has no measured or entered adsorption points or no mass, or a file that cannot be
/// written, is reported and the dialog stays open.
class SurfaceAreaSelector final : public CMessageFormDlg {
 public:
  static constexpr int kFormId = 11154;
  enum Control {
    FirstAreaType = 100,  ///< The three choices, in the order of `EAreaType`.
    BetArea = 103,
    LangmuirArea = 104,
    EnteredArea = 105,
    BetUnit = 106,
    LangmuirUnit = 107,
    EnteredUnit = 108,
  };
  enum class EAreaType { Bet = 0, Langmuir = 1, Entered = 2 };

  SurfaceAreaSelector(QWidget* parent, CFileManager* manager, const CFileSpec& sampleFile, const CFileSpec& target);
  ~SurfaceAreaSelector() override;

  bool InitView() override;

  EAreaType GetAreaType() const { return areaType_; }
  bool IsBetAvailable() const { return betAvailable_; }
  bool IsLangmuirAvailable() const { return langmuirAvailable_; }

 protected:
  bool CanAccept() override { return OnAccept(); }

 private:
  /// The sample's BET and Langmuir areas, by its own report types; each is 0 and unavailable when it cannot be had.
  void ComputeAreas();
  void OnAreaTypeChanged();
  /// Writes the file; false, after telling the user why, when nothing was written.
  bool OnAccept();

  DSurfaceArea betArea_;
  DSurfaceArea langmuirArea_;
  DSurfaceArea enteredArea_;
  bool betAvailable_ = false;
  bool langmuirAvailable_ = false;
  EAreaType areaType_ = EAreaType::Bet;
  CKQRadioField* radio_ = nullptr;
  std::unique_ptr<CGasAdsSample> sample_;
  CFileSpec target_;
};

/// Opens the selector over `parent` for this sample's file; true when the file was written.
bool RunSurfaceAreaSelector(QWidget* parent, const CGasAdsSample& sample, const CFileSpec& target);
/// Lets a gas-adsorption sample export itself as a thickness curve, through the selector over the main window.
void RegisterThicknessCurveExport();

#pragma once

#include "chemisorption_method/tasks/link_subset_options.h"
#include "foundation/records/data_container.h"
#include "gasads_sample/collected/legacy_records.h"
#include "gasads_sample/collected/quasi_bivex_table.h"
#include "gasads_sample/conditions/gas_ads_freespace.h"
#include "gasads_sample/sample/sample_tube.h"
#include "units/value_types/adsorption_values.h"

class CAdsorptiveProperties;
class CCoordSubset;

/// A warm and a cold free space.
struct SGasFreeSpaces {
  double warm = 0;
  double cold = 0;
};

/// The free space of a gas-adsorption analysis in every form it is known: entered (or taken from the method), measured
/// by the analyzer, computed from the sample tube, or corrected from a blank tube. The mode says which form counts.
///
/// Free spaces are volumes referred to 273.15 K (see numerics/free_space.h). The measured ones are kept without the
/// port volume, which the gas amounts add back.
class CGasCollFreespace final : public CDataContainer, public CLinkSubsetOptions {
 public:
  /// The owner's file tells which product's rules apply; it may be null.
  explicit CGasCollFreespace(CCoordSubset* owner);

  using SPair = SGasFreeSpaces;

  /// The pair of a mode. Mode 3 takes the pair of `fallbackMode` (3 counting as 7); a mode above 7 gives `previous`.
  SPair GetFreeSpaceByMode(EGasFreeSpaceMode mode, double mass, double density, double warmTemperature,
                           double coldTemperature, EGasFreeSpaceMode fallbackMode, SPair previous = {}) const;
  /// The pair of the record's mode, with entered values in place of quasi-equilibrium.
  SPair GetFreeSpace(double mass, double density, double warmTemperature, double coldTemperature) const;
  /// The pair for a report, with none in place of quasi-equilibrium, and the name of the mode.
  SPair GetFreeSpaceAndText(double warmTemperature, double coldTemperature, double mass, double density,
                            CStr& text) const;
  CStr GetModeText() const;

  /// From the attached tube less the sample, or the entered pair when no tube is attached.
  SPair CalcFromTube(double sampleVolume, double warmTemperature, double coldTemperature) const;
  /// The blank tube's cold free space less the sample's; no warm free space.
  SPair CalcBlankCorrected(double mass, double density, double coldTemperature) const;
  /// The free space of the empty tube: from the record's own tube volumes when it has its own tube.
  SPair GetTubeFreeSpace(double coldTemperature) const;

  /// The inputs of the gas amounts. `nonIdeality` is the gas's factor per mmHg; `singleZone` is the product's rule that
  /// the whole free space counts as cold (feature 1032).
  struct SGasInputs {
    double nonIdeality = 0;
    double warmTemperature = 0;
    double coldTemperature = 0;
    double mass = 1;
    double density = 0;
    double freeSpaceFactor = 0;
    double correction = 0;
    bool singleZone = false;
    const CAdsorptiveProperties* properties = nullptr;
    /// cm3/mol of the adsorbed layer, whose room the gas then lacks; 0 to ignore it.
    double liquidMolarVolume = 0;
  };
  /// The quantity that must be dosed for `adsorbed` per gram, at the pressure, for a point of Po group `group`: the
  /// exact inverse of SubtractFreeSpaceGas.
  double AddFreeSpaceGas(double adsorbed, double pressure, const SGasInputs& inputs, std::uint16_t group = 0) const;
  /// The quantity adsorbed by the whole sample for a quantity dosed. A point of Po group `group` in quasi-equilibrium
  /// mode is measured against the table's point of that group.
  double SubtractFreeSpaceGas(double dosed, double pressure, std::uint16_t group, const SGasInputs& inputs) const;

  /// The attached tube's non-ideality in mode 4 when the tube keeps its own free spaces; otherwise the record's factor.
  double GetNonIdealityFactor() const;
  /// Whether the mode takes its pair from the sample's mass and density: from the tube less the sample, from the blank
  /// tube, or quasi-equilibrium without its table, which falls back to the tube.
  bool TakesTheSample() const;
  /// Turns such a mode into the entered pair that it gives now, for this mass and density, with the non-ideality that
  /// it took, so that a mass or density changed later moves no point made with it. Other modes stay as they are.
  void KeepAsEntered(double mass, double density, double warmTemperature, double coldTemperature);

  // Set-up.

  void SetFromMethod(EGasFreeSpaceMode mode, double cold, double warm, double factor, double portVolume);
  void SetFromMethodAndSource(EGasFreeSpaceMode mode, double cold, double warm, bool useFactor, double factor,
                              double portVolume);
  /// The sample's tube, which must outlive the record.
  void AttachSampleTube(const CSampleTubeData* tube) { attachedTube_ = tube; }
  bool IsTubeAttached() const { return attachedTube_ != nullptr; }
  bool IsMethodMeasured() const { return methodMeasured_; }
  /// Measured values as the analyzer reports them, with the port volume.
  void SetMeasuredCold(double value, std::uint16_t status);
  void SetMeasuredWarm(double value, std::uint16_t status);
  bool HasBothMeasured() const { return warmMeasuredPresent && coldMeasuredPresent; }
  /// The mode takes the entered free spaces, and both still hold the values that a new sample starts with: nobody
  /// entered them.
  bool HoldsUnenteredDefaults() const {
    return mode == EGasFreeSpaceMode::Entered && coldEntered.GetValue() == coldEntered.GetDefault() &&
           warmEntered.GetValue() == warmEntered.GetDefault();
  }

  /// What the editor of another copy of the data is in charge of.
  void CopySettingsFrom(const CGasCollFreespace& other);
  /// What the analysis is in charge of.
  void CopyMeasuredFrom(const CGasCollFreespace& other);

  int GetEditorFormId() const;

  /// The quasi-equilibrium points and the record's own tube, in a report after `previous`. Returns the last table.
  CReportDataItemBase* AppendExportText(CReportTypeData* page, CReportModel& model, CReportDataItemBase* previous,
                                        bool headings) const;

  /// The free space of a record of an older instrument, of the layout that the name gives.
  void InitFromLegacyA(ByteSpan record);
  void InitFromLegacyB(ByteSpan record);
  void InitFromLegacyC(ByteSpan record);
  void InitFromLegacyD(ByteSpan record);

  std::uint8_t GetVersion() const override { return 7; }
  /// Leaves the attached tube alone.
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  EGasFreeSpaceMode mode = EGasFreeSpaceMode::Entered;
  DFreespaceVolume coldEntered;
  DFreespaceVolume warmEntered;
  /// 0: the collected data's property table; otherwise the factor below.
  std::uint16_t nonIdealitySource = 0;
  DNonIdeality nonIdealityFactor;
  bool warmMeasuredPresent = false;
  bool coldMeasuredPresent = false;
  DFreespaceVolume coldMeasured;
  DFreespaceVolume warmMeasured;
  std::uint16_t warmMeasuredStatus = 0;
  std::uint16_t coldMeasuredStatus = 0;
  /// The tube free space comes from `tubeData`, not from the sample's tube.
  bool ownTube = false;
  CSampleTubeData tubeData;
  CQuasiBivexTable quasiTable;
  std::uint16_t reserved = 0;
  double blankCold = 0;
  DPortVolume portVolume;

 private:
  /// Layouts A and C: the measured cold free space of the record when `measured`, no warm one and no blank.
  void InitMeasuredFromLegacy(ByteSpan record, bool measured);
  void EndLegacyInit();
  /// Whether the free space of a point comes from the quasi-equilibrium point of its Po group.
  bool UsesQuasiEquilibrium() const;
  /// The gas that the free space holds at the pressure in quasi-equilibrium mode: the amount balanced at the group's
  /// point less the empty tube's share at that point's pressure, carried to this pressure, plus the gas beside the
  /// sample at this pressure.
  double QuasiEquilibriumGas(double pressure, std::uint16_t group, const SGasInputs& inputs) const;

  CCoordSubset* owner_;
  bool methodMeasured_ = false;
  const CSampleTubeData* attachedTube_ = nullptr;
};

/// The free-space editor's template for a product.
inline constexpr int kFreeSpaceForm = 12155;
inline constexpr int kFreeSpacePortVolumeForm = 12161;
inline constexpr int kFreeSpaceColdOnlyForm = 12162;

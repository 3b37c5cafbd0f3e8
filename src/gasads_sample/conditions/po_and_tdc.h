#pragma once

#include "adsorptives/adsorptive_data.h"
#include "adsorptives/psat_table.h"
#include "chemisorption_method/tasks/link_subset_options.h"
#include "foundation/records/data_container.h"
#include "units/value_types/adsorption_values.h"

/// Where the analysis temperature comes from.
enum class TempEnum : std::uint16_t { Entered = 0, Computed = 1 };

/// How an analysis obtains the saturation pressure (Po) and the bath temperature. The measured data keeps the same
/// modes, and takes its settings from here when a sample is made from a method.
class PoAndTDC final : public CDataContainer, public CLinkSubsetOptions {
 public:
  /// How Po is obtained.
  enum EPoMode : std::uint16_t {
    PoEntered = 0,
    PoMeasuredEach = 1,   ///< Measured for each point.
    PoFromPsatGas = 2,    ///< From the temperature that a gas in a separate tube gives.
    PoMeasuredTube = 3,   ///< Measured in the Po tube at intervals.
    PoMeasuredOnce = 4,   ///< Measured once.
    PoMeasuredServo = 5,  ///< Measured in the Po tube for each point.
    PoMeasuredOffset = 6,
    PoFromBath = 7,  ///< From the entered bath temperature, by the adsorptive's table.
    PoFromPsatGasTube = 8,
  };
  static constexpr int kChoiceCount = 11;

  explicit PoAndTDC(CCoordSubset* owner);

  /// The Po/temperature choice that a pair stands for; 5, entered Po and temperature, for an unknown pair.
  static int GetChoice(std::uint16_t temperatureSource, std::uint16_t poMode);
  int GetChoice() const { return GetChoice(static_cast<std::uint16_t>(temperatureSource), poMode); }
  /// The wording of a choice, with the saturation-pressure unit in it. The measured data names choice 3 otherwise.
  static CStr GetChoiceLabel(int choice, bool collectedSide);

  std::uint8_t GetVersion() const override { return 1; }
  /// Leaves the saturation-pressure gas alone.
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;
  CReportDataItemBase* AddToReport(CReportTypeData* page, CReportModel& model, const CExportOpts& options,
                                   CReportDataItemBase* previous) override;

  std::uint16_t poMode = PoEntered;
  DPoPress enteredPo;
  TempEnum temperatureSource = TempEnum::Entered;
  DBathTemp bathTemperature;
  DAmbientTemperature ambientTemperature;
  /// The gas in the separate Po tube, whose saturation pressure gives the bath temperature.
  CPsatAdsorptiveData psatGas;
  CPSatTable psatTable;
};

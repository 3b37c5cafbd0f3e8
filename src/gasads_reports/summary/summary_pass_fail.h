#pragma once

#include <cstdint>
#include <optional>

#include "foundation/records/data_container.h"
#include "foundation/str.h"
#include "platform/texts.h"
#include "units/formatted_numeric.h"

class CReportOptionsTable;

/// One pass/fail criterion of the summary report: a result of the sample, an optional minimum and maximum in the
/// result's units, and a message for each limit that shows under a failure.
class CSummaryPassFail final : public CDataContainer {
 public:
  /// The results a criterion can test; the number is stored.
  enum EQuantity : std::uint16_t {
    SinglePointArea = 0,
    BetArea = 1,
    LangmuirArea = 2,
    TPlotMicroporeArea = 3,
    TPlotExternalArea = 4,
    BjhAdsorptionArea = 5,
    BjhDesorptionArea = 6,
    SinglePointAdsorptionVolume = 7,
    SinglePointDesorptionVolume = 8,
    TPlotMicroporeVolume = 9,
    BjhAdsorptionVolume = 10,
    BjhDesorptionVolume = 11,
    AverageWidth = 12,
    BjhAdsorptionWidth = 13,
    BjhDesorptionWidth = 14,
    NanoparticleSize = 15,
    AstakhovArea = 16,
    AstakhovVolume = 17,
    RadushkevichArea = 18,
    RadushkevichCapacity = 19,
    MpArea = 20,
    MpVolume = 21,
    MpRadius = 22,
    HkVolume = 23,
    HkWidth = 24,
    DhAdsorptionArea = 25,
    DhDesorptionArea = 26,
    DhAdsorptionVolume = 27,
    DhDesorptionVolume = 28,
    DhAdsorptionWidth = 29,
    DhDesorptionWidth = 30,
  };
  static constexpr int kQuantityCount = 31;
  static constexpr int kMessageLength = 80;

  CSummaryPassFail();

  void SetDefaults() override;
  std::uint8_t GetVersion() const override { return 2; }
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  /// A number of the quantity's type with its default value; a damaged quantity gives a generic number.
  static TFormattedNumeric<double> MakeQuantityNumber(int quantity);
  TFormattedNumeric<double> MakeQuantityNumber() const { return MakeQuantityNumber(quantity); }
  /// "Surface area: " and the like; empty for the nanoparticle size, "---" for a damaged quantity.
  static CStr GetCategoryText(int quantity);
  /// The category followed by the result's name.
  static CStr GetQuantityText(int quantity);
  /// Gives both limits the type of the quantity; with `keepValues` they keep their numbers, else take its default.
  void TakeQuantityType(bool keepValues);

  bool IsEnabled() const { return enabled; }
  int GetQuantity() const { return quantity; }
  bool IsMinimumOn() const { return minimumOn; }
  bool IsMaximumOn() const { return maximumOn; }
  double GetAdsorptionPressure() const { return adsorptionPressure; }
  double GetDesorptionPressure() const { return desorptionPressure; }
  const TFormattedNumeric<double>& GetMinimum() const { return minimum; }
  const TFormattedNumeric<double>& GetMaximum() const { return maximum; }
  const CStr& GetBelowMinimumMessage() const { return belowMinimumMessage; }
  const CStr& GetAboveMaximumMessage() const { return aboveMaximumMessage; }

  /// Adds the criterion's rows for the result `value`, which has no number when it could not be computed; `missing`
  /// then says why, by default that its report could not be calculated. `label` is the row's label. Equality with a
  /// limit passes; limits and value are compared as they are displayed.
  void AddVerdictRows(CReportOptionsTable& table, const CStr& label, std::optional<double> value,
                      TextId missing = TextId::None) const;

  bool enabled = false;
  std::uint16_t quantity = 0;
  bool minimumOn = false;
  bool maximumOn = false;
  double adsorptionPressure = 0.3;
  double desorptionPressure = 0.3;
  TFormattedNumeric<double> maximum;
  TFormattedNumeric<double> minimum;
  CStr belowMinimumMessage;
  CStr aboveMaximumMessage;
};

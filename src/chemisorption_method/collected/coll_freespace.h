#pragma once

#include "foundation/records/data_container.h"
#include "units/value_types/adsorption_values.h"

class CFreeSpaceOptions;

/// The free space that goes with a sample's points: what the method gave, what the analyzer measured, and which of the
/// two is in force.
class COrdaneCollFreespace final : public CDataContainer {
 public:
  /// The measurement code of a value that was not measured.
  static constexpr std::uint16_t kEntered = 0;

  explicit COrdaneCollFreespace(bool coldUsed) : coldUsed_(coldUsed) {}

  /// The code `kEntered` sets the entered value; any other sets the measured one.
  void SetWarm(double value, std::uint16_t code) { warm_.Set(value, code); }
  void SetCold(double value, std::uint16_t code) { cold_.Set(value, code); }
  /// The values in force. The cold one is 0 in a product that does not use it.
  DFreespaceVolume GetWarm() const { return entered_ ? warm_.entered : warm_.measured; }
  DFreespaceVolume GetCold() const;
  /// Whether a measurement is still awaited, so that the method's estimate stands in for it.
  bool IsIncomplete() const;

  /// True when the entered values are in force.
  bool GetMode() const { return entered_; }
  bool IsColdUsed() const { return coldUsed_; }
  bool HasMeasuredWarm() const { return warm_.isMeasured; }
  bool HasMeasuredCold() const { return cold_.isMeasured; }
  /// The minute of the analysis at which the value was measured.
  std::uint16_t GetWarmCode() const { return warm_.code; }
  std::uint16_t GetColdCode() const { return cold_.code; }

  /// Takes the method's mode and values. Values that have been measured stay.
  void InitFromOptions(const CFreeSpaceOptions& options);
  void CopyMeasured(const COrdaneCollFreespace& other);
  /// The mode and the entered values.
  void CopyEntered(const COrdaneCollFreespace& other);

  /// Keeps whether the cold free space is used.
  void SetDefaults() override;
  std::uint8_t GetVersion() const override { return 2; }
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

 private:
  struct Volume {
    void Set(double value, std::uint16_t measurementCode);
    void CopyMeasured(const Volume& other) { *this = {entered, other.isMeasured, other.measured, other.code}; }

    DFreespaceVolume entered;
    bool isMeasured = false;
    DFreespaceVolume measured;
    std::uint16_t code = 0;
  };

  bool entered_ = true;
  bool coldUsed_;
  Volume warm_;
  Volume cold_;
};

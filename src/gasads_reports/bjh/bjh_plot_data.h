#pragma once

#include "report_model/plot_data.h"
#include "units/units_list.h"

/// What a BJH or Dollimore-Heal plot shows, and what it overlays. The values are stored.
enum BJHPlotDataEnum : std::uint16_t {
  eNoOverlay = 0,
  eOverlaySamples = 1,
  eCumulativeVolume = 2,
  eVolumePerDiameter = 3,
  eVolumePerLogDiameter = 4,
  eCumulativeArea = 5,
  eAreaPerDiameter = 6,
  eAreaPerLogDiameter = 7,
  eOverlayImported = 8,
};

/// The name of a quantity or an overlay, with the user's pore dimension.
CStr GetOverlayName(int value);

/// The options of one BJH plot. The fixed x range is a pore size in Å, the fixed y range in the internal unit of the
/// quantity.
class CBJHPlotData final : public CPlotData {
 public:
  CBJHPlotData() { CBJHPlotData::SetDefaults(); }

  uint8_t GetVersion() const override { return 2; }
  void SetDefaults() override;
  /// Version 1 holds no quantity: the plot keeps the one it has.
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  int GetQuantity() const { return quantity; }
  /// The quantity plotted, 0 to 5, as the curves number them; 0 for a quantity outside 2 to 7.
  int GetCurveType() const { return quantity >= 2 && quantity <= 7 ? quantity - 2 : 0; }
  /// The title kind, 1 to 6; 0 for a quantity outside 2 to 7.
  int GetTitleKind() const { return quantity >= 2 && quantity <= 7 ? quantity - 1 : 0; }
  CUnitsList GetUnits() const;

  /// An old plot block of 20 bytes: byte 1 the linear switch, then the style and the ranges.
  void ImportLegacy(ByteSpan block);

  std::uint16_t overlaySelection = eNoOverlay;
  bool xLinear = false;
  std::uint16_t quantity = eCumulativeVolume;
};

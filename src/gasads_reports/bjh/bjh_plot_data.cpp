#include "gasads_reports/bjh/bjh_plot_data.h"

#include "foundation/format.h"
#include "gasads_reports/pore_pages.h"
#include "texts/pore_reports.h"
#include "units/base_units.h"

CStr GetOverlayName(int value) {
  const CStr dimension = GetBaseUnits().GetUnitsLabel(BJHPoreDim_T::Instance());
  switch (value) {
    case eNoOverlay:
      return text::OverlayNone;
    case eOverlaySamples:
      return text::OverlaySamples;
    case eCumulativeVolume:
      return text::CumulativeVolumeName;
    case eVolumePerDiameter:
      return LoadFormat(text::VolumePerDiameterName) % dimension;
    case eVolumePerLogDiameter:
      return LoadFormat(text::VolumePerLogDiameterName) % dimension;
    case eCumulativeArea:
      return text::CumulativeAreaName;
    case eAreaPerDiameter:
      return LoadFormat(text::AreaPerDiameterName) % dimension;
    case eAreaPerLogDiameter:
      return LoadFormat(text::AreaPerLogDiameterName) % dimension;
    case eOverlayImported:
      return text::OverlayImported;
    default:
      return L"Internal Error in GetOverlayName()";
  }
}

void CBJHPlotData::SetDefaults() {
  CPlotData::SetDefaults();
  overlaySelection = eNoOverlay;
  xLinear = false;
  quantity = eCumulativeVolume;
}

bool CBJHPlotData::ReadData(ByteReader& in) {
  CPlotData::ReadData(in);
  in.Read(overlaySelection, AsFlag16(xLinear));
  if (StoredVersion() >= 2) in.Read(quantity);
  return in.Good();
}

bool CBJHPlotData::WriteData(ByteWriter& out) const {
  CPlotData::WriteData(out);
  return out.Write(overlaySelection, AsFlag16(xLinear), quantity);
}

CUnitsList CBJHPlotData::GetUnits() const {
  switch (quantity) {
    case eVolumePerDiameter:
      return DifferentialVolume_T::Instance();
    case eCumulativeArea:
    case eAreaPerLogDiameter:
      return SurfaceArea_T::Instance();
    case eAreaPerDiameter:
      return DifferentialArea_T::Instance();
    default:
      return Volume_T::Instance();
  }
}

void CBJHPlotData::ImportLegacy(ByteSpan block) {
  if (block.size() < 20) return;
  ImportOldOptions(LegacyPlotOptions(block));
  xLinear = block[1] != 0;
}

// The options of the BJH and Dollimore-Heal types, their stored record, and the four types.

#include "gasads_reports/bjh/bjh_report_type.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "foundation/format.h"
#include "gasads_reports/bjh/bjh_common.h"
#include "gasads_reports/gad.h"
#include "gasads_reports/gad_list.h"
#include "gasads_reports/pore_pages.h"
#include "gasads_reports/pore_validation.h"
#include "gasads_reports/pores/imported_pore_data.h"
#include "gasads_reports/pores/imported_pore_source.h"
#include "gasads_reports/summary_legacy_flags.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "platform/user_locale.h"
#include "report_model/items/report_color.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/items/report_rect.h"
#include "report_model/report_model.h"
#include "report_model/report_options_table.h"
#include "report_model/report_std_table.h"
#include "report_model/report_type_data.h"
#include "report_model/script_data_series.h"
#include "shell/defaults.h"
#include "texts/bet_report.h"
#include "texts/gas_isotherm.h"
#include "texts/gas_reports.h"
#include "texts/pore_reports.h"
#include "texts/thickness_curves.h"
#include "texts/units.h"
#include "units/base_units.h"

using namespace bjh;

CStr GetColumnKindName(int kind) {
  const bool inPhrase = kind == eMeanDiameter || kind == eDiameterInterval;
  return LoadFormat(static_cast<TextId>(static_cast<int>(text::ColumnKindNone) + kind)) %
         (inPhrase ? DimensionWord() : Dimension());
}

void BJHColumnArray::SetDefaults() {
  kinds_ = {eDiameterInterval,       eMeanDiameter,    eIncrementalVolume,
            eCumulativeVolumeColumn, eIncrementalArea, eCumulativeAreaColumn};
}

CBJHBaseReportType::CBJHBaseReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode,
                                       const SBJHReportRow& row)
    : CPoreReportType(manager, path, mode, row.type), variant_(row) {}

CBJHBaseReportType::CBJHBaseReportType(CCoordSubset* parent, const SBJHReportRow& row)
    : CPoreReportType(parent, row.type), variant_(row) {}

// Options.

void CBJHBaseReportType::SetDefaults() {
  CReportType::SetDefaults();
  thickness_.SetDefaults();
  items_ = {true, true, true, false, false, false, false, false};
  derivative_ = false;
  cumulativeDirection_ = 0;
  columnMode_ = eIntervals;
  correction_ = eFilmRing;
  minPoreSize_ = 17;
  maxPoreSize_ = 3000;
  fraction_ = 0;
  fixedSizes_.SetDefaults();
  columns_.SetDefaults();
  adsorptives_.SetDefaults();
  adsorptives_.Set(L"N2", 9.53, 0);
  adsorptives_.Set(L"Ar", 10.44, 0);
  for (int plot = 0; plot < kPlotCount; ++plot) {
    plots_[plot].SetDefaults();
    plots_[plot].quantity = static_cast<std::uint16_t>(plot + 2);
  }
  GetPressureRange().Set(0.1, 0.995, true);
}

bool CBJHBaseReportType::ReadData(ByteReader& in) {
  if (!CReportType::ReadData(in)) return false;
  const int version = StoredVersion();
  const bool dh = !IsBJH();
  in.Read(thickness_.selection, thickness_.halsey, thickness_.harkinsJura);
  if (dh || version >= 4) {
    in.Read(thickness_.carbonBlack, thickness_.broekhoffDeBoer, thickness_.userDefined);
  } else {
    thickness_.carbonBlack.SetDefaults();
    thickness_.broekhoffDeBoer.SetDefaults();
    thickness_.userDefined.SetDefaults();
  }
  if (dh || version >= 5) {
    in.Read(thickness_.krukJaroniecSayari);
  } else {
    thickness_.krukJaroniecSayari.SetDefaults();
  }
  in.Read(minPoreSize_, maxPoreSize_);
  if (!dh || version >= 7) in.Read(fraction_);
  for (bool& item : items_) in.Read(AsFlag16(item));
  in.Read(columnMode_);
  if (dh || version >= 2) in.Read(AsFlag16(derivative_));
  correction_ = eFilmRing;
  if ((dh && version >= 7) || (!dh && version >= 5)) in.Read(correction_);
  cumulativeDirection_ = 0;
  if ((dh && version >= 2) || (!dh && version >= 6)) in.Read(cumulativeDirection_);
  in.Read(fixedSizes_, adsorptives_, columns_);
  for (int plot = 0; plot < kPlotCount; ++plot) {
    in.Read(plots_[plot]);
    if (plots_[plot].quantity < 2 || plots_[plot].quantity > 8)
      plots_[plot].quantity = static_cast<std::uint16_t>(plot + 2);
  }
  if (dh || version >= 3) {
    in.Read(GetPressureRange());
  } else {
    GetPressureRange().Set(0.1, 0.995, true);
  }
  if ((dh && version <= 2) || (!dh && version >= 3 && version <= 6)) {
    std::array<std::uint16_t, 8> kinds{};
    in.Read(kinds);
    for (int plot = 0; plot < kPlotCount; ++plot) {
      if (kinds[plot] >= 1 && kinds[plot] <= 6) plots_[plot].quantity = static_cast<std::uint16_t>(kinds[plot] + 1);
    }
  }
  if (!in.Good()) return false;
  if (IsBJH()) {
    CSummaryLegacyFlags::Set(CSummaryLegacyFlags::A,
                             GetOptionCode() == report_id::BjhAdsorption ? kSummaryAdsorption : kSummaryDesorption,
                             items_[7]);
  }
  return true;
}

bool CBJHBaseReportType::WriteData(ByteWriter& out) const {
  CReportType::WriteData(out);
  out.Write(thickness_.selection, thickness_.halsey, thickness_.harkinsJura, thickness_.carbonBlack,
            thickness_.broekhoffDeBoer, thickness_.userDefined, thickness_.krukJaroniecSayari, minPoreSize_,
            maxPoreSize_, fraction_);
  for (const bool item : items_) out.Write(AsFlag16(item));
  out.Write(columnMode_, AsFlag16(derivative_), correction_, cumulativeDirection_, fixedSizes_, adsorptives_, columns_);
  for (const CBJHPlotData& plot : plots_) out.Write(plot);
  return out.Write(GetPressureRange());
}

void CBJHBaseReportType::SetReportFlag(int index, bool on) {
  if (index >= 0 && index < kItemCount) items_[index] = on;
}

void CBJHBaseReportType::SetPoreSizeRange(double minimum, double maximum) {
  minPoreSize_ = minimum;
  maxPoreSize_ = maximum;
}

SPoreSizeOptions CBJHBaseReportType::GetCalculationOptions(const CStr& adsorptive, double densityFactor) const {
  SPoreSizeOptions options;
  if (!IsBJH()) {
    options.method = EPoreSizeMethod::DollimoreHeal;
  } else if (correction_ == eKelvin) {
    options.method = EPoreSizeMethod::BjhKelvin;
  } else if (correction_ == eKrukJaroniecSayari) {
    options.method = EPoreSizeMethod::BjhKelvinCorrected;
  } else {
    options.method = EPoreSizeMethod::BjhFilmCorrected;
  }
  options.propertyFactor = adsorptives_.Find(adsorptive).GetValue(0);
  options.radiusFraction = GetFraction();
  options.densityFactor = densityFactor;
  options.minPoreSize = minPoreSize_;
  options.maxPoreSize = maxPoreSize_;
  options.cumulativeFromSmallest = GetCumulativeFromSmallest();
  options.smoothedDerivatives = derivative_;
  return options;
}

// The four types.

const SBJHReportRow& CBJHAdReportType::Row() {
  static constexpr SBJHReportRow kRow{
      {{EOption::GasAdsReports, report_id::BjhAdsorption, text::BjhAdsorptionTitle, text::BjhAdsorptionName, true},
       315,
       L"CBJHAdReportType",
       L"BJH Adsorption Reports",
       text::BjhAdsorptionExtra,
       kVersion,
       11006,
       kBjhInteractiveForm},
      true,
      true,
      text::BjhMethod,
      text::BjhAdsorptionBranch};
  return kRow;
}
CBJHAdReportType::CBJHAdReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode)
    : TReportTypeOf(manager, path, mode) {
  SetDefaultsAndLoad();
}
CBJHAdReportType::CBJHAdReportType(CCoordSubset* parent) : TReportTypeOf(parent) { SetDefaultsAndLoad(); }

const SBJHReportRow& CBJHDesReportType::Row() {
  static constexpr SBJHReportRow kRow{
      {{EOption::GasAdsReports, report_id::BjhDesorption, text::BjhDesorptionTitle, text::BjhDesorptionName, true},
       316,
       L"CBJHDesReportType",
       L"BJH Desorption Reports",
       text::BjhDesorptionExtra,
       kVersion,
       11007,
       kBjhInteractiveForm},
      false,
      true,
      text::BjhMethod,
      text::BjhDesorptionBranch};
  return kRow;
}
CBJHDesReportType::CBJHDesReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode)
    : TReportTypeOf(manager, path, mode) {
  SetDefaultsAndLoad();
}
CBJHDesReportType::CBJHDesReportType(CCoordSubset* parent) : TReportTypeOf(parent) { SetDefaultsAndLoad(); }

const SBJHReportRow& CDHAdReportType::Row() {
  static constexpr SBJHReportRow kRow{
      {{EOption::GasAdsReports, report_id::DhAdsorption, text::DhAdsorptionTitle, text::DhAdsorptionName, true},
       331,
       L"DHAdReportType",
       L"D-H Adsorption Reports",
       text::DhAdsorptionExtra,
       kVersion,
       11921,
       kDhInteractiveForm},
      true,
      false,
      text::DhMethod,
      text::DhAdsorptionBranch};
  return kRow;
}
CDHAdReportType::CDHAdReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode)
    : TReportTypeOf(manager, path, mode) {
  SetDefaultsAndLoad();
}
CDHAdReportType::CDHAdReportType(CCoordSubset* parent) : TReportTypeOf(parent) { SetDefaultsAndLoad(); }

const SBJHReportRow& CDHDesReportType::Row() {
  static constexpr SBJHReportRow kRow{
      {{EOption::GasAdsReports, report_id::DhDesorption, text::DhDesorptionTitle, text::DhDesorptionName, true},
       332,
       L"DHDesReportType",
       L"D-H Desorption Reports",
       text::DhDesorptionExtra,
       kVersion,
       11922,
       kDhInteractiveForm},
      false,
      false,
      text::DhMethod,
      text::DhDesorptionBranch};
  return kRow;
}
CDHDesReportType::CDHDesReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode)
    : TReportTypeOf(manager, path, mode) {
  SetDefaultsAndLoad();
}
CDHDesReportType::CDHDesReportType(CCoordSubset* parent) : TReportTypeOf(parent) { SetDefaultsAndLoad(); }

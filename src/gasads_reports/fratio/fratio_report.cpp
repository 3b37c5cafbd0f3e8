#include "gasads_reports/fratio/fratio_report.h"

#include "foundation/storage/subset_file.h"
#include "foundation/storage/subset_types.h"
#include "gasads_reports/data_set_loop.h"
#include "gasads_reports/gad.h"
#include "gasads_reports/gad_list.h"
#include "gasads_reports/report_header_fill.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "numerics/comparison_plots.h"
#include "texts/fratio_report.h"
#include "texts/gas_reports.h"

namespace {

constexpr SReportIdentity kIdentity{EOption::GasAdsReports, report_id::FRatio, text::FRatioTitle, text::FRatioName,
                                    true};
constexpr SMethodReportRow kRow{{kIdentity, subset_type::GasFRatioReport, L"FPlotReportType", L"f-Ratio Method",
                                 text::FRatioExtra, 3, CFPlotReportType::kEditorForm, 0},
                                text::FRatioName,
                                false};
constexpr std::size_t kPointBytes = 18;

}  // namespace

const SMethodReportRow& CFPlotReportType::Row() { return kRow; }

SMethodPages CFPlotReportType::ChosenPages() const { return {tableSelected, plotSelected, plot.overlay}; }

// Calculation.

TextId CFPlotReportType::ComputeReferenceValues(const GAD& dataSet, const PointTable& reference) {
  points_.RemoveAll();
  referenceValues_.RemoveAll();
  if (referenceFile.GetPath().IsEmpty()) return text::FRatioNoReference;
  // The ratio compares amounts per gram: the whole sample's amounts give one that scales with a mass not known.
  if (!(dataSet.GetValue(GAD::SampleMass) > 0)) return text::FRatioNeedsMass;
  // Each sample's points lie in its own options' range.
  const CReportType* own = dataSet.GetReportType(report_id::FRatio);
  dataSet.GetPoints(points_, CPressureData::RelativePressure, report_id::FRatio,
                    own ? own->GetPressureRange() : GetPressureRange(), GAD::Adsorption, true);
  if (points_.IsEmpty()) return text::FRatioNoPoints;
  if (reference.IsEmpty()) return text::FRatioReferenceEmpty;
  SFRatioResult result = ComputeFRatio(points_, reference);
  points_ = result.points;
  referenceValues_ = result.reference;
  return result.status == SFRatioResult::EStatus::Ratioed ? TextId::None : text::FRatioNoPointInSpan;
}

bool CFPlotReportType::CalculateData(const GADList& dataSets, int count) {
  return CalculateEachDataSet(*this, dataSets, count, failed_, errorPage_, headings_, [this](const GAD& dataSet) {
    const TextId error = ComputeReferenceValues(dataSet, referenceIsotherm);
    if (error != TextId::None) AddErrorById(error);
    return error == TextId::None;
  });
}

bool CFPlotReportType::TakeReferenceSample(CFileManager& manager, const CFileSpec& file) {
  if (!file.Exists()) return false;
  CGasAdsSample sample(&manager, file, EAccessMode::Read);
  const CSubsetFile* subsets = sample.GetSubsetFile();
  if (!sample.IsValid() || !subsets || !subsets->HasSubset(subset_type::GasAdsSample)) return false;
  GAD dataSet(&sample, nullptr, nullptr);
  FillReportHeader(sample.GetGasCollectedData(), dataSet);
  // Both branches, every point: the reference is the whole isotherm as it was measured.
  const double mass = dataSet.GetValue(GAD::SampleMass);
  referenceIsotherm.RemoveAll();
  for (const CPressureData& entry : dataSet.GetPressureTable()) {
    const double q = entry[CPressureData::QuantityAdsorbed];
    referenceIsotherm.Add(CKQPoint(entry[CPressureData::RelativePressure], mass > 0 ? q / mass : q));
  }
  referenceFile = file;
  referenceDescription = file.GetPath();
  return true;
}

// The record.

void CFPlotReportType::SetDefaults() {
  CReportType::SetDefaults();
  referenceIsotherm.RemoveAll();
  referenceIsotherm.Add(CKQPoint(0, 0));
  referenceFile = CFileSpec();
  referenceDescription.Empty();
  tableSelected = plotSelected = true;
  plot.SetDefaults();
  GetPressureRange().SetDefaults();
}

bool CFPlotReportType::ReadData(ByteReader& in) {
  if (!CReportType::ReadData(in)) return false;
  const int version = StoredVersion();
  const std::size_t count = in.Count16(kPointBytes);
  referenceIsotherm.RemoveAll();
  for (std::size_t i = 0; i < count; ++i) {
    CKQPoint point;
    if (!in.Read(point)) break;
    referenceIsotherm.Add(point);
  }
  in.Read(referenceFile);
  if (version >= 2) {
    in.Read(referenceDescription);
  } else {
    referenceDescription = referenceFile.GetPath();
  }
  in.Read(AsFlag16(tableSelected), AsFlag16(plotSelected), plot);
  ReadPressureRange(in, version >= 3, true);
  return in.Good();
}

bool CFPlotReportType::WriteData(ByteWriter& out) const {
  CReportType::WriteData(out);
  if (referenceIsotherm.GetCount() > 0xFFFF) return out.Fail();
  out.U16(static_cast<std::uint16_t>(referenceIsotherm.GetCount()));
  for (const CKQPoint& point : referenceIsotherm) out.Write(point);
  return out.Write(referenceFile, referenceDescription, AsFlag16(tableSelected), AsFlag16(plotSelected), plot,
                   GetPressureRange());
}

void CFPlotReportType::ImportLegacyOptions(CReportListBase&, ByteSpan) { SetDefaults(); }

#pragma once

#include <array>
#include <memory>

#include "gasads_reports/gad.h"
#include "gasads_reports/report_type.h"
#include "report_model/items/report_color.h"

namespace subset_type {
inline constexpr SubsetType GasManuIsothermReport = 322;
}  // namespace subset_type

/// A line of limits of a check plot: up to five points, and how it is drawn.
struct ManuLimitLine {
  static constexpr int kMostPoints = 5;

  int pointCount = 0;
  std::array<CKQPoint, kMostPoints> points;
  ReportColor color = 0xFF0000;  ///< Blue.
  CStr label;
};

/// One check plot of a test run, with the limits that the instrument family must keep.
struct ManuSection {
  static constexpr int kMostLines = 8;

  TextId title = TextId::None;
  CStr subtitleFormat;
  /// Quantities and limits are multiples of the calibration volume.
  bool scaled = false;
  /// 0 and 0 leave an axis to scale itself.
  double xMinimum = 0;
  double xMaximum = 0;
  double yMinimum = 0;
  double yMaximum = 0;
  std::vector<ManuLimitLine> lines;
};

/// The isotherm of a data set as the check plots draw it: every point in table order, per gram.
struct ManuCurveSet {
  explicit ManuCurveSet(const GAD& dataSet);

  int GetPointCount() const { return relative.GetCount(); }
  bool HasPoints() const { return !relative.IsEmpty(); }
  double GetRelativePressure(int point) const { return point < GetPointCount() ? relative.GetAt(point).x : 0; }
  double GetQuantity(int point) const { return point < GetPointCount() ? relative.GetAt(point).y : 0; }
  /// The quantity that the point's gas would take up at one atmosphere.
  double GetVolumeAtOneAtmosphere(int point) const;

  int adsorptionCount = 0;
  PointTable relative;
  PointTable absolute;
};

/// The isotherm of a test run drawn against the limits of the instrument family, in up to four check plots: the free
/// space, the calibration volume, the isotherm itself and its low-pressure end. It is offered in service mode.
class CManuIsothermReport : public CReportType {
 public:
  static constexpr int kSectionCount = 4;
  static constexpr int kMaxDataSets = 26;
  static constexpr double kDefaultVolume = 400.0;  ///< cm³.

  CManuIsothermReport(CFileManager* manager, const CFileSpec& path, EAccessMode mode);
  explicit CManuIsothermReport(CCoordSubset* parent);
  ~CManuIsothermReport() override;

  std::unique_ptr<CReportTypeBase> CreateInstance(CCoordSubset* parent) const override;
  SubsetType GetTypeId() const override { return subset_type::GasManuIsothermReport; }
  CStr GetTypeKey() const override { return L"ManuIsotherm"; }
  CStr GetDisplayName() const override { return L"Manufacturing Isotherm"; }
  bool UsesPoint(int, int, int, int) const override { return true; }

  int GetSubReportCount() const override;
  CStr GetOutputTitle(int output) const override;
  CReportDataItemBase* BuildReport(int output, CReportModel& model, CReportTypeData* page, const GADList& dataSets,
                                   CReportDataItemBase* previous) override;
  bool WantsOverlays() const override { return true; }
  bool CalculateData(const GADList& dataSets, int count) override;

  /// Sets the sections' ranges and lines for the family of the instrument that measured `first`.
  void SetUpLimits(const GAD& first);
  const ManuSection& GetSection(int index) const { return sections_.at(index); }
  bool IsErrorPagePending() const { return errorPagePending_; }

  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  /// The pages: a section's is made while its entry is set.
  std::array<bool, kSectionCount> sectionSelected{};
  bool overlayDataSets = true;
  double calibrationVolume = kDefaultVolume;

 private:
  std::vector<int> GetPageList() const;
  CReportDataItemBase* BuildSection(int section, CReportModel& model, CReportTypeData* page, const GADList& dataSets,
                                    CReportDataItemBase* previous) const;

  std::array<ManuSection, kSectionCount> sections_;
  bool errorPagePending_ = false;
  std::array<bool, kMaxDataSets> rejected_{};
  std::array<std::unique_ptr<ManuCurveSet>, kMaxDataSets> curveSets_;
};

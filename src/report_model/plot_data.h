#pragma once

#include "foundation/records/point.h"

class CUnitsList;

/// The plot settings of the oldest files.
struct SOldPlotOptions {
  enum class EMode : std::int16_t { CurveAndPoints = 0, Points = 1, Curve = 2 };

  EMode mode = EMode::CurveAndPoints;
  /// Two zeros stand for an automatic range.
  float xFrom = 0;
  float xTo = 0;
  float yFrom = 0;
  float yTo = 0;
};

/// What a report's plot shows, and how it is scaled.
class CPlotData : public CDataContainer {
 public:
  virtual void ImportOldOptions(const SOldPlotOptions& old);

  /// Lists these settings on a page below `previous`, the ranges in the user's units, and returns the new table.
  /// `listContent` adds the curve and points switches, `listOverlay` the overlay switch; `showLabels` is the first
  /// argument of `CReportOptionsTable`.
  CReportDataItemBase* AddAxisRangeTable(CReportTypeData* page, CReportModel& model, CReportDataItemBase* previous,
                                         const CUnitsList& xUnits, const CUnitsList& yUnits, const CStr& name,
                                         bool listContent, bool listOverlay, bool showLabels) const;

  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  bool drawCurve = true;
  bool drawPoints = true;
  bool autoX = true;
  bool autoY = true;
  bool overlay = false;
  /// The corners of the fixed ranges, in internal units.
  CKQPoint lower{0, 0};
  CKQPoint upper{1, 1000};
};

#pragma once

#include <vector>

#include "foundation/records/data_container.h"
#include "foundation/records/double_array.h"
#include "numerics/pore_distribution.h"

class CKQBaseView;
class CRSGraphCurveData;
class QWidget;

/// The curve that a pore-size plot shows, as each family of reports names its plots.
struct SCurveKind {
  /// 0 to 3 are the curves of `EDistributionCurve`; any other value is none.
  explicit SCurveKind(int value);
  /// The Horvath-Kawazoe and MP plots: 0 cumulative, 1 dV/dD.
  static SCurveKind FromDifferential(int plot);
  /// The BJH and Dollimore-Heal plots: 0 cumulative, 1 dV/dD, 2 dV/dlog D.
  static SCurveKind FromBJHPlot(int plot);
  /// The DFT plots: 5 cumulative, 6 increments, 7 dV/dlog D, 10 dV/dD.
  static SCurveKind FromDFTPlot(int plot);

  EDistributionCurve curve;
};

/// A pore-size distribution: diameters in ångström, in decreasing order, and the volume increment of each in cm³/g.
class CDistributionDataSet {
 public:
  CDistributionDataSet() = default;
  CDistributionDataSet(const CDoubleArray& sizes, const CDoubleArray& volumes) : sizes_(sizes), volumes_(volumes) {}

  const CDoubleArray& GetSizes() const { return sizes_; }
  const CDoubleArray& GetVolumes() const { return volumes_; }

  /// The curve in internal units (see `DistributionCurve`); `derivativeMode` 2 asks for smoothed slopes. False for an
  /// empty set and for kind 4.
  bool GetCurve(CDoubleArray& x, CDoubleArray& y, int kind, bool cumulativeFromLargest, int derivativeMode) const;

 protected:
  CDoubleArray sizes_;
  CDoubleArray volumes_;
};

/// A pore-size distribution measured elsewhere, by mercury intrusion for example, that the pore-size reports draw over
/// their own.
class CImportedPoreDataSet final : public CDistributionDataSet, public CDataContainer {
 public:
  CImportedPoreDataSet() = default;
  CImportedPoreDataSet(const CDoubleArray& sizes, const CDoubleArray& volumes, const CStr& name)
      : CDistributionDataSet(sizes, volumes), name_(name) {}

  const CStr& GetName() const { return name_; }
  void SetName(const CStr& name) { name_ = name; }

  /// Fills the curve's x and y columns, x in the user's length unit and a volume per width per that unit; leaves them
  /// empty when there is no such curve.
  void AddToCurve(CRSGraphCurveData& curve, SCurveKind kind, bool cumulativeFromLargest, bool smooth) const;

  /// Empties the name only.
  void SetDefaults() override { name_.Empty(); }
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

 private:
  CStr name_;
};

/// The imported distributions of a sample's report options, at most 25.
class CImportedPoreDataSetList final : public std::vector<CImportedPoreDataSet>, public CDataContainer {
 public:
  static constexpr size_t kMaxSets = 25;

  bool IsFull() const { return size() >= kMaxSets; }

  /// Lets the user import and delete sets in a dialog over `owner`. True when they confirmed; otherwise the list is as
  /// it was.
  bool Edit(CKQBaseView* owner);
  /// Adds the sets of a porosimeter export on the clipboard, named with a prefix that the user gives. Tells the user of
  /// what could not be taken. True when the whole text was taken, and the report should be drawn again.
  bool PasteFromClipboard(QWidget* owner);

  /// Removes every set.
  void SetDefaults() override { clear(); }
  /// A count above 25 is refused.
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;
};

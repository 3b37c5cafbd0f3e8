#pragma once

#include <memory>
#include <vector>

#include "foundation/file_spec.h"
#include "foundation/records/double_array.h"
#include "foundation/records/point.h"
#include "gasads_reports/kernels/model_id.h"
#include "gasads_reports/kernels/status_word.h"

/// The rows or columns of a kernel that a fit uses: the first and last of them, how many, and one flag each.
struct SKernelRange {
  int first = 0;
  int last = 0;
  int count = 0;
  std::vector<bool> used;
};

/// A kernel as a fit needs it: rows of relative pressure, columns of pore width (Å) or adsorption energy (K), the
/// amounts adsorbed in cm³ STP per m² of wall, and, once prepared for an isotherm, that isotherm at each kernel
/// pressure with the rows that it covers and the widths that it can resolve.
class CDFTModelBase {
 public:
  CDFTModelBase() = default;
  CDFTModelBase(const CDFTModelBase&) = delete;
  CDFTModelBase& operator=(const CDFTModelBase&) = delete;
  virtual ~CDFTModelBase() = default;

  virtual bool IsDual() const = 0;
  /// The geometry code of a width column.
  virtual int GetGeometry(int column) const = 0;

  SStatusWord GetStatus() const { return status_; }
  const CDFTModelID& GetID() const { return id_; }

  /// Interpolates the isotherm (x relative pressure, y quantity adsorbed) at the kernel's pressures inside its range,
  /// and picks the widths that those pressures can resolve. Returns the status, invalid with code 1 on failure.
  SStatusWord Prepare(const PointTable& points);

  int GetPressureCount() const { return pressures_.GetCount(); }
  double GetPressure(int row) const { return pressures_[row]; }
  double GetIsothermValue(int row) const { return isotherm_[row]; }
  int GetWidthCount() const { return widths_.GetCount(); }
  double GetWidth(int column) const { return widths_[column]; }
  const CDoubleMatrix& GetKernel() const { return kernel_; }
  const SKernelRange& GetPressureRange() const { return pressureRange_; }
  const SKernelRange& GetWidthRange() const { return widthRange_; }
  double GetThreshold() const { return threshold_; }

  /// 4 for cylinders, 2 for everything else: the wall area per pore volume times the width.
  static double GetGeometryFactor(int geometry) { return geometry == 1 ? 4 : 2; }
  /// The mean density of the adsorbate in the pores of a column at a row, mol/cm³; 0 for surface energies.
  double GetFillDensity(int row, int column) const;
  /// cm³/g of pores of a column whose walls have `area` m²/g.
  double GetPoreVolume(int column, double area) const;

 protected:
  /// The flags of the columns that a fit uses: each up to two past the last reported one, and the widest.
  void UseColumnsUpTo(int last);

  CDFTModelID id_;
  SStatusWord status_;
  CDoubleArray pressures_;
  CDoubleArray isotherm_;
  CDoubleArray widths_;
  CDoubleMatrix kernel_;
  SKernelRange pressureRange_;
  SKernelRange widthRange_;
  double threshold_ = 0;
};

/// A kernel read from a model file.
class CDFTModel final : public CDFTModelBase {
 public:
  /// Reads the whole file; an unreadable or inconsistent one leaves the model invalid with code 0.
  explicit CDFTModel(const CFileSpec& file);
  /// For a kernel already in memory.
  CDFTModel(const CDFTModelID& id, double threshold, const CDoubleArray& pressures, const CDoubleArray& widths,
            const CDoubleMatrix& kernel);

  bool IsDual() const override { return false; }
  int GetGeometry(int /*column*/) const override { return id_.GetGeometry(); }
};

/// Two prepared kernels as one: the used rows of the first, then those of the second, over one grid of widths
/// merged from both, so that one distribution fits two isotherms of one material.
class CDFTDualModel final : public CDFTModelBase {
 public:
  /// How far two grids' widths may lie apart, Å, in the mean; a single column may lie twice as far.
  static constexpr double kWidthTolerance = 0.3;

  CDFTDualModel(std::shared_ptr<CDFTModel> first, std::shared_ptr<CDFTModel> second);

  bool IsDual() const override { return true; }
  int GetGeometry(int /*column*/) const override { return id_.GetGeometry(); }
  /// The rows that came from the first model.
  int GetFirstRowCount() const { return firstRows_; }

 private:
  bool MergeWidths(const CDFTModelBase& a, const CDFTModelBase& b);
  void SpreadRow(const CDFTModelBase& model, int row, bool first, CDoubleArray& out) const;
  int MapWidthIndex(int index) const { return std::min(index, GetWidthCount() - 1); }

  int firstRows_ = 0;
};

#pragma once

#include "chemisorption_reports/types/uptake_report_type.h"

/// The strongly bound uptake after Sinfelt: the distance between the lines through the first and the repeat isotherm at
/// a reference pressure.
class COrdaneSinfeltReportType final : public CUptakeReportType {
 public:
  COrdaneSinfeltReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode);
  explicit COrdaneSinfeltReportType(CCoordSubset* parent);

  std::unique_ptr<CReportTypeBase> CreateInstance(CCoordSubset* parent) const override;
  SubsetType GetTypeId() const override;
  CStr GetTypeKey() const override;
  CStr GetDisplayName() const override;
  int GetEditorTemplateId() const override { return report_form::Sinfelt; }

  std::vector<SPlotLayout> DescribePlots() const override;
  SSampleResults Evaluate(const CAD& data) const override;

  void BindOwnOptions(CKQBaseView& form) override;
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  /// Given as a pressure is read, to a thousandth of a mmHg.
  DPressureReading referencePressure;

 private:
  void ListOwnOptions(CReportOptionsTable& list) const override;
};

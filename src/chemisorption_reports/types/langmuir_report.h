#pragma once

#include "chemisorption_reports/types/uptake_report_type.h"

/// The Langmuir isotherm through the first analysis, whose monolayer capacity counts as the uptake.
class CLigarLangmuirReportType final : public CUptakeReportType {
 public:
  CLigarLangmuirReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode);
  explicit CLigarLangmuirReportType(CCoordSubset* parent);

  std::unique_ptr<CReportTypeBase> CreateInstance(CCoordSubset* parent) const override;
  SubsetType GetTypeId() const override;
  CStr GetTypeKey() const override;
  CStr GetDisplayName() const override;
  int GetEditorTemplateId() const override { return report_form::Langmuir; }

  TextId GetExtraTextId() const override;
  std::vector<SPlotLayout> DescribePlots() const override;
  SSampleResults Evaluate(const CAD& data) const override;

  void BindOwnOptions(CKQBaseView& form) override;
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  /// Sets `dissociative`, and moves the plots' ranges that are still at the defaults of the one axis to the other's.
  void SetDissociative(bool root);

  /// Each molecule takes two sites, so the root of the pressure stands in its place.
  bool dissociative = false;

 private:
  std::vector<SPlotLayout> LayoutsFor(bool root) const;
  void ListOwnOptions(CReportOptionsTable& list) const override;
};

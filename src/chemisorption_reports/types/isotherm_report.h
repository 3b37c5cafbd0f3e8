#pragma once

#include "chemisorption_reports/sample_isotherm.h"
#include "chemisorption_reports/types/plotted_report_type.h"

/// The measured isotherms and their difference, as a table and on a linear and a logarithmic pressure axis. It adds the
/// isotherm editor to its sample's window.
class CLigarIsothermReport final : public CPlottedReportType {
 public:
  CLigarIsothermReport(CFileManager* manager, const CFileSpec& path, EAccessMode mode);
  explicit CLigarIsothermReport(CCoordSubset* parent);

  std::unique_ptr<CReportTypeBase> CreateInstance(CCoordSubset* parent) const override;
  SubsetType GetTypeId() const override;
  CStr GetTypeKey() const override;
  CStr GetDisplayName() const override;
  int GetEditorTemplateId() const override { return report_form::Isotherm; }

  CStr GetTableTitle() const override;
  std::vector<SPlotLayout> DescribePlots() const override;
  SSampleResults Evaluate(const CAD& data) const override;

  int GetEntryCount() const override { return 1; }
  bool RunEntry(CContainer* window, CReportTypeBase& isotherm, std::shared_ptr<CReportRun> run, CCoordSubset& sample,
                int index) override;

  void BindOwnOptions(CKQBaseView& form) override;
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  bool IsShown(EIsotherm kind) const { return shown[static_cast<int>(kind)]; }

  /// By `EIsotherm`.
  std::array<bool, std::size(kAllIsotherms)> shown{};

 private:
  void ListOwnOptions(CReportOptionsTable& list) const override;
};

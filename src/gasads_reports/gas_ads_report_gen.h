#pragma once

#include <memory>
#include <vector>

#include "gasads_reports/gad_list.h"
#include "report_model/report_run.h"

class CGasAdsSample;
class CReportHeaderData;
class CReportModel;
class CReportOptionsBase;

/// One report run of a gas-adsorption sample, carried out by its constructor. As a list it holds the data set of the
/// sample and then one for each overlay sample that could be read; the problems it met are listed, and with a model
/// they head the report on a page of their own. No problem stops the run.
class CGasAdsReportGen final : public GADList, public CReportRun {
 public:
  static constexpr int kMaxOverlays = 25;

  /// Fills `model`, when there is one, with a page for each selected output of each selected report type of
  /// `options`. Both the sample and the options must outlive the generator.
  CGasAdsReportGen(CGasAdsSample& sample, CReportOptionsBase& options, CReportModel* model = nullptr);
  ~CGasAdsReportGen() override;

  CGasAdsSample& GetSample() const { return sample_; }
  const std::vector<CStr>& GetPrepErrors() const { return errors_; }

  /// The sample's heading at the top of a page.
  void FillHeader(CReportHeaderData& header) const;

 private:
  void AddSample(CGasAdsSample& sample);
  void AddOverlay(const CStr& name);
  void AddPrepError(const CStr& text);
  void BuildPages(CReportModel& model);
  CReportTypeData* AddPage(CReportModel& model, const CStr& title) const;

  CGasAdsSample& sample_;
  CReportOptionsBase& options_;
  std::vector<std::unique_ptr<CGasAdsSample>> overlays_;
  std::vector<CStr> errors_;
};

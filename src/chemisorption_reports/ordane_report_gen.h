#pragma once

#include <memory>
#include <vector>

#include "chemisorption_method/collected/cad.h"
#include "report_model/ptr_table.h"
#include "report_model/report_run.h"

class COrdaneSample;
class CReportHeaderData;

/// Opens a chemisorption sample for reading; null when the file is missing or holds none.
std::unique_ptr<COrdaneSample> OpenSampleForReport(CFileManager* manager, const CFileSpec& path);

/// Lists a run's preparation problems on `page`, one below the other.
void AddPreparationErrors(CReportTypeData* page, CReportModel& model, const std::vector<CStr>& errors);

/// The analysis data of the samples of one run, which it owns.
class CADList : public PtrTable<CAD> {
 public:
  CADList() : PtrTable(true) {}
};

/// One report run, carried out by its constructor. As a list it holds the data of the sample and then that of each
/// overlay sample that could be read; it is empty when the sample's own data cannot be calculated.
class COrdaneReportGen final : public CADList, public CReportRun {
 public:
  /// Fills `model` with the pages of the sample's selected reports, behind a page of errors if there were any. Without
  /// a model it only prepares the data. The sample must outlive the generator.
  explicit COrdaneReportGen(COrdaneSample& sample, CReportModel* model = nullptr);
  ~COrdaneReportGen() override;

  COrdaneSample& GetSample() const { return sample_; }
  const std::vector<CStr>& GetPrepErrors() const { return errors_; }

  /// Describes the sample and its analysis at the top of a page.
  void FillHeader(CReportHeaderData& header) const;

 private:
  bool AddSample(COrdaneSample& sample);
  void AddOverlay(const CStr& name);
  void AddPrepError(const CStr& text) { errors_.push_back(text); }
  void BuildPages(CReportModel& model);
  CReportTypeData* AddPage(CReportModel& model, const CStr& title) const;
  void AddErrorPage(CReportModel& model) const;

  COrdaneSample& sample_;
  std::vector<std::unique_ptr<COrdaneSample>> overlays_;
  std::vector<CStr> errors_;
};

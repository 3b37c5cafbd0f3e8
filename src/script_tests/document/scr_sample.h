#pragma once

#include <memory>

#include "samples/sample_base.h"
#include "script_tests/collected_data.h"
#include "script_tests/document/scr_analysis_cond.h"
#include "script_tests/document/scr_report_opt.h"
#include "script_tests/document/scr_sample_info.h"

class CEditorHost;

/// A script test ("*.DAV", or "*.DAV-529" for a degas unit): its information, its conditions with the script, its
/// report options with the report list, the data that a run recorded, and the sample log. It loads itself; check
/// `IsValid`, which holds only when every part was made and read. The status is the sample's: a test that has not run
/// is `sample_status::NoAnalysis`.
///
/// The script and the report list stand in segments of the file from type 3,100 up; the recorded blocks below it.
class CScrSample final : public CSampleBase {
 public:
  static constexpr SubsetType kSegmentBoundary = 3100;
  /// Where the counter of `MakeDefaultFileSpec` wraps to 0.
  static constexpr std::uint16_t kCounterLimit = 60000;

  /// With `report`, a file that does not open is reported to the operator.
  CScrSample(int kind, CFileManager* manager, const CFileSpec& path, EAccessMode mode, bool report = true);
  ~CScrSample() override;

  int GetKind() const { return kind_; }
  bool IsDegas() const { return kind_ == 1; }

  // Parts; only a valid document has them.

  CScrSampleInfo& GetSampleInformation() override { return *information_; }
  CScrSampleInfo& GetScrSampleInfo() const { return *information_; }
  CScrAnalysisCond& GetAnalysisCond() const { return *conditions_; }
  CScrReportOpt& GetReportOptions() const { return *reportOptions_; }
  CollectedDataBase& GetCollectedData() override { return *collected_; }
  CScrCollectedData& GetScrCollectedData() const { return *collected_; }

  /// The free text, and the values of the second and third user fields, as a new data file clears them.
  void SetInfoText(const CStr& text);
  void SetInfoValue2(const CStr& text);
  void SetInfoValue3(const CStr& text);

  // Editors; they stand beside the other editors of the folder.

  /// The information, the conditions and the report options, each on its page.
  bool Edit(CContainer* window) override;
  /// One page with the name, the conditions and the report options to choose, the steps and the reports.
  bool SimpleEdit(CContainer* window) override;
  /// Whether the test's steps may change: not once it has run, for the data would no longer match them.
  bool AreStepsEditable() const { return GetTypeWord() == sample_status::NoAnalysis; }

  // Reports.

  bool ChooseReports() override;
  bool HasReports() const override;
  /// One report for each selected report of the list that the recorded data can make, titled "name - position".
  void FillReport(CReportModel& model) override;
  bool BeginExchangeExport() override;
  bool IsExchangeExport() const { return exchange_; }
  /// The whole test: header, information, conditions with the steps, report options, the recorded run unless the test
  /// has not run or stands on a degas port, and the log.
  void BuildSummaryReport(CReportModel& model);
  CReportDataItemBase* AddToReport(CReportTypeData* page, CReportModel& model, const CExportOpts& options,
                                   CReportDataItemBase* previous) override;

  // Storage.

  SubsetType GetTypeId() const override;
  /// Tells the operator why the test did not open: that another window holds it, or what the file's error was.
  bool ReportOpenStatus() override;
  /// Saved into another file, the document goes on in that file, and so do the segments of its parts.
  [[nodiscard]] bool SaveTo(const CFileSpec& path) override;
  /// After a failure the whole document holds its defaults. A file that lacks a block of recorded rows, or holds one
  /// cut short, fails.
  bool ReadFromFile(CSubsetFile* file) override;
  [[nodiscard]] bool WriteToFile(CSubsetFile* file) override;
  void SetDefaults() override;
  /// Takes the information, conditions and report options of another script test; only a test that has not run.
  /// Parts already taken stay when a later one fails.
  bool CopyMethodFromFile(const CFileSpec& path);
  /// The next data file of a run of the test, in the user-diagnostics folder (`MakeScriptDataFileSpec`); empty when
  /// every number is taken.
  CFileSpec MakeDefaultFileSpec(std::uint16_t& counter, const CStr& unitId) const;
  std::uint32_t GetNewSequence(const CFileSpec&, const CFileSpec&) override { return 0; }

 protected:
  CStr GetDocumentTag(const CFileSpec&) const override { return L"ScriptTest"; }

 private:
  [[nodiscard]] bool WriteDataParts(CSubsetFile* file) override;
  bool HasParts() const { return collected_ != nullptr && GetSampleLog() != nullptr; }
  bool ShowsRecordedRun() const;
  CReportDataItemBase* AddSummarySections(CReportTypeData* page, CReportModel& model, CReportDataItemBase* previous);
  void FillHeader(CReportTypeData* page, bool withFileLabel);

  int kind_;
  bool exchange_ = false;
  std::unique_ptr<CScrSampleInfo> information_;
  std::unique_ptr<CScrAnalysisCond> conditions_;
  std::unique_ptr<CScrReportOpt> reportOptions_;
  std::unique_ptr<CScrCollectedData> collected_;
};

/// The data file that a run of a test makes in `folder`: the test's prefix, the first four characters of the unit's id
/// and the counter, as "abDEMO00007.DAV". A name that is taken counts on, after 59999 from 0 again, and the counter
/// keeps the number used for the next file. When every number is taken the result is empty and the counter stays; no
/// file is deleted to make room.
CFileSpec MakeScriptDataFileSpec(const CStr& folder, const CStr& prefix, std::uint16_t& counter, const CStr& unitId);
/// What the operator is told when a run cannot have a data file, as every number is taken.
CStr DataFileNamesUsedUpText();

/// Makes the script tests of a kind openable by type.
void RegisterScriptTestDocument(int kind);

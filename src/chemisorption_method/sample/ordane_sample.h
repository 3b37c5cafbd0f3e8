#pragma once

#include <functional>
#include <memory>

#include "chemisorption_method/collected/collected_data.h"
#include "chemisorption_method/sample/ordane_sample_info.h"
#include "report_model/ordane_report_options.h"
#include "samples/sample_base.h"

class CDegasCond;
class CReportRun;

/// A chemisorption sample ("*.SMP"): all that an analysis needs and produces. It loads itself; check `IsValid`. Saved
/// under the name of a method ("*.MTH"), it leaves out its data and its log.
class COrdaneSample : public CSampleBase {
 public:
  COrdaneSample(CFileManager* manager, const CFileSpec& path, EAccessMode mode);
  ~COrdaneSample() override;

  // Parts.

  COrdaneSampleInfo& GetSampleInformation() override { return information_; }
  const COrdaneSampleInfo& GetSampleInformation() const { return information_; }
  CDegasCond& GetDegasConditions() const { return *degas_; }
  CAnalysisConditions& GetAnalysisConditions() const { return *conditions_; }
  CollectedData& GetCollectedData() override { return collected_; }
  const CollectedData& GetCollectedData() const { return collected_; }
  COrdaneReportOptions& GetReportOptions() { return reportOptions_; }
  const COrdaneReportOptions& GetReportOptions() const { return reportOptions_; }

  /// Logs a task that the analyzer reports, with its temperatures in kelvin. The step text is filled in here.
  void AddExperimentEvent(CExperimentEvent event);

  // Methods.

  /// Takes the information, the conditions and the report options of another sample or method. Only a sample without
  /// data accepts that. After a failure nothing has changed.
  bool ReadMethodFrom(const CFileSpec& path) override;
  std::uint32_t GetNewSequence(const CFileSpec& pattern, const CFileSpec& templatePath) override;

  // Editors.

  bool Edit(CContainer* window) override;
  bool SimpleEdit(CContainer* window) override;
  /// Whether the editors offer the degas conditions.
  bool ShowsDegasConditions() const;
  /// The interactive editors of the report types.
  int GetCustomEditorCount() const override;
  CStr GetCustomEditorName(int index) const override;
  bool OpenCustomEditor(CContainer* window, int index) override;
  /// A sample that now awaits new data drops what it has collected.
  void OnStatusChanged(CContainer* window, int status) override;

  // Reports.

  bool ChooseReports() override { return reportOptions_.SelectReports(); }
  bool HasReports() const override { return reportOptions_.GetSelectedCount() > 0; }
  void FillReport(CReportModel& model) override;
  void FillDataReport(CReportTypeData* page, CReportModel& model, int mode) override;
  CReportDataItemBase* AddToReport(CReportTypeData* page, CReportModel& model, const CExportOpts& options,
                                   CReportDataItemBase* previous) override;
  /// Appends a heading, the experiment log and the leak tests, and returns the last item.
  CReportDataItemBase* AddCollectedSummary(CReportTypeData* page, CReportModel& model,
                                           CReportDataItemBase* previous) const;

  // Storage.

  SubsetType GetTypeId() const final;
  /// After a failure the whole document holds its defaults.
  bool ReadFromFile(CSubsetFile* file) override;
  [[nodiscard]] bool WriteToFile(CSubsetFile* file) override;
  void SetDefaults() override;

 protected:
  enum class EVariant { Sample, Method, Default };

  COrdaneSample(CFileManager* manager, const CFileSpec& path, EAccessMode mode, EVariant variant);

 private:
  [[nodiscard]] bool WriteDataParts(CSubsetFile* file) override;
  CStr GetDocumentTag(const CFileSpec& file) const override;

  bool HasOwnEntry(const CSubsetFile& file) const;
  bool ReadMethodParts(const CFileSpec& path);
  bool IsReadableMethod(const CFileSpec& path);
  void StartAsNewDocument();
  void ApplyLegacyTransfers();
  void SetCreatorAttributes(CSubsetFile& file) const;
  [[nodiscard]] bool WriteAsMethod(CSubsetFile& file);
  [[nodiscard]] bool WriteAsSample(CSubsetFile& file);
  /// The report type that has the editor with this index, which becomes its own index; null when there is none.
  CReportTypeBase* FindCustomEditor(int& index) const;

  EVariant variant_;
  COrdaneSampleInfo information_{this};
  std::unique_ptr<CDegasCond> degas_;
  std::unique_ptr<CAnalysisConditions> conditions_;
  CollectedData collected_;
  COrdaneReportOptions reportOptions_;
};

/// A method: a sample without data and log, which also says how the samples made from it are named.
class COrdaneMethod final : public COrdaneSample {
 public:
  COrdaneMethod(CFileManager* manager, const CFileSpec& path, EAccessMode mode)
      : COrdaneSample(manager, path, mode, EVariant::Method) {}
};

/// The sample from which new documents take their values.
class COrdaneDefaultSample final : public COrdaneSample {
 public:
  COrdaneDefaultSample(CFileManager* manager, const CFileSpec& path, EAccessMode mode)
      : COrdaneSample(manager, path, mode, EVariant::Default) {}
};

/// What a sample needs of the report generator. Each may be left empty.
struct SampleReportHooks {
  /// Adds the sample's selected reports to the model.
  std::function<void(COrdaneSample&, CReportModel&)> generateReports;
  /// A generator that has only prepared the sample's data, for an interactive editor.
  std::function<std::shared_ptr<CReportRun>(COrdaneSample&)> prepareReports;
};

SampleReportHooks& GetSampleReportHooks();

/// Lets samples, methods and the files of their parts be opened by type and by path.
void RegisterChemisorptionSubsetTypes();

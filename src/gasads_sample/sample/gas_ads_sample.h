#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "foundation/storage/file_manager.h"
#include "gasads_sample/collected/gas_ads_collected_data.h"
#include "gasads_sample/conditions/gas_ads_analysis_cond.h"
#include "gasads_sample/sample/gas_ads_smp_info.h"
#include "gasads_sample/sample/sample_tube.h"
#include "samples/sample_base.h"

class CEditorHost;
class CReportOptionsBase;
class GADList;

/// A gas-adsorption sample ("*.SMP", with entry 300): its information, sample tube and analysis conditions with the
/// analysis adsorptive. It loads itself; check `IsValid`. No default file serves it: what its file lacks starts from
/// the parts' own defaults.
class CGasAdsSample : public CSampleBase {
 public:
  CGasAdsSample(CFileManager* manager, const CFileSpec& path, EAccessMode mode);
  ~CGasAdsSample() override;

  // Parts.

  CGasAdsSmpInfo& GetSampleInformation() override { return information_; }
  const CGasAdsSmpInfo& GetSampleInfo() const { return information_; }
  CSampleTube& GetSampleTube() { return tube_; }
  const CSampleTube& GetSampleTube() const { return tube_; }
  CGasAdsAnalysisCond& GetAnalysisCond() { return conditions_; }
  const CGasAdsAnalysisCond& GetAnalysisCond() const { return conditions_; }
  CAnalysisCondAdsorptiveData& GetAdsorptive() { return conditions_.adsorptive; }
  const CAnalysisCondAdsorptiveData& GetAdsorptive() const { return conditions_.adsorptive; }
  CollectedDataBase& GetCollectedData() override { return *collected_; }
  /// Linked to the information, the tube and the analysis adsorptive, and configured from the conditions.
  CGasAdsCollectedData& GetGasCollectedData() { return *collected_; }
  const CGasAdsCollectedData& GetGasCollectedData() const { return *collected_; }

  /// The options of the sample's reports, with one report type of each kind; null while no report types are known.
  CReportOptionsBase* GetReportOptions() { return reportOptions_.get(); }
  const CReportOptionsBase* GetReportOptions() const { return reportOptions_.get(); }

  std::uint32_t GetNewSequence(const CFileSpec& pattern, const CFileSpec& templatePath) override;
  /// Takes in a data file of an older instrument, telling `log` how that went.
  bool ImportFile(CStr& log, const CFileSpec& source) override;

  /// What the sample's editors tell it of a change in one of its parts.
  enum class ENotice { AdsorptiveChanged = 2 };
  /// A new analysis adsorptive gets a row of its own in the parameters of the reports that look it up.
  void OnNotify(ENotice notice);

  // Editors; they stand beside the other editors of the folder.

  /// The information, the adsorptive, the tube and the conditions.
  bool Edit(CContainer* window) override;
  /// The information and the adsorptive.
  bool SimpleEdit(CContainer* window) override;
  /// Adds the page of the simple editor to a window.
  void BuildNoviceView(CEditorHost* host);
  /// A sample that now awaits new data drops what it has collected.
  void OnStatusChanged(CContainer* window, int status) override;
  /// The interactive pages of its report types, in the order of its report list.
  int GetCustomEditorCount() const override;
  CStr GetCustomEditorName(int index) const override;
  bool OpenCustomEditor(CContainer* window, int index) override;

  // Reports.

  /// Lets the user tick the reports; false when they cancel.
  bool ChooseReports() override;
  bool HasReports() const override;
  /// Every selected output of every selected report type, behind a page of the problems that preparing the data met.
  void FillReport(CReportModel& model) override { GenerateReports(model); }
  void GenerateReports(CReportModel& model);
  /// With the method the information, the tube and the conditions, each with its section; then the measured data
  /// under its heading, and the log when the options ask for it.
  CReportDataItemBase* AddToReport(CReportTypeData* page, CReportModel& model, const CExportOpts& options,
                                   CReportDataItemBase* previous) override;
  /// One block for each part of the sample, then the given report options (the sample's own when null) under their
  /// heading; returns the last.
  CReportDataItemBase* BuildOptionsSection(CReportTypeData* page, CReportModel& model,
                                           CReportOptionsBase* reportOptions, CReportDataItemBase* previous);
  /// The validation report's page: its heading, then the details of each checked report whose checks fail, or a line
  /// that says that no report is checked.
  CReportDataItemBase* BuildValidationSection(CReportTypeData* page, CReportModel& model, const GADList& dataSets,
                                              CReportDataItemBase* previous);
  /// Exports the saved sample to a file of a kind that it can be written as: to "*.THK" its adsorption branch as a
  /// thickness curve, after the user has chosen the surface area. False when nothing was written.
  bool ExportData(const CFileSpec& target);

  // Storage.

  SubsetType GetTypeId() const final { return subset_type::GasAdsSample; }
  /// After a failure the whole document holds its defaults.
  bool ReadFromFile(CSubsetFile* file) override;
  [[nodiscard]] bool WriteToFile(CSubsetFile* file) override;
  void SetDefaults() override;

 private:
  [[nodiscard]] bool WriteDataParts(CSubsetFile* file) override;
  /// The information, the tube and the conditions, each with its section.
  CReportDataItemBase* AddParameterSections(CReportTypeData* page, CReportModel& model, const CExportOpts& options,
                                            CReportDataItemBase* previous);
  void StartAsNewDocument();
  void LinkCollectedData();
  /// The measured data takes the conditions' Po, temperature and free space; a stored record read later keeps its own.
  void ConfigureCollectedData();
  /// The other way: the conditions take what the user entered on the forms of measured data that has no points yet.
  void KeepCollectedDataInConditions();
  bool ReadCollectedData(CSubsetFile* file);
  bool ReadReportOptions(CSubsetFile* file);
  void SetCreatorAttributes(CSubsetFile& file) const;

  /// Keeps the parts from the default file while they load in their constructors; ends with the constructor.
  std::optional<CFileManager::DefaultFileSuspension> loading_{std::in_place, GetFileManager()};
  CGasAdsSmpInfo information_{this};
  CSampleTube tube_{this};
  CGasAdsAnalysisCond conditions_{this};
  std::unique_ptr<CGasAdsCollectedData> collected_;
  std::unique_ptr<CReportOptionsBase> reportOptions_;
};

/// What a gas-adsorption sample needs of its reports, which are built on it. Each may be left empty.
struct GasAdsSampleReportHooks {
  /// The sample's report options, a child of the sample, read from its file.
  std::function<std::unique_ptr<CReportOptionsBase>(CGasAdsSample&)> createReportOptions;
  /// Adds the selected reports of the sample to the model.
  std::function<void(CGasAdsSample&, CReportModel&)> generateReports;
  /// Takes a data file of an older instrument into the sample; false when it is refused.
  std::function<bool(CGasAdsSample&, CStr& log, const CFileSpec& source)> importLegacyFile;
  /// Converts the report flags of the points of a collected-data record of version 1 into exclusions.
  std::function<void(CGasAdsSample&)> upgradeVersion1Flags;
  /// Called once the report options have been read from the sample's file.
  std::function<void(CGasAdsSample&, CReportOptionsBase&)> reportOptionsRead;
  /// Tells the report options of the sample's new analysis adsorptive.
  std::function<void(CReportOptionsBase&, const CAnalysisCondAdsorptiveData&)> adsorptiveChanged;
  /// Adds the lines of the validation page.
  std::function<CReportDataItemBase*(CGasAdsSample&, CReportTypeData*, CReportModel&, const GADList&,
                                     CReportDataItemBase*)>
      buildValidationSection;
  /// The interactive pages of the sample's report types: how many, the name of one, and opening one in a window.
  std::function<int(const CGasAdsSample&)> countInteractivePages;
  std::function<CStr(const CGasAdsSample&, int)> interactivePageName;
  std::function<bool(CGasAdsSample&, CContainer*, int)> openInteractivePage;
  /// Asks for the surface area and writes the thickness curve; true when it was written.
  std::function<bool(const CGasAdsSample&, const CFileSpec&)> exportThicknessCurve;
};

GasAdsSampleReportHooks& GetGasAdsSampleReportHooks();

/// Lets gas-adsorption samples and the files of their conditions be opened by type and by path.
void RegisterGasAdsSubsetCreators();

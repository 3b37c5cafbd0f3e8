#pragma once

#include <optional>

#include "chemisorption_method/collected/ordane_pressure_table.h"
#include "chemisorption_method/conditions/dosing_options.h"
#include "chemisorption_method/conditions/equilibration_options.h"
#include "chemisorption_method/conditions/free_space_options.h"
#include "chemisorption_method/conditions/gas_description.h"
#include "chemisorption_method/conditions/preparation_options.h"
#include "chemisorption_method/conditions/temperature_options.h"
#include "chemisorption_method/conditions/termination_options.h"

class CKQBaseView;
class COrdaneAnalysisTask;
class CSubEditor;

/// Everything that says how the analyzer is to run a chemisorption analysis: a part of a sample or method, or the
/// document of an analysis-conditions file ("*.ANC"). Its three gases are subsets beside it in the same file.
class CAnalysisConditions final : public CCoordSubset {
 public:
  CAnalysisConditions(CFileManager* manager, const CFileSpec& path, EAccessMode mode);
  explicit CAnalysisConditions(CCoordSubset* sample);

  const CStr& GetDescription() const { return description; }
  void SetDescription(const CStr& text) { description = text; }
  CStr GetLabel() const override { return description; }
  void SetLabel(const CStr& label) override { description = label; }

  // Some products take these two from the first row of the pressure table.
  /// 0 when the doses are not fixed.
  DDoseIncrement GetDoseIncrement() const;
  UIEquilibrationInterval GetEquilibrationInterval() const;
  /// The highest temperature, in degrees Celsius, to which the product heats a sample.
  double GetMaxTaskTemperature() const;
  /// The free space that an older record held; nothing when the record read last was a current one.
  std::optional<DManualFreespace> GetLegacyManualFreeSpace() const { return legacyManualFreeSpace_; }

  /// Takes the conditions, with their gases, from another file. On failure the operator is told and nothing changes.
  bool ImportFrom(const CFileSpec& path);

  bool Edit(CContainer* window) override;
  /// Gives a view the combo that loads conditions from a file. The view owns the result. `labelId` may be 0.
  CSubEditor* CreateNoviceSubEditor(CKQBaseView* view, int comboId, int labelId);

  SubsetType GetTypeId() const override { return subset_type::ChemConditions; }
  bool ReadFromFile(CSubsetFile* file) override;
  [[nodiscard]] bool WriteToFile(CSubsetFile* file) override;

  uint8_t GetVersion() const override { return 5; }
  /// Leaves the three gases alone.
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;
  CReportDataItemBase* AddToReport(CReportTypeData* page, CReportModel& model, const CExportOpts& options,
                                   CReportDataItemBase* previous) override;

  CStr description;
  CAnalysisCondAdsorptiveData adsorptive{this, L"H2"};
  /// Of the evacuation between the preparation and the analysis.
  DPreAnalysisEvacTime finalEvacuationTime;
  COrdanePressureTable pressureTable;
  /// The pre-analysis evacuation: the sample is evacuated after the first isotherm, and a second one is measured.
  bool repeatAnalysis = true;
  DPreAnalysisEvacTime repeatEvacuationTime;
  CPreparationOptions preparation{this};
  CFreeSpaceOptions freeSpace{this};
  CDosingOptions dosing{this};
  CTemperatureOptions temperature{this};
  CEquilibrationOptions equilibration{this};
  CTerminationOptions termination{this};
  // These two are only carried along: an analysis uses `adsorptive` and `temperature`.
  GasDescription gas;
  DTaskTemperature taskTemperature;

 private:
  bool ReadLegacyData(ByteReader& in);
  void ConvertLegacyTasks(const TaskList& tasks);
  void TakeLegacyAdsorptive(const GasDescription& legacyGas);

  std::optional<DManualFreespace> legacyManualFreeSpace_;
};

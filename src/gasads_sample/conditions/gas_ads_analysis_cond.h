#pragma once

#include "adsorptives/adsorptive_data.h"
#include "foundation/storage/coord_subset.h"
#include "gasads_sample/conditions/gas_ads_analysis_backf.h"
#include "gasads_sample/conditions/gas_ads_analysis_equil.h"
#include "gasads_sample/conditions/gas_ads_analysis_prep.h"
#include "gasads_sample/conditions/gas_ads_dose_opt.h"
#include "gasads_sample/conditions/gas_ads_freespace.h"
#include "gasads_sample/conditions/gas_ads_pressure_opt.h"
#include "gasads_sample/conditions/po_and_tdc.h"
#include "gasads_sample/conditions/pressure_table.h"

/// Everything that says how the analyzer is to run a gas-adsorption analysis: a part of a sample, or the document of
/// an analysis-conditions file ("*.ANC"). Its four gases are subsets beside it in the same file.
class CGasAdsAnalysisCond final : public CCoordSubset {
 public:
  /// How the isotherm is collected.
  enum class EIsoCollectType : std::uint16_t { Equilibrated = 0, QuasiEquilibrium = 1 };

  CGasAdsAnalysisCond(CFileManager* manager, const CFileSpec& path, EAccessMode mode);
  explicit CGasAdsAnalysisCond(CCoordSubset* parent);
  ~CGasAdsAnalysisCond() override;

  /// The first dose of the analysis, in cm3 STP per gram; 0 for none.
  double GetLowPressureDose() const;
  /// The shortest and the longest equilibration interval, in seconds.
  void GetEquilibrationIntervalRange(std::uint16_t& minimum, std::uint16_t& maximum) const;
  /// The forms of the editor and of its preparation page, which depend on the product.
  int GetEditorTemplateId() const;
  int GetPrepEditorTemplateId() const;

  /// Opens the editor on the form of the product in the window.
  bool Edit(CContainer* window) override;

  /// Where the sample's points were not computed with this free space, as those of an entered isotherm, which keeps a
  /// free space of its own: the sentence that says so and names the one used. Empty for conditions of their own or
  /// whose free space the points follow. It follows "Used for the points:".
  CStr DescribeFreeSpaceNotUsed() const;

  const CStr& GetIdentification() const { return description; }
  void SetIdentification(const CStr& text) { description = text; }
  CStr GetLabel() const override { return description; }
  void SetLabel(const CStr& label) override { description = label; }

  SubsetType GetTypeId() const override { return subset_type::GasAdsConditions; }
  /// After an older record, the gases keep what they had.
  bool ReadFromFile(CSubsetFile* file) override;
  [[nodiscard]] bool WriteToFile(CSubsetFile* file) override;

  std::uint8_t GetVersion() const override { return 10; }
  /// Leaves the gases alone.
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;
  CReportDataItemBase* AddToReport(CReportTypeData* page, CReportModel& model, const CExportOpts& options,
                                   CReportDataItemBase* previous) override;

  EIsoCollectType isoCollectType = EIsoCollectType::Equilibrated;
  /// Measure the free space after the isotherm, not before it.
  bool optionFlag = false;
  CStr description;
  CGasAdsPressureOpt pressureOptions{this};
  CGasAdsDoseOpt doseOptions{this};
  CGasAdsAnalysisPrep preparation{this};
  CGasAdsFreespace freeSpace{this};
  CGasAdsAnalysisEquil equilibration{this};
  CGasAdsAnalysisBackf backfill{this};
  CPressureTable pressureTable;
  PoAndTDC poAndT{this};
  CAnalysisCondAdsorptiveData adsorptive{this};

 private:
  void ResetFields();
  void SetFileAttributes(CSubsetFile& file) const;
  bool ReadLegacyData(ByteReader& in);
  void ApplyLateValues(std::uint16_t w1, double d1, std::uint16_t w2, std::uint16_t w3);
};

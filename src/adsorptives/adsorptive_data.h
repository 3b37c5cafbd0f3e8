#pragma once

#include <memory>

#include "adsorptives/compressibility_data_container.h"
#include "adsorptives/mass_spec_list.h"
#include "adsorptives/psat_table.h"
#include "foundation/storage/coord_subset.h"
#include "foundation/storage/subset_types.h"
#include "units/value_types/adsorption_values.h"
#include "units/value_types/sample_values.h"

class CKQBaseView;
class CSubEditor;

/// Everything that is stored about an adsorptive. A new one is nameless, with the numbers of nitrogen.
struct SAdsorptiveValues {
  static constexpr const wchar_t* kNoSelection = L"* No Selection *";
  static constexpr int kMaxMixtureComponents = 5;

  /// Where the non-ideality and the density come from.
  enum class ECompressibilityCorrection : std::uint16_t { PropertyData = 0, FixedFactors = 1 };
  /// Where the gas is dosed from.
  enum class EDosingMode : std::uint16_t { Normal = 0, PsatTube = 1, SamplePort = 2, Vapor = 3, Mixture = 4 };

  CStr Name = kNoSelection;
  /// The key by which methods and gas inlets name the adsorptive.
  CStr Formula;
  DManifoldPress MaxManifoldPressure;
  /// The gas does not condense at the analysis temperature, so it needs no saturation pressure or liquid density.
  bool OptionFlag = false;
  double NonIdealityFactor = 0.000062;         ///< Per mmHg.
  double DensityConversionFactor = 0.0015468;  ///< The liquid's volume over that of the gas at standard conditions.
  double MolecularDiameter = 3.86;             ///< In angstroms.
  double CrossSectionalArea = 0.162;           ///< In nm2.
  DAdsorbateMolWeight MolecularWeight;
  DMassFlowContstant MassFlowConstant;
  CPSatTable PsatTable;
  /// The path of the property file last loaded into `Properties`.
  CStr PropertyDataName;
  CCompressibilityDataContainer Properties;
  ECompressibilityCorrection CompressibilityCorrection = ECompressibilityCorrection::PropertyData;

  EDosingMode DosingMode = EDosingMode::Normal;
  /// The components of a mixture, and the percentage of each.
  CMassSpecList MassSpecList;
  CDoubleArray MixturePercents = CDoubleArray(kMaxMixtureComponents);
  bool DosingOption1 = false;  ///< Charge the source from the gas inlet (Psat tube and sample port).
  bool DosingOption2 = false;  ///< Purify the source (Psat tube and sample port).
  bool DosingOption3 = false;  ///< Heat the vapour source.
  DVaporTemperature VaporTemperature;
};

/// An analysis gas or vapour: the one subset of an adsorptive file ("*.ADP"), or a part of a sample or method. What it
/// accepts and shows depends on the features of the product that created its file.
class CGasAdsAdsorptiveData : public CCoordSubset, public SAdsorptiveValues {
 public:
  static constexpr const wchar_t* kDefaultFormula = L"N2";

  // When its file gives it no name, an adsorptive takes its values from the first adsorptive file with
  // `defaultFormula`, if there is one.
  CGasAdsAdsorptiveData(CFileManager* manager, const CFileSpec& path, EAccessMode mode,
                        SubsetType kind = subset_type::Adsorptive, const CStr& defaultFormula = kDefaultFormula);
  CGasAdsAdsorptiveData(CCoordSubset* parent, SubsetType kind, const CStr& defaultFormula = kDefaultFormula);

  /// Reads an adsorptive file. Unlike the constructor it never substitutes defaults: a file that cannot be read gives
  /// null, and with `report` the operator is told why.
  static std::unique_ptr<CGasAdsAdsorptiveData> Open(CFileManager* manager, const CFileSpec& path, bool report = true);

  /// Takes all values of `other`; the binding to a file and the kind stay.
  void AssignValues(const SAdsorptiveValues& other) { static_cast<SAdsorptiveValues&>(*this) = other; }
  /// Takes the values of an adsorptive file, as far as this document's product allows them. When the file cannot be
  /// read, the operator is told and nothing changes.
  bool AssignFromFile(const CFileSpec& path);
  /// Empties the property record, but leaves its verified flag.
  void ResetProperties() { Properties.SetRecord({}); }

  /// The stored limit or, when lower, 97.5 % of the saturation pressure at a temperature (in K) other than 0.
  DManifoldPress GetMaxManifoldPressure(double temperature) const;
  /// The stored factor or, in products that derive it, that of `properties` at a temperature; 0 where they have none.
  double GetDensityConversionFactor(double temperature, const CCompressibilityDataContainer& properties) const;
  bool GetKalrezFlag() const { return Properties.Record.Constants().kalrez; }
  /// The gas's molecular weight as far as the record knows it: one read from a version that did not store the weight
  /// has only that of its property data, or 0.
  double GetKnownMolecularWeight() const;
  /// Whether the gas's non-ideality is its single factor rather than its property data.
  bool UsesFactorChoice() const { return CompressibilityCorrection == ECompressibilityCorrection::FixedFactors; }
  /// Whether dosing takes gas from the inlet.
  bool IsDosingOptionOn() const;
  /// What this document's product calls a dosing mode.
  CStr GetDosingModeText(EDosingMode mode) const;

  const CStr& GetIdentification() const { return Name; }
  void SetIdentification(const CStr& name) { Name = name; }
  CStr GetLabel() const override { return Name; }
  void SetLabel(const CStr& label) override { Name = label; }

  bool Edit(CContainer* window) override;
  /// Makes the combo box `comboId` of `view` choose this adsorptive. The view owns the result.
  CSubEditor* CreateSimpleEditor(CKQBaseView* view, int comboId);

  SubsetType GetTypeId() const override { return kind_; }
  /// Also answers a `CDataRequest` of kind `Union` with the formula.
  EAnswer MatchRequest(const CSubsetKey& key, CBaseRequest& request) override;
  bool ReadFromFile(CSubsetFile* file) override;
  [[nodiscard]] bool WriteToFile(CSubsetFile* file) override;

  uint8_t GetVersion() const override { return 13; }
  /// Leaves `Properties` alone.
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;
  CReportDataItemBase* AddToReport(CReportTypeData* page, CReportModel& model, const CExportOpts& options,
                                   CReportDataItemBase* previous) override;

 private:
  /// Opens a file without reading it.
  CGasAdsAdsorptiveData(CFileManager* manager, const CFileSpec& path);

  void LoadOrTakeDefault(const CStr& defaultFormula);
  void ApplyFeatureLimits();
  void SetKindAttributes(CSubsetFile& file) const;
  bool ReadSeparateProperties(CSubsetFile* file);
  void ReadNames(ByteReader& in);
  void ReadDosingMode(ByteReader& in);
  void ReadCorrection(ByteReader& in);

  SubsetType kind_ = subset_type::Adsorptive;
};

/// An adsorptive in one of its roles in a document.
template <SubsetType kKind>
class TAdsorptiveRole final : public CGasAdsAdsorptiveData {
 public:
  explicit TAdsorptiveRole(CCoordSubset* parent, const CStr& defaultFormula = kDefaultFormula)
      : CGasAdsAdsorptiveData(parent, kKind, defaultFormula) {}
  TAdsorptiveRole(CFileManager* manager, const CFileSpec& path, EAccessMode mode,
                  const CStr& defaultFormula = kDefaultFormula)
      : CGasAdsAdsorptiveData(manager, path, mode, kKind, defaultFormula) {}
};

using CAnalysisCondAdsorptiveData = TAdsorptiveRole<subset_type::Adsorptive>;
using CPrepBackfillAdsorptiveData = TAdsorptiveRole<subset_type::BackfillAdsorptive>;
using CTermBackfillAdsorptiveData = TAdsorptiveRole<subset_type::SecondBackfillAdsorptive>;
using CPsatAdsorptiveData = TAdsorptiveRole<subset_type::PsatAdsorptive>;

/// The creator of adsorptive files, for `RegisterSubsetCreator`.
std::unique_ptr<CCoordSubset> CreateAdsorptiveData(CFileManager* manager, const CFileSpec& path, EAccessMode mode);

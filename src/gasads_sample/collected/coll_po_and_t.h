#pragma once

#include <memory>

#include "adsorptives/adsorptive_data.h"
#include "chemisorption_method/tasks/link_subset_options.h"
#include "gasads_sample/collected/coll_psat_adsorptive_data.h"
#include "gasads_sample/collected/legacy_records.h"
#include "gasads_sample/collected/po_table.h"
#include "gasads_sample/conditions/po_and_tdc.h"

class CGasAdsCollectedData;
class Editor;

/// How the measured data of a gas-adsorption sample knows its saturation pressure (Po) and its analysis temperature,
/// point by point. Each point carries a Po group; the Po mode says which readings serve it:
///
/// | mode | Po of a group                          | overall Po                     |
/// |------|----------------------------------------|--------------------------------|
/// | 0    | entered                                | entered                        |
/// | 1    | table 1 at the group                   | mean of table 1's non-zeros    |
/// | 2, 8 | from the saturation-pressure gas's tube| from its mean reading          |
/// | 3    | table 2                                | mean of table 2                |
/// | 4    | measured once (entered before that)    | measured once                  |
/// | 5    | table 3                                | mean of table 3                |
/// | 6    | table 3 with the measured offset       | mean of table 3, with it       |
/// | 7    | from the entered bath temperature      | the same                       |
///
/// Pressures are in mmHg and temperatures in K. Nothing here fails loudly: what cannot be known is 0.
class CGasCollPoAndT final : public CDataContainer, public CLinkSubsetOptions {
 public:
  using CDataContainer::AddToReport;
  enum class ETable { Po1, PsatGas, Po2, Po3 };
  /// The Po/temperature choices of the general editor, as pairs of (mode, temperature source).
  static constexpr int kChoiceCount = PoAndTDC::kChoiceCount;

  /// `owner` is the collected data, whose file tells the product and which holds the saturation-pressure gas;
  /// `properties`, the collected data's property record, may be null. Both must outlive this part.
  CGasCollPoAndT(CCoordSubset* owner, const CCompressibilityDataContainer* properties);
  ~CGasCollPoAndT() override;

  // Set-up.

  /// The gas's Psat table and that of the conditions' Po options; both must outlive this part.
  void LinkPsatTables(const CPSatTable* adsorptive, CPSatTable* options);
  bool IsLinked() const { return linked_; }
  void SetFromOptions(const PoAndTDC& options);
  void SetPoMode(std::uint16_t mode) { poMode = mode; }

  // Measurements.

  void SetMeasuredPo(double po, std::uint16_t group);
  void SetPoEntry(ETable table, int index, double value, std::uint16_t group) {
    GetTable(table).SetEntry(index, value, group);
  }
  PoTable& GetTable(ETable table);
  const PoTable& GetTable(ETable table) const;

  /// What the user chooses, from another copy of the data.
  void CopySettings(const CGasCollPoAndT& other);
  /// The Po readings of a record of an older instrument into table 1; the other tables and the measured Po are
  /// emptied. Layout D records hold none.
  void LoadLegacyPo(ELegacyLayout layout, ByteSpan record);
  /// What the analysis measured, from another copy of the data. The measured Po's group stays.
  void MergeMeasured(const CGasCollPoAndT& other);

  // Queries.

  double GetPo() const;
  double GetPoForGroup(std::uint16_t group) const;
  double GetTemperature() const;
  double GetTemperatureForGroup(std::uint16_t group) const;
  /// From the mean reading of the saturation-pressure gas's tube; the bath temperature while it is entered.
  double GetPsatGasTemperature() const;
  /// 298 K in products that take no ambient temperature.
  double GetAmbientTemperature() const;
  double ToAbsolutePressure(double relative) const { return relative * GetPo(); }
  /// The analysis gas's saturation pressure at a temperature.
  double PoFromTemperature(double temperature) const;
  /// The temperature at which the gas of the current mode has saturation pressure `po`.
  double TemperatureFromPo(double po) const;
  /// In mode 6: how far the single measured Po lies from table 3.
  double GetPoOffset() const;
  /// How many Po values the current mode lists, and the group of each.
  int GetPoCount() const;
  std::uint16_t GetPoGroupAt(int index) const;
  std::uint16_t GetLastPoGroup(ETable table) const { return GetTable(table).GetLastGroup(); }
  /// Whether the data holds what a choice of the general editor needs.
  bool HasDataForChoice(int choice) const;
  static std::uint16_t PoModeFromChoice(int choice);
  static TempEnum TempSourceFromChoice(int choice);
  /// The choice of the general editor that stands for the data's pair; -1 for a pair that none stands for.
  int GetChoice() const;

  /// The gas whose vapour pressure in the separate Po tube gives the bath temperature.
  CCollPsatAdsorptiveData& GetPsatGas() { return *psatGas_; }
  const CCollPsatAdsorptiveData& GetPsatGas() const { return *psatGas_; }
  /// The table of the conditions' Po options, which the user may edit with the data; null until linked.
  CPSatTable* GetOptionsPsatTable() const { return optionsPsat_; }

  /// The name of the Po mode in a report; empty for an unknown mode.
  CStr GetSourceText() const;
  /// The Po and temperature values after `previous`, and the Po readings of the mode.
  CReportDataItemBase* AddToReport(CReportTypeData* page, CReportModel& model, CReportDataItemBase* previous,
                                   bool headings) const;

  int GetEditorFormId() const;
  /// Opens the editor of this product's form in a child of the caller's document window, or shows the one that is
  /// open. `data` is the collected data that holds this part. `restricted` users may only enter Po and temperature.
  bool Edit(Editor* caller, CGasAdsCollectedData& data, bool restricted);

  std::uint8_t GetVersion() const override { return 5; }
  /// Leaves the links, the measured Po's group and the saturation-pressure gas alone.
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  std::uint16_t poMode = PoAndTDC::PoEntered;
  DPoPress enteredPo;
  PoTable poTable1;
  PoTable poTable2;
  PoTable poTable3;
  bool measuredPoFlag = false;
  DPoPress measuredPo;
  std::uint16_t measuredPoGroup = 0;
  TempEnum temperatureSource = TempEnum::Entered;
  DBathTemp bathTemperature;
  PoTable psatGasTable;
  DAmbientTemperature ambientTemperature;

 private:
  const CAdsorptiveProperties* GetProperties() const;
  double TemperatureFromCurve(const CAdsorptiveProperties& properties, double po, bool solidWherePossible) const;

  CCoordSubset* owner_;
  const CCompressibilityDataContainer* properties_;
  bool linked_ = false;
  const CPSatTable* adsorptivePsat_ = nullptr;
  CPSatTable* optionsPsat_ = nullptr;
  std::unique_ptr<CCollPsatAdsorptiveData> psatGas_;
};

/// The forms of the Po and temperature editors.
namespace po_form {
inline constexpr int kGeneral = 11106;
inline constexpr int kCompact = 11107;
inline constexpr int kWithPsatTable = 11112;
inline constexpr int kThreeTables = 7690;
inline constexpr int kSeparateTube = 12600;
}  // namespace po_form

#pragma once

#include <memory>

#include "foundation/storage/coord_subset.h"
#include "foundation/storage/subset_types.h"
#include "samples/degas/degas_table.h"

class CKQBaseView;
class CSubEditor;

/// How a product degasses, and so which of the conditions it shows.
enum class EDegasMode {
  SingleStep = 0,
  Steps = 1,
  DegasUnit = 2,  ///< In steps, on a networked degas unit.
};

/// The values of the degas conditions.
struct SDegasValues {
  enum class EBackfillType : std::uint16_t { Automatic = 0, Wait = 1 };

  CStr description;
  bool useQZRampRate = false;  ///< Which of a step's ramp rates counts.
  CDegasTable steps;

  DQZRampRate evacuationRampRate;
  DQZTempTarget evacuationTarget;
  DQZEvacRate evacuationRate;
  DQZUnresEvac unrestrictedPressure;
  DVacLevelStd vacuumLevel;
  DQZVacSet vacuumSetPoint;  ///< The vacuum level in µmHg; not stored.
  DQZEvacTime evacuationTime;

  DQZRampRate heatingRampRate;
  DQZTempTarget heatingTarget;
  UISoakTime soakTime;

  DQZHoldPress holdPressure;
  bool backfill = true;
  EBackfillType backfillType = EBackfillType::Automatic;
};

/// How a sample is evacuated, heated and backfilled before its analysis: a part of each sample, or a "*.DEG" file.
class CDegasCond final : public CCoordSubset, public SDegasValues {
 public:
  CDegasCond(CFileManager* manager, const CFileSpec& path, EAccessMode mode,
             SubsetType kind = subset_type::DegasConditions);
  explicit CDegasCond(CCoordSubset* parent, SubsetType kind = subset_type::DegasConditions);
  /// Copies the values; the binding to a file and the snapshots stay.
  CDegasCond& operator=(const CDegasCond& other);

  /// Takes the conditions of another file. When it holds none that can be read, the operator is told and nothing
  /// changes.
  bool ImportFrom(const CFileSpec& path);

  int GetStepCount() const { return steps.GetCount(); }
  DSoakTemp GetStepSoakTemp(int index) const { return steps.GetAt(index).soakTemp; }
  UISoakTime GetStepSoakTime(int index) const { return steps.GetAt(index).soakTime; }
  TFormattedNumeric<double> GetStepRampRate(int index) const;
  EDegasMode GetDegasMode() const;
  TextId GetBackfillTextId() const;
  /// Makes the vacuum level follow an edited set-point.
  void ApplyVacuumSetPoint();

  /// Adds to a simple form the combo that imports conditions from a file. The view owns the result.
  CSubEditor* CreateSimpleEditor(CKQBaseView* view, int comboId, int labelId);
  bool Edit(CContainer* window) override;

  SubsetType GetTypeId() const override { return kind_; }
  CStr GetLabel() const override { return description; }
  void SetLabel(const CStr& label) override { description = label; }
  [[nodiscard]] bool WriteToFile(CSubsetFile* file) override;

  void SetDefaults() override;
  std::uint8_t GetVersion() const override { return 7; }
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;
  CReportDataItemBase* AddToReport(CReportTypeData* page, CReportModel& model, const CExportOpts& options,
                                   CReportDataItemBase* previous) override;

 private:
  void ReadPhases(ByteReader& in);
  void AddStepFromHeatingPhase();

  SubsetType kind_;
};

/// Opens or prepares a "*.DEG" file with the program's file manager. Check `IsLoaded` on the result.
std::unique_ptr<CDegasCond> CreateDegasCond(const CFileSpec& path, EAccessMode mode);

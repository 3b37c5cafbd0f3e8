#pragma once

#include "chemisorption_method/tasks/link_subset_options.h"
#include "foundation/records/data_container.h"
#include "units/value_types/sample_values.h"

enum class EFreespaceType : std::uint16_t { Measured = 0, Entered = 1 };

/// Everything that is stored about the free space of a method.
struct SFreeSpaceValues {
  struct Pair {
    DManualFreespace warm;
    DManualFreespace cold;
  };

  EFreespaceType type = EFreespaceType::Measured;
  /// In force until the analyzer has measured the free space.
  Pair estimated;
  Pair entered;
  /// Before the measurement.
  DEvacuationTime evacuationTime{1.0};
};

/// Whether the free space is measured or entered, and its values.
class CFreeSpaceOptions final : public CDataContainer, public CLinkSubsetOptions, public SFreeSpaceValues {
 public:
  explicit CFreeSpaceOptions(CCoordSubset* owner) : CLinkSubsetOptions(owner) {}
  CFreeSpaceOptions(const CFreeSpaceOptions& other) = default;
  CFreeSpaceOptions(const CFreeSpaceOptions& other, CCoordSubset* owner)
      : CLinkSubsetOptions(owner), SFreeSpaceValues(other) {}
  /// Takes the values; the owner stays.
  CFreeSpaceOptions& operator=(const CFreeSpaceOptions& other);

  bool IsEntered() const { return type == EFreespaceType::Entered; }
  // The warm ("first") and the cold ("second") free space of the pair that the type selects.
  DManualFreespace GetFirstFreeSpace() const { return (IsEntered() ? entered : estimated).warm; }
  DManualFreespace GetSecondFreeSpace() const { return (IsEntered() ? entered : estimated).cold; }
  void SetFirstFreeSpace(const DManualFreespace& volume) { (IsEntered() ? entered : estimated).warm = volume; }
  void SetSecondFreeSpace(const DManualFreespace& volume) { (IsEntered() ? entered : estimated).cold = volume; }

  uint8_t GetVersion() const override { return 4; }
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;
  CReportDataItemBase* AddToReport(CReportTypeData* page, CReportModel& model, const CExportOpts& options,
                                   CReportDataItemBase* previous) override;

 private:
  double ReadOlderEvacuationHours(ByteReader& in) const;
};

#pragma once

#include <iosfwd>
#include <memory>

#include "degas/channels/calibration_merge.h"
#include "instrument/calibration/calibration_file_keeper.h"
#include "instrument/config/inst_config_observers.h"
#include "instrument/config/unit_subset.h"

class CInstConfig529;

/// The nominal constants of a degas unit's transducers, in counts of their converters.
namespace dsg_nominal {
/// The 1000 mmHg transducer's counts at zero pressure and at full scale.
inline constexpr double kZeroCounts = 64424508.0;
inline constexpr double kFullScaleCounts = 268435456.0;
/// mmHg for each count.
inline constexpr double kScale = 1000 / (kFullScaleCounts - kZeroCounts);
}  // namespace dsg_nominal

/// The program's copy of a degas unit's calibration, in the unit's configuration file. The unit keeps its own; at each
/// read of the unit's the two are merged by their time stamps, and the newer side wins. Each merge saves the copy; a
/// failed save is reported, and the merged values stay in memory until the file takes them (`CalibrationFileKeeper`).
class CCalData529 final : public UnitSubset, public CInstConfigData {
 public:
  /// Reads the copy from `file`; one that cannot be read is reported, unless the unit is a demo, and the defaults
  /// stand.
  CCalData529(const CFileSpec& file, std::shared_ptr<CInstConfig529> config);

  /// Whether the pressure offset and scale, the vacuum gauge and both servo points all have a time.
  bool IsCalibrated() const;
  const SDSGCalibration& GetRecord() const { return record_; }
  /// Merges what the unit reported, or takes it whole for `degas_read_reason::Replace`, and saves.
  SCalMergeFlags MergeUnitRecord(const SDSGUnitConfig& block);
  /// False, after telling the operator, when the copy did not reach the file; it is saved once the file can take it.
  bool SaveOrReport() { return keeper_.Save(); }
  bool IsSaved() const { return !keeper_.IsWaiting(); }
  CalibrationFileKeeper& GetKeeper() { return keeper_; }
  const CFileSpec& GetFile() const { return file_; }

  /// The calibration's dates and values, in the unit's configuration dialog.
  void OnConfigDialog(CKQBaseView& dialog) override;
  /// The four blocks of the listing: vacuum gauge, pressure offset, pressure scale and servo valve.
  void WriteListing(std::wostream& out) const;

  SubsetType GetTypeId() const override;
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

 private:
  CFileSpec file_;
  SDSGCalibration record_;
  /// Last, so that it may still save the record as it goes.
  CalibrationFileKeeper keeper_;
};

/// Whether a calibration's time stamp says that it was taken: 0 and -1 say that it never was.
bool IsDegasCalTimeSet(std::int32_t time);
/// The local date and time of a time stamp; empty for one that is not set.
CStr DegasCalDateText(std::int32_t time);
/// The pressure that counts of the 1000 mmHg transducer stand for, by its nominal constants.
double DegasNominalPressure(double counts);
/// The vacuum, mmHg, that counts of the vacuum gauge stand for by its nominal points, 0.001 mmHg and 760 mmHg; held
/// within them. Single precision, as the unit reckons.
float DegasNominalVacuum(float counts);
/// The counts that the vacuum gauge gives at a vacuum, mmHg, by its nominal points.
float DegasNominalVacuumCounts(double vacuum);

/// A calibration as never taken: the nominal values, and no times.
SDSGCalibration NominalDegasCalibration();

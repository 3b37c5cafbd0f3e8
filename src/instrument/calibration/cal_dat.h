#pragma once

#include <iosfwd>

#include "instrument/calibration/calibration_file_keeper.h"
#include "instrument/config/inst_config_observers.h"
#include "instrument/config/unit_subset.h"
#include "link/records/calibration_record.h"

/// The dated items of the calibration table. Those up to `eCalKindTempHigh` exist for each port, and those up to
/// `eCalKindTempOffset` also for the manifold.
enum ECalKind {
  eCalKindPortPoint = 0,
  eCalKindPortTable = 1,
  eCalKindPairFirst = 2,
  eCalKindPairSecond = 3,
  eCalKindTempOffset = 4,
  eCalKindTempLow = 5,
  eCalKindTempHigh = 6,
  eCalKindServo = 7,
  eCalKindVacLow = 8,
  eCalKindVacHigh = 9,
  eCalKindVolume = 10,
  eCalKindFurnace = 11,
};

struct SCalMergeResult {
  bool instrumentOlder = false;  ///< The file holds an item that is newer than the analyzer's.
  bool fileChanged = false;      ///< The analyzer holds an item that is newer than the file's.
  bool stamped = false;          ///< An item that the analyzer has just calibrated was given its date.
};

/// An analyzer's calibration as the program keeps it. Every setter saves at once; when that fails, the operator is
/// told, the new value stays in memory and is saved once the file can take it (`CalibrationFileKeeper`), and the result
/// is false.
class CCalDat final : public UnitSubset, public CInstConfigData {
 public:
  static constexpr int kShownPathLength = CalibrationFileKeeper::kShownPathLength;

  CCalDat(const CFileSpec& file, EAccessMode mode, std::shared_ptr<CInstConfigBase> config);

  const SCalRecord& GetData() const { return table_; }
  /// Whether the item has never been calibrated. `index` is a port or the manifold, for the kinds that have them.
  bool IsKindMissing(ECalKind kind, std::uint32_t index = 0) const { return DateOf(kind, index) == kNeverCalibrated; }
  /// Whether any item of the kinds from `first` to `last` has never been calibrated.
  bool IsAnyMissing(ECalKind first, ECalKind last) const;
  bool IsCalibrated() const { return !IsAnyMissing(eCalKindPortPoint, eCalKindFurnace); }
  bool IsVolumeCalibrated() const { return !IsKindMissing(eCalKindVolume); }

  float GetSystemVolume() const { return table_.volume.systemVolume; }
  /// Also dates the volume calibration.
  bool SetSystemVolume(float volume);
  float GetReferenceVolume() const { return referenceVolume_; }
  bool SetReferenceVolume(float volume);
  /// Both, in one save.
  bool SetVolumes(float referenceVolume, float systemVolume);
  const PerPort<double>& GetMFCFullScales() const { return fullScales_; }
  bool SetMFCFullScales(const PerPort<double>& fullScales);
  const SCalFurnace& GetFurnacePower() const { return table_.furnace; }
  bool SetFurnacePower(const SCalFurnace& furnace);

  /// All zero until the analyzer has sent it. It is not saved.
  const SInstCalSummary& GetInstrumentSummary() const { return summary_; }
  void SetInstrumentSummary(const SInstCalSummary& summary) { summary_ = summary; }

  /// Takes each item of the analyzer's table unless the own one is newer. With `takeInstrument`, its transducers, servo
  /// valve and vacuum gauge are taken whatever their dates.
  SCalMergeResult MergeFromInstrument(const SCalRecord& received, bool takeInstrument);
  /// Saves, or keeps the record until the file takes it. `tell` as for `CalibrationFileKeeper::Save`.
  bool SaveOrReport(bool tell = true) { return keeper_.Save(tell); }
  /// False while the file lacks a change, because the last save failed.
  bool IsSaved() const { return !keeper_.IsWaiting(); }
  CalibrationFileKeeper& GetKeeper() { return keeper_; }

  /// Fills the calibration section of the unit's configuration dialog, and serves its buttons.
  void ShowOnConfigPage(CKQBaseView& page);
  void OnConfigDialog(CKQBaseView& dialog) override { ShowOnConfigPage(dialog); }

  // The sections of the calibration listing, in the active units.
  void ListTemperatures(std::wostream& out) const;
  void ListTemperaturePairs(std::wostream& out) const;
  void ListVacuumGauge(std::wostream& out) const;
  void ListPressures(std::wostream& out) const;
  void ListServo(std::wostream& out) const;
  void ListVolume(std::wostream& out) const;
  void ListFurnacePower(std::wostream& out) const;

  SubsetType GetTypeId() const override;
  std::uint8_t GetVersion() const override { return 3; }
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

 private:
  CalDate DateOf(ECalKind kind, std::uint32_t index) const;

  CFileSpec file_;
  SCalRecord table_;
  float referenceVolume_ = 0;
  PerPort<double> fullScales_{};
  SInstCalSummary summary_;
  /// Last, so that it may still save the record as it goes.
  CalibrationFileKeeper keeper_;
};

#pragma once

#include <QRgb>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "eventlog_security/log/event_log_unit.h"
#include "foundation/file_spec.h"
#include "platform/observer_list.h"
#include "ui_framework/activity/activity_unit.h"

class CInstConfigData;
class CInstConfigNotify;
class CInstLog;
class CKQBaseView;

enum class EUnitKind { Analyzer = 0, Degas = 1 };

/// One unit's identity, commands, settings and files. Everything that works with the unit shares it.
class CInstConfigBase : public ActivityUnit, public EventLogUnit {
 public:
  /// The number of the unit that stands in for a real one in diagnostics.
  static constexpr int kServiceUnit = -1;

  /// Reads the unit's section, which `nameFormat` names. `folder` is the unit's folder in the home folder; empty means
  /// the analyzers'. `firstBase` is the command base of unit 1; 0 means the analyzers'.
  CInstConfigBase(int unitNumber, const CStr& folder, const CStr& nameFormat, CommandId firstBase);
  CInstConfigBase(const CInstConfigBase&) = delete;
  CInstConfigBase& operator=(const CInstConfigBase&) = delete;

  /// Where the units whose own folder is `folder` (empty for the analyzers) keep their settings and their calibration:
  /// the same folder unless logon and audit are on.
  static std::pair<CFileSpec, CFileSpec> GetUnitFolders(const CStr& folder);

  ~CInstConfigBase() override;

  int GetUnitNumber() const override { return unitNumber_; }
  CommandId GetUnitBase() const override;
  /// Such as "Unit 1".
  CStr GetSectionName() const override { return sectionName_; }
  /// How titles and messages name the unit; the same as `GetDisplayText`.
  CStr GetDisplayName() const override { return GetDisplayText(); }
  /// The unit's number and serial number.
  virtual CStr GetDisplayText() const;
  virtual EUnitKind GetUnitKind() const { return EUnitKind::Analyzer; }

  /// The serial number.
  CStr GetUnitId() const override { return unitId_; }
  /// False when the settings hold a serial number that would lead out of the unit's folder. Such a unit has no files.
  bool HasUsableUnitId() const { return IsUsableUnitId(unitId_); }
  /// Whether a serial number can name the files of a unit: it has no "/", "\\" and "..".
  static bool IsUsableUnitId(const CStr& id);
  bool IsDemo() const;
  const CStr& GetPortText() const { return portText_; }
  QRgb GetBackColor() const { return backColor_; }
  QRgb GetForeColor() const { return foreColor_; }
  CStr GetAppName() const override;
  const CInstConfigBase* GetConfiguration() const override { return this; }

  /// The version of the unit's boot block.
  const CStr& GetFirstText() const { return firstText_; }
  void SetFirstText(const CStr& text) { firstText_ = text; }
  /// The version of the unit's firmware.
  const CStr& GetSecondText() const { return secondText_; }
  void SetSecondText(const CStr& text) { secondText_ = text; }

  // Files.
  const CFileSpec& GetConfigFolder() const { return configFolder_; }
  const CFileSpec& GetCalibrationFolder() const { return calibrationFolder_; }
  /// The firmware that the unit is to run.
  const CFileSpec& GetImageFile() const { return imageFile_; }
  /// The subset file that keeps the unit's state between runs of the program.
  CFileSpec GetSstFile() const override { return UnitFile(configFolder_, L"", L"sst"); }
  CFileSpec GetCfgFile() const { return UnitFile(configFolder_, L"", L"cfg"); }
  CFileSpec GetCalibrationFile() const { return UnitFile(configFolder_, L"cal", L"dat"); }
  CFileSpec GetSecondCalibrationFile() const { return UnitFile(calibrationFolder_, L"cal", L"dat"); }
  CFileSpec GetScheduledDiagnosticsFile() const { return UnitFile(configFolder_, L"scheddiagtests", L"dat"); }
  CFileSpec GetProblemDiagnosticsFile() const { return UnitFile(configFolder_, L"probdiag", L"dat"); }
  CFileSpec GetInfoFile() const { return UnitFile(configFolder_, L"info", L"dat"); }

  /// The most characters of a value that `ReadUnitString` reads.
  static constexpr int kLongestUnitString = 79;

  /// A value of the unit's section, cut to 79 characters; from the program's settings unless `file` is given.
  CStr ReadUnitString(const CStr& key, const CStr& defaultValue = {}, const CFileSpec& file = {}) const;
  bool WriteUnitString(const CStr& key, const CStr& value) const;

  /// Warns that the unit is used without a complete calibration, unless it is a demo unit or `suppress` is set.
  void LogUsageEvent(CInstLog& log, bool suppress) const;

  virtual bool IsBusy() const { return busy_; }
  virtual void SetBusy();
  virtual void ClearBusy();

  bool IsManualControlOn() const { return manualControl_; }
  void SetManualControl(bool on);

  /// What the unit's conditions give for the reports of a script test that runs on it, by condition: a report item
  /// may be shown only when a condition holds or fails. Filled at the first call that finds it empty; the units of
  /// this program have no conditions, so theirs stays empty.
  const std::map<std::uint32_t, std::uint16_t>& GetConditionMap();

  /// Runs the unit's configuration dialog.
  virtual void Configure() {}
  void NotifyConfigDialog(CKQBaseView& dialog);
  void NotifyConfigAccepted();
  void NotifyConfigCancelled();

  // Observers are not owned, and call these themselves.
  void AddDataObserver(CInstConfigData* observer) { dataObservers_.Add(observer); }
  void RemoveDataObserver(CInstConfigData* observer) { dataObservers_.Remove(observer); }
  void AddNotify(CInstConfigNotify* notify) { notifies_.Add(notify); }
  void RemoveNotify(CInstConfigNotify* notify) { notifies_.Remove(notify); }

 protected:
  void NotifyBusyChanged();
  /// Gives the results of the unit's conditions.
  virtual void FillConditionMap(std::map<std::uint32_t, std::uint16_t>& /*conditions*/) {}

 private:
  void ReadSettings(const CStr& nameFormat);
  void LocateFiles(const CStr& folder);
  CFileSpec UnitFile(const CFileSpec& folder, const wchar_t* prefix, const wchar_t* extension) const;

  int unitNumber_;
  CommandId firstBase_;
  CStr sectionName_;
  CStr unitId_;
  CStr portText_;
  QRgb backColor_ = qRgb(255, 255, 255);
  QRgb foreColor_ = qRgb(0, 0, 0);
  CStr firstText_;
  CStr secondText_;
  CFileSpec configFolder_;
  CFileSpec calibrationFolder_;
  CFileSpec imageFile_;
  bool busy_ = false;
  bool manualControl_ = false;
  std::map<std::uint32_t, std::uint16_t> conditions_;
  ObserverList<CInstConfigData> dataObservers_;
  ObserverList<CInstConfigNotify> notifies_;
};

#pragma once

#include <functional>
#include <iosfwd>
#include <vector>

#include "instrument/config/inst_config_base.h"
#include "platform/posted_calls.h"
#include "ui_framework/activity/instrument_controller.h"

class CCommPhysicalTCP;
class CInstrumentComBase;

/// One unit while it is part of the program: its configuration and event log, its activities, and its menu with the
/// commands in it. Features join a unit through `AddWindow`, `AddController`, `AddCommand` and `AddPart`.
class CInstrumentSystemBase {
 public:
  using Controllers = std::vector<std::unique_ptr<CInstrumentControllerBase>>;

  /// `owner` holds the unit's link, and ends with the last system that shares it.
  CInstrumentSystemBase(std::shared_ptr<CInstrumentComBase> owner, std::shared_ptr<CInstConfigBase> config);
  CInstrumentSystemBase(const CInstrumentSystemBase&) = delete;
  CInstrumentSystemBase& operator=(const CInstrumentSystemBase&) = delete;
  virtual ~CInstrumentSystemBase();

  const std::shared_ptr<CInstConfigBase>& GetInstConfig() const { return config_; }
  const std::shared_ptr<CInstLog>& GetEventLog() const { return log_; }
  CStr GetDisplayText() const { return config_->GetDisplayText(); }

  /// Adds a window of plain views, such as one of unit_windows.h.
  CInstrumentSimpleController& AddWindow(const SActivityDescriptor& window, SSimpleViews views);
  /// Makes an activity, which the unit then owns.
  template <std::derived_from<CInstrumentControllerBase> Controller, class... Args>
  Controller& AddController(Args&&... args) {
    auto controller = std::make_unique<Controller>(std::forward<Args>(args)...);
    return static_cast<Controller&>(*controllers_.emplace_back(std::move(controller)));
  }
  const Controllers& GetControllers() const { return controllers_; }
  /// Has `run` serve the command at an offset from the unit's base. Its item is grey while `isEnabled` says so.
  void AddCommand(CommandId offset, std::function<void()> run, std::function<bool()> isEnabled = {});
  /// Makes any other object that is to live with the unit. Parts end after the activities, the newest first.
  template <class Part, class... Args>
  Part& AddPart(Args&&... args) {
    const auto part = std::make_shared<Part>(std::forward<Args>(args)...);
    parts_.push_back(part);
    return *part;
  }
  /// `check` looks for scheduled work. It runs again whenever the unit says that it has turned busy or idle.
  void SetScheduleCheck(std::function<void()> check) { scheduleCheck_ = std::move(check); }
  void ScheduleNextCheck() const;

  /// Puts the entries of a menu template into the menu bar, under the unit's name.
  virtual void InsertInstrumentMenu(int unitNumber, int position, unsigned menuId);
  virtual void RemoveInstrumentMenu(int position);
  void ToggleManualControl();

  /// Loads the calibration of another file and tells the outcome, ended by `note`.
  virtual void LoadCalibration(const CFileSpec& /*file*/, const CStr& /*note*/) {}
  virtual void SaveCalibration(const CFileSpec&) {}
  /// Saves a copy of the calibration in another file, and tells nothing: 0, or why it failed.
  virtual int SaveCalibrationCopy(const CFileSpec& /*file*/) { return 0; }
  /// Ask the operator for a file, then load or save the calibration; a load first keeps the present one beside it, and
  /// what it tells at its end says where.
  void OnLoadCalibration();
  void OnSaveCalibration();
  /// Writes what the unit knows about itself into its information file. A failure is reported.
  void WriteInfoFile();

  /// Hands the unit's addresses to its link, and writes them back so that the settings show every key.
  void SetupLink(const CStr& defaultModel, CCommPhysicalTCP& layer) const;
  /// Takes the unit out of the program and deletes it; false when it had not joined yet, and so lives on. With `notify`
  /// the operator is told that its link has failed. With `closeIfLast` the program ends with its last analyzer.
  bool CloseSystem(bool closeIfLast, bool notify);

 protected:
  /// The unit's own part of the information file.
  virtual void WriteSystemReport(std::wostream&) {}
  /// Ends the activities and parts. A derived destructor begins with it, because they use its members.
  void DeleteControllers();
  /// Adds the window of the event log.
  void AddLogWindow();
  /// Adds the command that has the event log kept in a database that the operator chooses.
  void AddLogDatabaseCommand();
  CInstrumentComBase& GetOwner() const { return *owner_; }

 private:
  void ChooseLogDatabase();

  std::shared_ptr<CInstrumentComBase> owner_;
  std::shared_ptr<CInstConfigBase> config_;
  std::shared_ptr<CInstLog> log_;
  Controllers controllers_;
  std::vector<std::shared_ptr<void>> parts_;
  std::function<void()> scheduleCheck_;
  PostedCalls posted_;
};

#pragma once

#include "foundation/events/parallel_queue.h"
#include "foundation/file_spec.h"
#include "foundation/storage/subset_key.h"
#include "platform/clock.h"
#include "report_model/report_dest.h"
#include "shell/grid_settings.h"

class zMenu;

/// What the whole program needs of its surroundings: the settings, the idle-time queues, the look of new graphs, and
/// service mode. The first thing that the application makes, and the last to go.
class CDefaults {
 public:
  /// Reads the settings file; without one, tells the user and stays invalid.
  CDefaults();
  CDefaults(const CDefaults&) = delete;
  CDefaults& operator=(const CDefaults&) = delete;
  ~CDefaults();

  bool IsValid() const { return valid_; }

  /// The file from which new samples take their values.
  static CFileSpec GetDefaultSampleSpec();
  /// The file pattern of a document type, such as "*.SMP"; "*.$$$" for a type that is no document.
  static CStr GetExtension(SubsetType type);

  CParallelQueue& GetIdleQueue(EParallelPriority priority = EParallelPriority::Normal);
  EReportDestinationEnum GetPrintFromScreenDest() const { return printFromScreen_; }
  bool IsFillHistogram() const { return fillHistogram_; }
  bool IsBorvanCompatible() const { return compatible_; }

  const SGridSettings& GetGridSettings() const { return grid_; }
  /// Give a graph's horizontal, and its vertical, axis the grid lines that the user has chosen.
  void ApplyGridSettings(CRSGraphAxisData& axis) const { grid_.Apply(grid_.horizontal, axis); }
  void ApplyTickSettings(CRSGraphAxisData& axis) const { grid_.Apply(grid_.vertical, axis); }

  bool IsServiceMode() const { return serviceMode_; }
  /// Leaves service mode, or asks for the access code and enters it.
  void ToggleServiceMode();

  /// These include the active units.
  void ReadINI(const CFileSpec& settings);
  /// False when the file refused them; `LastFileError` then says why.
  [[nodiscard]] bool WriteINI() const;

  void SetupMenuProcessing(zMenu& menu);

 private:
  void EditGridSettings();
  void ToggleFillHistogram();
  void LeaveServiceMode();
  void CheckServiceModeTimeout();

  bool valid_ = false;
  CParallelQueue lowQueue_{EParallelPriority::Low};
  CParallelQueue normalQueue_{EParallelPriority::Normal};
  CParallelQueue highQueue_{EParallelPriority::High};
  EReportDestinationEnum printFromScreen_ = EReportDestinationEnum::Screen;
  SGridSettings grid_;
  bool fillHistogram_ = true;
  bool compatible_ = false;
  bool serviceMode_ = false;
  std::int64_t serviceModeStart_ = 0;
  PeriodicTimer serviceModeTimer_;
};

/// Null outside a running application.
CDefaults* GetDefaults();

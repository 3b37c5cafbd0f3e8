#pragma once

#include "foundation/file_spec.h"

class CInstConfigBase;

/// What an event log needs to know of the unit that it belongs to. A unit's configuration implements it.
class EventLogUnit {
 public:
  virtual ~EventLogUnit() = default;

  /// The serial number, which names the unit's files.
  virtual CStr GetUnitId() const = 0;
  /// From 1.
  virtual int GetUnitNumber() const = 0;
  /// The unit's section of the settings file.
  virtual CStr GetSectionName() const = 0;
  virtual CStr GetAppName() const = 0;
  /// The unit's status file. It stands in the configuration folder, where the log files go too.
  virtual CFileSpec GetSstFile() const = 0;
  /// For the tokens of a message that format through the configuration; may be null.
  virtual const CInstConfigBase* GetConfiguration() const = 0;
};

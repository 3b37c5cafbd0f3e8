#pragma once

#include "foundation/str.h"
#include "ui_framework/menus/command.h"

/// What the windows of an activity need to know of the unit that they belong to. A unit's configuration implements it.
class ActivityUnit {
 public:
  virtual ~ActivityUnit() = default;

  /// The unit's section of the settings file.
  virtual CStr GetSectionName() const = 0;
  virtual CStr GetDisplayName() const = 0;
  /// From 1.
  virtual int GetUnitNumber() const = 0;
  /// The unit's commands are offsets from this.
  virtual CommandId GetUnitBase() const = 0;
};

#pragma once

#include <vector>

#include "eventlog_security/log/event_desc.h"
#include "foundation/records/date_time_value.h"
#include "units/formatted_numeric.h"

namespace NInstLog {

/// One argument of an event.
struct SArgValue {
  SArgValue(const SArgDesc& desc, double number);
  SArgValue(const SArgDesc& desc, CStr text);

  /// The text, or the number in the active unit.
  CStr GetText() const { return IsNumber ? Number.GetEditText() : Text; }

  std::int32_t Id;
  bool IsNumber;
  TFormattedNumeric<double> Number;
  CStr Text;
};

/// One event of a unit. The default is the null event.
struct CEvent {
  int MessageNum() const { return Desc->MessageNum; }
  int Version() const { return Desc->Version; }
  int Id() const { return Desc->Id; }
  bool ShowNumber() const { return Desc->ShowNumber; }
  EEventFlag Flag() const { return Desc->Flag; }

  EventDescPtr Desc = NullEventDesc();  ///< Never empty.
  CStr Text{};
  CDateTimeValue Time{0};
  std::vector<SArgValue> Args{};
};

/// "Analysis", "Calibration" and so on, as lists and reports name the type of an event.
CStr GetTypeName(int messageNum);

}  // namespace NInstLog

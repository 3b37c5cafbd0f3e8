#pragma once

#include "instrument/unit/unit_commands.h"
#include "texts/instrument.h"
#include "ui_framework/activity/instrument_controller.h"

// The standard windows of a unit, for `CInstrumentSystemBase::AddWindow`.

namespace icon {
inline constexpr IconId EventLog{2010};
inline constexpr IconId Instrument{2013};
inline constexpr IconId Status{2014};
}  // namespace icon

inline constexpr SActivityDescriptor kInstrumentWindow{
    unit_command::InstrumentWindow,  true, L"InstrumentWindow", text::InstrumentWindowTitle, icon::Instrument,
    text::InstrumentWindowShortTitle};
inline constexpr SActivityDescriptor kStatusWindow{
    unit_command::StatusWindow, true,         L"StatusWindow",
    text::StatusWindowTitle,    icon::Status, text::StatusWindowShortTitle};
inline constexpr SActivityDescriptor kLogWindow{
    unit_command::LogWindow,  false,          L"LogWindow",
    text::UnitLogWindowTitle, icon::EventLog, text::UnitLogWindowShortTitle};
inline constexpr SActivityDescriptor kAllReadingsWindow{unit_command::AllReadingsWindow, false, L"AllReadingsWindow",
                                                        text::AllReadingsWindowTitle, icon::Instrument};

#pragma once

#include "instrument/unit/unit_windows.h"
#include "texts/degas_units.h"

namespace form {
class Element;
}

// The windows of a degas unit's wizards, and what their pages share.

namespace degas_command {
enum Offset : CommandId {
  Degas = 31,
  Evacuate = 32,
  Backfill = 33,
  QuickStart = 34,
  Diagnostics = 36,
  CalibrateVacuum = 37,
  CalibrateZero = 38,
  CalibratePressure = 39,
  CalibrateServo = 40,
};
}

inline constexpr SActivityDescriptor kDegasWizard{
    degas_command::Degas, false, L"DegasWindow", text::DegasWindowTitle, icon::Instrument, text::DegasWindowShortTitle};
inline constexpr SActivityDescriptor kQuickStartWizard{degas_command::QuickStart, false,
                                                       L"QuickStartWindow",       text::QuickStartWindowTitle,
                                                       icon::Instrument,          text::QuickStartWindowShortTitle};
inline constexpr SActivityDescriptor kEvacuationWizard{degas_command::Evacuate, false,
                                                       L"EvacWindow",           text::EvacuationWindowTitle,
                                                       icon::Instrument,        text::EvacuationWindowShortTitle};
inline constexpr SActivityDescriptor kBackfillWizard{degas_command::Backfill, false,
                                                     L"BackfillWindow",       text::BackfillWindowTitle,
                                                     icon::Instrument,        text::BackfillWindowShortTitle};

namespace degas_form {

enum Page { DegasPage = 7031, QuickStartPage = 7032, EvacuationPage = 7033, BackfillPage = 7034 };

/// A row for each port: its number, a caption, what it is to work on, and the row's buttons. Without `secondButton`
/// a row has one button. `chars` is the width of what the port works on.
form::Element PortRows(const wchar_t* caption, const wchar_t* button, const wchar_t* secondButton, int chars);

}  // namespace degas_form

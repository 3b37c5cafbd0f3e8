#pragma once

class CInstrumentSystem5917;

/// Gives the unit its status window and its window of all readings.
void AddStatusWindows(CInstrumentSystem5917& unit);

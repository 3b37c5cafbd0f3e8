#pragma once

class CInstrumentSystem5917;

/// Gives an analyzer that has just answered its windows, calibrations and analyses.
void EquipAnalyzer(CInstrumentSystem5917& unit);

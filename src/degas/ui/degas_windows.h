#pragma once

class CInstrumentSystem529;

// The windows and wizards of a degas unit that is ready; each needs the unit's run control and status.

void AddDegasStatusWindow(CInstrumentSystem529& unit);
/// The schematic, and the command that switches the unit's manual control.
void AddDegasSchematicWindow(CInstrumentSystem529& unit);
void AddDegasDiagnosticsWindow(CInstrumentSystem529& unit);
/// Degas, quick start, evacuation and backfill.
void AddDegasWizards(CInstrumentSystem529& unit);

#pragma once

class CInstrumentSystem529;

/// Gives a degas unit that has just answered its windows and wizards. Further activities of a degas unit join here.
void EquipDegasUnit(CInstrumentSystem529& unit);
/// The commands of the unit's script tests.
void AddScriptTestCommands(CInstrumentSystem529& unit);
/// The service test, the user diagnostics and the scheduled diagnostics.
void AddDegasServiceTests(CInstrumentSystem529& unit);

/// Has the product follow the number of configured degas units: while there is one, samples keep degas conditions
/// in steps for a unit and its port, and the file lists know the states of a degas.
void FollowDegasUnitCount(int count);

/// Gives the Degas menu, before the main window is first painted.
void PrepareDegasChain();
/// Has the configured degas units start; gives the Degas menu unless `PrepareDegasChain` has.
void StartDegasChain();
void EndDegasChain();

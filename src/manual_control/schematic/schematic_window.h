#pragma once

class CInstrumentSystem5917;

/// Gives the unit its instrument window: the schematic, above a strip that says what each port is doing.
void AddSchematicWindow(CInstrumentSystem5917& unit);

#pragma once

class CInstrumentSystem529;

/// Gives a degas unit that is ready its calibration: the copy hears the unit's status, and the unit's menu offers
/// the vacuum-level and pressure-scale calibrations, which stay grey outside service mode.
void AddDegasCalibration(CInstrumentSystem529& unit);

#pragma once

class CInstrumentSystem5917;

/// Gives an analyzer that has answered its calibration commands, and takes up a calibration that was left running.
void AddCalibrations(CInstrumentSystem5917& analyzer);

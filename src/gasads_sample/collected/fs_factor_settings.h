#pragma once

// The default FS factor and non-ideality correction of gas-adsorption collected data, and a switch for tests of the
// reduction, from the settings file:
//
//     [Private]  FSFactor=0.003  NonidealityCorrection=0.0
//     [Testing]  DisableFSFactor=0   OverrideFSFactor=0
//
// Each key is read once, at its first use, and holds for the rest of the run.

/// 0 when "DisableFSFactor" is set; otherwise "FSFactor". A value that does not begin with a number gives 0.
double GetDefaultFSFactor();
/// 0 when "DisableFSFactor" is set; otherwise "NonidealityCorrection".
double GetDefaultNonIdeality();
bool IsFSFactorDisabled();
/// The default in place of a stored value while "OverrideFSFactor" is set; the stored value otherwise.
double ApplyFSFactorOverride(double stored);
double ApplyNonIdealityOverride(double stored);

/// Has the next use of each key read the settings file again. For tests.
void ForgetFSFactorSettings();

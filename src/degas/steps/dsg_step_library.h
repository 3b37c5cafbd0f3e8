#pragma once

/// Fills the degas units' step library: the eleven kinds of step of a degas script, in the order of their type ids,
/// and the twenty values that a degas unit records. Only the first call does anything, until the library is released.
void RegisterDegasStepLibrary();

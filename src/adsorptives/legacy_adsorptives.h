#pragma once

#include <memory>
#include <vector>

#include "adsorptives/adsorptive_data.h"

// Adsorptives for samples imported from older instruments, whose files only name their gas. The setters look the gas up
// among the adsorptive files. One that they cannot find becomes "Unknown" ("??"), and `messages` gets a line about it.

/// Every adsorptive file that can be read.
std::vector<std::unique_ptr<CGasAdsAdsorptiveData>> LoadAdsorptiveLibrary();

/// The codes 0 to 4 are nitrogen, another gas, argon, oxygen and krypton.
void SetFromLegacyGasCode(CGasAdsAdsorptiveData& adsorptive, std::vector<CStr>& messages, int code);
/// The codes 0 to 3 are another gas, argon, carbon dioxide and nitrogen.
void SetFromLegacyGasCodeAndDiameter(CGasAdsAdsorptiveData& adsorptive, std::vector<CStr>& messages, int code,
                                     double diameter);
/// The formula matches in any case.
void SetFromFormula(CGasAdsAdsorptiveData& adsorptive, std::vector<CStr>& messages, const CStr& formula);
/// Takes the defaults, with the area and the two factors of an old sample record. False when that is too short.
bool SetFromLegacyRecord(CGasAdsAdsorptiveData& adsorptive, ByteSpan record);

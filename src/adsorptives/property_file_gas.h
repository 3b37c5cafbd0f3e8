#pragma once

#include "foundation/str.h"

class CAdsorptiveProperties;
class CGasAdsAdsorptiveData;

// A property file ("*.FPI") names no gas: only its molecular weight ("MW") tells whose properties it holds, and a file
// in the first layout, or one whose weight is 0, gives none.

/// Two molecular weights are one gas's when they agree to the decimals of the less precise of them, each as it was
/// given: 28.0134 is not 28.0101, while 2.016 is 2.01588. A weight that is not above 0 is no gas's.
bool AreSameMolecularWeight(double a, double b);
/// The weight in the user's locale with the decimals that it was given with, as `AreSameMolecularWeight` reads it.
CStr MolecularWeightText(double weight);

/// The molecular weight of the gas whose points were computed with the property data `used`: that data's weight, and
/// the analysis adsorptive's (that of its own property data, else its stored weight) only where it gives none, so that
/// a weight typed into the adsorptive after the analysis decides nothing. 0 where none is known.
double GetPointsMolecularWeight(const CAdsorptiveProperties& used, const CGasAdsAdsorptiveData* adsorptive);

/// What a property file offered for points of a gas of weight `pointsWeight` is.
enum class EPropertyFileGas {
  Same,     ///< The points' gas, by its weight.
  Other,    ///< Another gas's.
  Unknown,  ///< The file or the points give no weight: the file's gas cannot be told.
};
EPropertyFileGas JudgePropertyFileGas(double fileWeight, double pointsWeight);

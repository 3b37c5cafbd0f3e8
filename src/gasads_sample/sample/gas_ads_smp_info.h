#pragma once

#include "samples/sample_information_base.h"

/// The information of a gas-adsorption sample: its user fields, mass, density and comment, and whether its data is
/// collected or entered.
class CGasAdsSmpInfo final : public CSampleInformationBase {
 public:
  explicit CGasAdsSmpInfo(CCoordSubset* sample);

  /// In grams, and in grams per cubic centimetre.
  double GetSampleMassValue() const { return Mass.GetSampleMass(); }
  double GetSampleDensityValue() const { return Mass.GetDensity(); }

  SubsetType GetTypeId() const override;
  TextId GetStatusTextId() const override;
};

#pragma once

#include "units/value_types/value_type.h"

// Samples, the chemisorption method and active metals.
// Columns: name, lower limit, upper limit and default in the internal unit; display format, edit format, unit kinds.

// clang-format off
DIVISOR_VALUE(DSampleMass,               0,      999.9999, 1,     Fixed(8, 4),      Fixed(0, 4),      Mass_T);
DIVISOR_VALUE(DSampleDensity,            0,      99.999,   1,     Fixed(6, 3),      Fixed(0, 3),      Density_T);
DOUBLE_VALUE(DSequenceNumber,            0,      999999,   1,     Fixed(6, 0),      Fixed(0, 0));
DOUBLE_VALUE(DGeneric,                   -10000, 10000,    0,     Fixed(11, 4),     Fixed(0, 4));
DOUBLE_VALUE(DTemperature,               10,     50,       25,    Fixed(5, 2),      Fixed(0, 2),      AbsTemp_T);

DOUBLE_VALUE(DEvacPress,                 0.5,    30,       5,     Fixed(4, 1),      Fixed(0, 1),      GasPressure_T);
DOUBLE_VALUE(DEvacRate,                  1,      50,       5,     Fixed(5, 1),      Fixed(0, 1),      GasPressureRate_T);
DOUBLE_VALUE(DEvacuationTime,            0,      999.99,   0.1,   Fixed(6, 2),      Fixed(0, 2),      Time_Hours_T);
UINT16_VALUE(UEvacuationTime,            5,      1440,     60,    Fixed(4, 0),      Fixed(0, 0),      Time_Minutes_T);
DOUBLE_VALUE(DPreAnalysisEvacTime,       0,      999.99,   0.5,   Fixed(6, 2),      Fixed(6, 2),      Time_Hours_T);
DOUBLE_VALUE(DVacuumLevel,               1e-8,   1,        0.05,  Scientific(8, 1), Scientific(0, 1), GasPressure_T);
DOUBLE_VALUE(DVacSet,                    1,      500,      10,    Fixed(3, 0),      Fixed(0, 0),      GasVacLevel_T);
DOUBLE_VALUE(DLeakOutgasRate,            1e-6,   0.1,      0.004, Scientific(8, 1), Scientific(0, 1), GasPressureRateMin_T);
DOUBLE_VALUE(DTaskTemperature,           -200,   1100,     50,    Fixed(6, 1),      Fixed(0, 1),      AbsTempInternalC_T);
DOUBLE_VALUE(DHeatingRate,               0.2,    100,      10,    Fixed(5, 1),      Fixed(0, 1),      AbsTempRate_T);
DOUBLE_VALUE(DTaskDuration,              1,      1000,     60,    Fixed(4, 0),      Fixed(0, 0),      Time_Minutes_T);
UINT16_VALUE(UTaskDuration,              1,      1000,     60,    Fixed(4, 0),      Fixed(0, 0),      Time_Minutes_T);
DOUBLE_VALUE(DFlowRate,                  0,      200,      50,    Fixed(5, 1),      Fixed(0, 1),      GasFlowRate_T);
DOUBLE_VALUE(DPressureMin,               0,      800,      0,     Fixed(3, 0),      Fixed(0, 0),      GasPressure_T);
DOUBLE_VALUE(DManifoldPress,             0.01,   7650,     925,   Fixed(7, 2),      Fixed(0, 2),      GasPressure_T);
DOUBLE_VALUE(DTargetPressure,            0.05,   900,      0.05,  Fixed(8, 3),      Fixed(0, 3),      GasPressure_T);
DOUBLE_VALUE(DManualFreespace,           0,      1000,     20,    Fixed(9, 4),      Fixed(0, 4),      freeSpaceVolume_T);
DOUBLE_VALUE(DInsideDiameterOfFillerRod, 0.1,    12,       3,     Fixed(5, 3),      Fixed(0, 3),      TubeDiameter_T);
DOUBLE_VALUE(DDoseDelay,                 10,     30,       10,    Fixed(2, 0),      Fixed(0, 0),      Time_Seconds_T);
DOUBLE_VALUE(DDoseAmount,                0.001,  10,       0.001, Fixed(6, 3),      Fixed(6, 3),      GasAmountAdsorbed_T);
DOUBLE_VALUE(DMaxVolumeInc,              0.001,  999,      25,    Fixed(9, 5),      Fixed(0, 5),      GasAmountAdsorbed_T);
DOUBLE_VALUE(DAbsPressTolerance,         0,      760,      5,     Fixed(7, 3),      Fixed(0, 3),      GasPressure_T);
DOUBLE_VALUE(DRelPressTolerance,         0,      100,      5,     Fixed(5, 1),      Fixed(0, 1),      Percentage_T);
DOUBLE_VALUE(DEquilibrationDelay,        0,      999,      0,     Fixed(6, 2),      Fixed(6, 2),      Time_Hours_T);
DOUBLE_VALUE(DHardSphereDiameter,        1,      10,       3.86,  Fixed(6, 3),      Fixed(0, 3),      SmallLength_T);

DOUBLE_VALUE(DAtomicWeight,              1,      500,      1,     Fixed(7, 3),      Fixed(0, 3),      Mass_T);
DOUBLE_VALUE(DMetalDensity,              0,      100,      1,     Fixed(7, 3),      Fixed(0, 3),      Density_T);
DOUBLE_VALUE(DMetalCrossSectArea,        0,      10,       1,     Fixed(7, 4),      Fixed(0, 4),      AtomicArea_T);
INT16_VALUE(IMetalAtoms,                 1,      99,       1,     Fixed(5, 0),      Fixed(5, 0));
INT16_VALUE(IOxygenAtoms,                0,      99,       0,     Fixed(5, 0),      Fixed(5, 0));
DOUBLE_VALUE(DStoichiometryFactor,       0.001,  100,      1,     Fixed(7, 3),      Fixed(0, 3));
DOUBLE_VALUE(DPercentOfSample,           0,      100,      0,     Fixed(6, 2),      Fixed(0, 2),      Percentage_T);
DOUBLE_VALUE(DPercentReduced,            0,      100,      100,   Fixed(6, 2),      Fixed(0, 2),      Percentage_T);
// clang-format on

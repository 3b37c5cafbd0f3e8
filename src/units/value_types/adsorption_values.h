#pragma once

#include "units/value_types/value_type.h"

// Gas-adsorption methods, collected data and adsorptives.
// Columns: name, lower limit, upper limit and default in the internal unit; display format, edit format, unit kinds.

// clang-format off
DOUBLE_VALUE(DFreespaceVolume,        0,      9999,   1,      Fixed(9, 4),  Fixed(0, 4), freeSpaceVolume_T);
DOUBLE_VALUE(DPortVolume,             0,      9.9999, 0,      Fixed(6, 4),  Fixed(0, 4), freeSpaceVolume_T);
DOUBLE_VALUE(DSampleTubeVolume,       0,      9999,   1,      Fixed(9, 4),  Fixed(0, 4), freeSpaceVolume_T);
DOUBLE_VALUE(DNonIdeality,            -1,     1,      6.2e-5, Fixed(10, 7), Fixed(0, 7));
DOUBLE_VALUE(DPoPress,                0.1,    999999, 760,    Fixed(10, 3), Fixed(0, 3), GasPressure_T);
DOUBLE_VALUE(DPsatTemperature,        0,      999,    0,      Fixed(7, 3),  Fixed(0, 3), AbsAnlTemp_T);
DOUBLE_VALUE(DBathTemp,               0,      999,    77.3,   Fixed(7, 3),  Fixed(0, 3), AbsAnlTemp_T);
DOUBLE_VALUE(DAmbientTemperature,     283.15, 323.15, 295.15, Fixed(6, 2),  Fixed(0, 2), AbsTemp_T);
DOUBLE_VALUE(DPressureAbsHigh,        0,      7500,   760,    Fixed(11, 6), Fixed(0, 6), GasPressure_T);
DOUBLE_VALUE(DPressureAbsFull,        0,      380000, 760,    Fixed(11, 6), Fixed(0, 6), GasPressure_T);
DOUBLE_VALUE(DEvacRateMin,            1,      50,     5,      Fixed(5, 1),  Fixed(0, 1), GasPressureRateMin_T);
DOUBLE_VALUE(DLowPressDose,           0.01,   50,     0.01,   Fixed(7, 4),  Fixed(0, 4), GasAmountAdsorbed_T);
DOUBLE_VALUE(DDoseIncrement,          0,      999,    1,      Fixed(8, 4),  Fixed(0, 4), GasAmountAdsorbed_T);
UINT16_VALUE(UIEquilibrationInterval, 1,      10000,  5,      Fixed(5, 0),  Fixed(5, 0), Time_Seconds_T);
DOUBLE_VALUE(DHighPressureEquilDelay, 1,      10000,  600,    Fixed(5, 0),  Fixed(0, 0), Time_Seconds_T);
DOUBLE_VALUE(DOutgasDuration,         60,     99999,  180,    Fixed(5, 0),  Fixed(5, 0), Time_Seconds_T);
DOUBLE_VALUE(DRelativeTolerance,      0,      100,    5,      Fixed(5, 1),  Fixed(0, 1), Percentage_T);
DOUBLE_VALUE(DPressureTolerance,      0,      100,    5,      Fixed(7, 3),  Fixed(0, 3), GasPressure_T);
DOUBLE_VALUE(DMaxVolumeIncrement,     0,      9999,   50,     Fixed(8, 2),  Fixed(0, 2), GasAmountAdsorbed_T);
DOUBLE_VALUE(DUnrestrictedFrom,       0,      1000,   5,      Fixed(7, 2),  Fixed(0, 2), GasPressure_T);
DOUBLE_VALUE(DPoMeasurementInterval,  1,      30000,  120,    Fixed(5, 0),  Fixed(5, 0), Time_Minutes_T);

DOUBLE_VALUE(DAdsorbateMolWeight,     2,      1000,   28.01,  Fixed(7, 2),  Fixed(0, 2));
DOUBLE_VALUE(DVaporTemperature,       20,     43,     43,     Fixed(4, 1),  Fixed(0, 1), AbsTempInternalC_T);
DOUBLE_VALUE(DMassFlowContstant,      0.01,   200,    1,      Fixed(6, 2),  Fixed(0, 2));
DOUBLE_VALUE(DQuantityDosed,          0,      10000,  0.0001, Fixed(10, 4), Fixed(0, 4), GasAmountAdsorbedAbs_T);
DOUBLE_VALUE(DEquilibrationInterval,  1,      10000,  5,      Fixed(5, 0),  Fixed(5, 0), Time_Seconds_T);
DOUBLE_VALUE(DGasMixturePercent,      0,      100,    0,      Fixed(8, 4),  Fixed(8, 4), Percentage_T);
DOUBLE_VALUE(DPercentRelAbundance,    0,      100,    0,      Fixed(5, 1),  Fixed(5, 1));
DOUBLE_VALUE(DMassChargeRatio,        0,      200,    0,      Fixed(3, 0),  Fixed(3, 0));
// clang-format on

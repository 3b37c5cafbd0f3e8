#pragma once

#include <cfloat>

#include "units/value_types/value_type.h"

// Degas conditions, the degas units and numbers in their event messages.
// Columns: name, lower limit, upper limit and default in the internal unit; display format, edit format, unit kinds.

// clang-format off
DOUBLE_VALUE(DSoakTemp,              20,      450,      30,   Fixed(3, 0),      Fixed(3, 0),      AbsTempInternalC_T);
UINT16_VALUE(UIRampRate,             5,       20,       10,   Fixed(2, 0),      Fixed(2, 0),      AbsTempRate_T);
DOUBLE_VALUE(DQWRampRate,            5,       20,       10,   Fixed(2, 0),      Fixed(2, 0),      AbsTempRate_T);
UINT16_VALUE(UISoakTime,             0,       10000,    10,   Fixed(5, 0),      Fixed(5, 0),      Time_Minutes_T);
DOUBLE_VALUE(DQZRampRate,            0.1,     10,       10,   Fixed(4, 1),      Fixed(0, 1),      AbsTempRate_T);
DOUBLE_VALUE(DQZTempTarget,          20,      450,      30,   Fixed(3, 0),      Fixed(0, 0),      AbsTempInternalC_T);
DOUBLE_VALUE(DQZEvacRate,            1,       50,       5,    Fixed(4, 1),      Fixed(0, 1),      GasPressureRate_T);
DOUBLE_VALUE(DQZUnresEvac,           0.5,     30,       5,    Fixed(4, 1),      Fixed(0, 1),      GasPressure_T);
DOUBLE_VALUE(DQZVacSet,              1,       500,      10,   Fixed(3, 0),      Fixed(0, 0),      GasVacLevel_T);
DOUBLE_VALUE(DVacLevelStd,           1e-7,    1000,     1,    Scientific(8, 6), Scientific(0, 0), GasPressure_T);
DOUBLE_VALUE(DQZEvacTime,            0,       99999,    10,   Fixed(5, 0),      Fixed(0, 0),      Time_Minutes_T);
DOUBLE_VALUE(DQZHoldPress,           1,       1000,     100,  Fixed(4, 0),      Fixed(0, 0),      GasPressure_T);
DOUBLE_VALUE(DHeatingMantleRampRate, 0.1,     20,       10,   Fixed(4, 1),      Fixed(0, 1),      AbsTempRate_T);

DOUBLE_VALUE(DCalPressure1000Scale,  500,     1000,     760,  Fixed(7, 2),      Fixed(0, 2),      GasPressure_T);
DOUBLE_VALUE(DQZCalVac,              1,       30,       1,    Fixed(2, 0),      Fixed(0, 0),      GasVacLevel_T);
DOUBLE_VALUE(DServoTarget3,          0,       1000,     760,  Fixed(8, 3),      Fixed(0, 3),      GasPressure_T);
DOUBLE_VALUE(DHeaterRate,            0.1,     10,       5,    Fixed(4, 1),      Fixed(0, 1),      AbsTempRate_T);
DOUBLE_VALUE(DRepeatInt,             1,       50,       1,    Fixed(3, 0),      Fixed(0, 0));
DOUBLE_VALUE(DTempCHeaterDegas,      20,      400,      20,   Fixed(4, 0),      Fixed(0, 0),      AbsTempInternalC_T);
DOUBLE_VALUE(DDSGCalVacuum,          0.0001,  999.9999, 0.01, Fixed(9, 4),      Fixed(0, 4),      GasPressure_T);
DOUBLE_VALUE(DDSGHeaterTemp,         20,      999.9,    30,   Fixed(3, 0),      Fixed(0, 0),      AbsTempInternalC_T);
DOUBLE_VALUE(DScrDSGPressSlope,      1e-6,    500,      1,    Fixed(10, 6),     Fixed(0, 6));
DOUBLE_VALUE(DScrDSGTempSlope,       0.1,     50,       1,    Fixed(4, 1),      Fixed(0, 1),      AbsTempRate_T);
DOUBLE_VALUE(DScrDSGInterval,        1,       1000,     1,    Fixed(8, 2),      Fixed(0, 2));
DOUBLE_VALUE(DScrDSGStablePoints,    11,      99,       11,   Fixed(4, 0),      Fixed(0, 0));
DOUBLE_VALUE(DScrDSGMantleNum,       1,       6,        1,    Fixed(1, 0),      Fixed(0, 0));
// A degas script's times in minutes reach the unit as milliseconds in 32 bits, which hold 71,582.788 minutes at most.
DOUBLE_VALUE(DScrDSGTimeMin,         0.01,    71582.78, 1,    Fixed(8, 2),      Fixed(0, 2),      Time_Minutes_T);
DOUBLE_VALUE(DScrDSGTimeSec,         0.01,    99999.99, 1,    Fixed(8, 2),      Fixed(0, 2),      Time_Seconds_T);
DOUBLE_VALUE(DGeneric0,              DBL_MIN, DBL_MAX,  0,    Fixed(12, 0),     Fixed(0, 0));
DOUBLE_VALUE(DCelsius0,              0,       1000,     0,    Fixed(4, 0),      Fixed(0, 0),      AbsTempInternalC_T);
// clang-format on

#pragma once

#include "units/value_types/value_type.h"

// Calibration, manual control and instrument readings.
// Columns: name, lower limit, upper limit and default in the internal unit; display format, edit format, unit kinds.

// clang-format off
DOUBLE_VALUE(DCalVacLowPoint,      0,            5,      2,      Fixed(3, 1),  Fixed(0, 1), GasVacLevel_T);
DOUBLE_VALUE(DCalVacHighPoint,     20,           25,     22,     Fixed(4, 1),  Fixed(0, 1), GasVacLevel_T);
DOUBLE_VALUE(DCalTempLowPoint,     273.15,       313.15, 293.15, Fixed(5, 2),  Fixed(0, 2), AbsTemp_T);
DOUBLE_VALUE(DCalTempHighPoint,    573.15,       973.15, 773.15, Fixed(6, 2),  Fixed(0, 2), AbsTemp_T);
DOUBLE_VALUE(DCalTempOffset,       273.15,       323.15, 298.15, Fixed(5, 2),  Fixed(0, 2), AbsTemp_T);
DOUBLE_VALUE(DCalScale1000,        500,          1000,   760,    Fixed(7, 2),  Fixed(0, 2), GasPressure_T);
DOUBLE_VALUE(DCalScale10,          5,            10,     7.6,    Fixed(7, 4),  Fixed(0, 4), GasPressure_T);
DOUBLE_VALUE(DCalTemperature,      273.15,       973.15, 293.15, Fixed(6, 2),  Fixed(0, 2), AbsTemp_T);
DOUBLE_VALUE(DCalPressure1000,     0,            1000,   760,    Fixed(7, 2),  Fixed(0, 2), GasPressure_T);
DOUBLE_VALUE(DCalPressure10,       0,            10,     7.6,    Fixed(7, 4),  Fixed(0, 4), GasPressure_T);
DOUBLE_VALUE(DCalVacuumGauge,      1,            760000, 1,      Fixed(6, 0),  Fixed(0, 0), GasVacLevel_T);
DOUBLE_VALUE(DSysVolume,           0.0001,       1000,   50,     Fixed(9, 4),  Fixed(0, 4));
DOUBLE_VALUE(DRefVolume,           0.001,        1000,   400,    Fixed(9, 4),  Fixed(0, 4));
DOUBLE_VALUE(DRefTemp,             263.15,       323.15, 273.15, Fixed(6, 2),  Fixed(0, 2), AbsTemp_T);
UINT16_VALUE(UCalRepeatCount,      1,            9,      3,      Fixed(1, 0),  Fixed(0, 0));
DOUBLE_VALUE(DFurnaceVoltage,      14,           42,     28.6,   Fixed(5, 2),  Fixed(0, 2));
DOUBLE_VALUE(DFurnaceResistance,   3,            9.9,    6.5,    Fixed(3, 1),  Fixed(0, 1));
DOUBLE_VALUE(DServoTarget,         0,            1000,   760,    Fixed(6, 1),  Fixed(0, 1), GasPressure_T);
DOUBLE_VALUE(DMFCGasConstant,      0.01,         2,      1,      Fixed(5, 3),  Fixed(5, 3));

DOUBLE_VALUE(DTargetTemperature,   273.15 - 200, 973.15, 308.15, Fixed(5, 1),  Fixed(0, 1), AbsTemp_T);
DOUBLE_VALUE(DMCManTemp,           0,            50,     25,     Fixed(5, 2),  Fixed(0, 2), AbsTemp_T);
DOUBLE_VALUE(DMC5917Temp,          0,            700,    25,     Fixed(5, 1),  Fixed(0, 1), AbsTemp_T);
DOUBLE_VALUE(DMFCFullScale,        95,           205,    200,    Fixed(6, 2),  Fixed(0, 2));
DOUBLE_VALUE(DMFCPressure,         10,           1000,   14.696, Fixed(6, 1),  Fixed(0, 1), GasPressure_T);
DOUBLE_VALUE(DTargetPress0,        0,            1050,   925,    Fixed(7, 0),  Fixed(0, 0), GasPressure_T);
DOUBLE_VALUE(DTargetPress1,        0,            1050,   925,    Fixed(7, 1),  Fixed(0, 1), GasPressure_T);
DOUBLE_VALUE(DDispServoTarget,     0,            1000,   760,    Fixed(7, 3),  Fixed(0, 3), GasPressure_T);
DOUBLE_VALUE(DDispServoPctOpen,    0,            1000,   760,    Fixed(7, 3),  Fixed(0, 3), GasPressure_T);
DOUBLE_VALUE(DMCVacLevel,          1,            1000,   3,      Fixed(4, 0),  Fixed(0, 0), GasVacLevel_T);
DOUBLE_VALUE(DMCVacLevel1,         1,            1000,   3,      Fixed(6, 1),  Fixed(0, 1), GasVacLevel_T);
DOUBLE_VALUE(DMC10Torr,            0,            10,     0,      Fixed(7, 4),  Fixed(0, 4), GasPressure_T);
DOUBLE_VALUE(DMC1000Torr,          0,            1000,   0,      Fixed(7, 2),  Fixed(0, 2), GasPressure_T);
DOUBLE_VALUE(DFurnacePowerPercent, 0,            100,    10,     Fixed(3, 0),  Fixed(0, 0));
DOUBLE_VALUE(DMCServoPercentOpen,  -300,         300,    10,     Fixed(6, 1),  Fixed(0, 1));
DOUBLE_VALUE(DMCServoTarget,       0,            925,    760,    Fixed(5, 1),  Fixed(0, 1), GasPressure_T);
DOUBLE_VALUE(DMCServoTarget0,      0,            925,    760,    Fixed(3, 0),  Fixed(0, 0), GasPressure_T);
DOUBLE_VALUE(DTaskHeatingRate,     0.2,          100,    10,     Fixed(5, 1),  Fixed(0, 1), AbsTempRate_T);
UINT16_VALUE(UMCFlowRate,          0,            200,    50,     Fixed(3, 0),  Fixed(0, 0));

DOUBLE_VALUE(DPressure0,           0,            1000,   0,      Fixed(4, 0),  Fixed(0, 0), GasPressure_T);
DOUBLE_VALUE(DPressure1,           0,            1000,   0,      Fixed(6, 1),  Fixed(0, 1), GasPressure_T);
DOUBLE_VALUE(DPressure2,           0,            1000,   0,      Fixed(7, 2),  Fixed(0, 2), GasPressure_T);
DOUBLE_VALUE(DPressure3,           0,            1000,   0,      Fixed(8, 3),  Fixed(0, 3), GasPressure_T);
DOUBLE_VALUE(DPressure4,           0,            1000,   0,      Fixed(9, 4),  Fixed(0, 4), GasPressure_T);
DOUBLE_VALUE(DPressure5,           0,            1000,   0,      Fixed(10, 5), Fixed(0, 5), GasPressure_T);
DOUBLE_VALUE(DVolAds1,             0,            1000,   0,      Fixed(6, 1),  Fixed(0, 1), GasAmountAdsorbedAbs_T);
DOUBLE_VALUE(DVolAdsSpec2,         0,            1000,   0,      Fixed(9, 2),  Fixed(0, 2), GasAmountAdsorbed_T);

// The statistics of the diagnostics.
DOUBLE_VALUE(DNitrogenP0Diag,         0,      1000,    0,      Fixed(7, 2), Fixed(0, 2), GasPressure_T);
DOUBLE_VALUE(DManifoldTempDiag,       273.15, 1273.15, 293.15, Fixed(7, 2), Fixed(0, 2), AbsTemp_T);
DOUBLE_VALUE(DManifoldTempSpreadDiag, 0,      1000,    0,      Fixed(7, 2), Fixed(0, 2), RelTemp_T);
// clang-format on

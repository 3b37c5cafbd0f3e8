#pragma once

#include "units/value_types/value_type.h"

// Isotherm points and the results that reports compute from them.
// Columns: name, lower limit, upper limit and default in the internal unit; display format, edit format, unit kinds.

// clang-format off
DOUBLE_VALUE(DPressureAbs,                   0,         1000,      760,    Fixed(11, 6), Fixed(0, 6),  GasPressure_T);
// A pressure as the analyzer reads and the operator gives it, to a thousandth of a mmHg; other units keep that step.
DOUBLE_VALUE(DPressureReading,               0,         1000,      760,    Fixed(9, 3),  Fixed(0, 3),  GasPressure_T);
DOUBLE_VALUE(DPressureRangeEnd,              0,         380000,    760,    Fixed(11, 3), Fixed(0, 3),  GasPressure_T);
DOUBLE_VALUE(DPressureRel,                   0,         1,         1,      Fixed(11, 9), Fixed(0, 9),  GasRelativePressure_T);
DOUBLE_VALUE(DPressureAlphaS,                1e-9,      1,         1,      Fixed(11, 9), Fixed(0, 9),  GasRelativePressure_T);
DOUBLE_VALUE(DSqrtPressureAbs,               0,         100,       1,      Fixed(11, 7), Fixed(0, 7),  GasSqrtPressure_T);
// The ends of a √P axis, as the operator gives them: √1000 mmHg is 31.6, so four decimals are more than a plot needs.
DOUBLE_VALUE(DSqrtPressureReading,           0,         100,       1,      Fixed(9, 4),  Fixed(0, 4),  GasSqrtPressure_T);
DOUBLE_VALUE(DLogPressureAbs,                -5,        3,         0,      Fixed(7, 5),  Fixed(7, 5),  GasLogPressure_T);
DOUBLE_VALUE(DLnPressureAbs,                 -12,       7,         0,      Fixed(8, 5),  Fixed(0, 5),  GasLnPressure_T);
DOUBLE_VALUE(DInversePressure,               0,         99.999999, 1,      Fixed(9, 6),  Fixed(0, 6),  GasPressureInv_T);
DOUBLE_VALUE(DVolumeAds,                     0,         10000,     0.0001, Fixed(10, 4), Fixed(0, 4),  GasAmountAdsorbed_T);
DOUBLE_VALUE(DVolumeAdsErr,                  -10000,    10000,     0,      Fixed(10, 5), Fixed(0, 5),  GasAmountAdsorbed_T);
DOUBLE_VALUE(DLogVolumeAds,                  -4,        4,         -4,     Fixed(6, 4),  Fixed(0, 4),  GasLogAmountAdsorbed_T);
DOUBLE_VALUE(DInverseVolume,                 0,         99.999999, 1,      Fixed(9, 6),  Fixed(0, 6),  GasAmountAdsorbedInv_T);
UINT16_VALUE(UINVolumePoints,                2,         1000,      10,     Fixed(4, 0),  Fixed(4, 0));

DOUBLE_VALUE(DMonolayerCapacity,             0.0001,    999.9999,  1,      Fixed(8, 4),  Fixed(0, 4),  GasAmountAdsorbed_T);
DOUBLE_VALUE(DSurfaceArea,                   0.0001,    9999.9999, 1,      Fixed(9, 4),  Fixed(0, 4),  SurfaceArea_T);
DOUBLE_VALUE(DSurfaceArea0,                  0,         9999.9999, 0,      Fixed(9, 4),  Fixed(0, 4),  SurfaceArea_T);
DOUBLE_VALUE(DBETTransform,                  0,         99.999999, 1,      Fixed(9, 6),  Fixed(0, 6),  GasAmountAdsorbedInv_T);
DOUBLE_VALUE(DLangmuirTransform,             0,         99999.999, 1,      Fixed(9, 3),  Fixed(0, 3),  GasPressure_T, GasAmountAdsorbedInv_T);
DOUBLE_VALUE(DDissociativeLangmuirTransform, 0,         9999.9999, 1,      Fixed(9, 4),  Fixed(0, 4),  GasSqrtPressure_T, GasAmountAdsorbedInv_T);
DOUBLE_VALUE(DHeatOfAdsorption,              0.001,     1000,      1,      Fixed(8, 3),  Fixed(0, 3),  MolarEnergy_T);
DOUBLE_VALUE(DMolarEnergy,                   0.001,     1000,      1,      Fixed(9, 4),  Fixed(0, 4),  MolarEnergy_T);
DOUBLE_VALUE(DCrystalliteGeometryFactor,     0.001,     99.999,    1,      Fixed(6, 3),  Fixed(0, 3));
DOUBLE_VALUE(DNanoparticleSize,              0,         9999.999,  10,     Fixed(8, 3),  Fixed(0, 3),  SmallLength_T);
DOUBLE_VALUE(DAlphaS,                        0,         1000,      1,      Fixed(9, 4),  Fixed(0, 4));
DOUBLE_VALUE(DThickness,                     0,         100,       1,      Fixed(8, 4),  Fixed(0, 4),  SmallLength_T);
DOUBLE_VALUE(DLength,                        0,         100,       1,      Fixed(8, 4),  Fixed(0, 4),  SmallLength_T);

DOUBLE_VALUE(DPoreSize,                      1,         99999.999, 1,      Fixed(9, 3),  Fixed(0, 3),  SmallLength_T, BJHPoreDim_T);
DOUBLE_VALUE(DPoreWidth3,                    1,         99999.999, 1,      Fixed(9, 3),  Fixed(0, 3),  SmallLength_T);
DOUBLE_VALUE(DMolecularDiameter,             1,         99999.999, 1,      Fixed(9, 3),  Fixed(0, 3),  SmallLength_T);
DOUBLE_VALUE(DPoreVolume,                    0,         99.999999, 1,      Fixed(9, 6),  Fixed(0, 6),  Volume_T);
DOUBLE_VALUE(DPoreWidth,                     0.01,      10000,     0.01,   Fixed(8, 2),  Fixed(8, 2),  SmallLength_T);
DOUBLE_VALUE(DDFTPoreVolume,                 0,         10,        0,      Fixed(8, 5),  Fixed(8, 5),  Volume_T);
DOUBLE_VALUE(DDFTSurfaceArea,                0,         2000,      0,      Fixed(8, 3),  Fixed(8, 3),  SurfaceArea_T);
DOUBLE_VALUE(DSurfaceEnergy,                 0,         1000,      0,      Fixed(7, 2),  Fixed(7, 2),  Energy_T);
DOUBLE_VALUE(DDFTVolRelError,                -9.999999, 9.999999,  0,      Fixed(10, 6), Fixed(10, 6));
DOUBLE_VALUE(DRegParam,                      0,         10,        0,      Fixed(8, 5),  Fixed(8, 5));

DOUBLE_VALUE(DBitmapWidth,                   0.1,       7.5,       2,      Fixed(5, 3),  Fixed(0, 3),  GraphicSize_T);
DOUBLE_VALUE(DBitmapHeight,                  0.1,       7.5,       0.25,   Fixed(5, 3),  Fixed(0, 3),  GraphicSize_T);
// clang-format on

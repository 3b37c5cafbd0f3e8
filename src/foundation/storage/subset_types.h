#pragma once

#include "foundation/storage/subset_key.h"

/// The entries that subset files hold. Files rely on the values: add new ones, never change one.
namespace subset_type {

// The file layer.
inline constexpr SubsetType File = 0;  ///< In a key: the file as a whole.
inline constexpr SubsetType FreeSpace = 1;
inline constexpr SubsetType Attributes = 100;
inline constexpr SubsetType Directory = 101;
inline constexpr SubsetType NoDefault = 102;  ///< Never taken from a default file.
inline constexpr SubsetType FirstDocumentPart = 200;
inline constexpr SubsetType FirstSegment = 2000;
inline constexpr SubsetType LastSegment = 3409;

// Parts of every kind of sample.
inline constexpr SubsetType SampleId = 250;
inline constexpr SubsetType SampleLog = 705;
inline constexpr SubsetType DegasConditions = 725;
inline constexpr SubsetType FirstSampleLogBlock = 1100;  ///< Older logs keep their lines in subsets from here on.

// Adsorptives.
inline constexpr SubsetType Adsorptive = 320;
inline constexpr SubsetType BackfillAdsorptive = 334;
inline constexpr SubsetType SecondBackfillAdsorptive = 335;
inline constexpr SubsetType PsatAdsorptive = 336;
inline constexpr SubsetType SecondPsatAdsorptive = 337;
inline constexpr SubsetType LegacyPropertyData = 1090;
inline constexpr SubsetType MassSpecGases = 1490;

// Chemisorption.
inline constexpr SubsetType ChemMethod = 341;
inline constexpr SubsetType ChemSample = 501;
inline constexpr SubsetType ChemConditions = 502;
inline constexpr SubsetType ChemReportOptions = 503;
inline constexpr SubsetType ChemCollectedData = 504;
inline constexpr SubsetType Material = 505;
inline constexpr SubsetType Metals = 507;
inline constexpr SubsetType ChemUserReport = 519;

// Gas adsorption.
inline constexpr SubsetType GasAdsSample = 300;
inline constexpr SubsetType GasAdsSampleInfo = 301;
inline constexpr SubsetType GasAdsConditions = 302;
inline constexpr SubsetType GasAdsCollectedData = 303;
inline constexpr SubsetType GasAdsReportOptions = 304;
inline constexpr SubsetType GasAdsMethod = 338;
inline constexpr SubsetType GasAdsUserReport = 339;
inline constexpr SubsetType SampleTube = 1021;

// A unit's configuration, status and calibration files.
inline constexpr SubsetType ViewSettings = 1020;
inline constexpr SubsetType ServiceTestWizard = 1055;
inline constexpr SubsetType ScriptLogMonitor = 1056;
inline constexpr SubsetType UserDiagnosticsWizard = 1058;
inline constexpr SubsetType ScheduledDiagnosticsWizard = 1059;
inline constexpr SubsetType GasConfiguration = 1073;
inline constexpr SubsetType DegasZeroWizard = 1352;
inline constexpr SubsetType DegasServoWizard = 1355;
inline constexpr SubsetType DegasCalibration = 1380;
inline constexpr SubsetType DegasSamples = 1385;
/// The degas conditions of port 0 of a degas unit; each further port has the next type.
inline constexpr SubsetType DegasPortConditions = 1386;
inline constexpr SubsetType AnalysisWizard = 1510;
inline constexpr SubsetType SequenceWizard = 1511;
inline constexpr SubsetType ZeroCalibrationWizard = 1512;
inline constexpr SubsetType MatchCalibrationWizard = 1513;
inline constexpr SubsetType ServoCalibrationWizard = 1514;
inline constexpr SubsetType Calibration = 1517;
inline constexpr SubsetType VolumeCalibrationWizard = 1518;
inline constexpr SubsetType DiagnosticsSchedule = 1615;
inline constexpr SubsetType ProblemDiagnostics = 1617;

// Script tests.
inline constexpr SubsetType ScriptTest = 1050;
inline constexpr SubsetType ScriptTestInfo = 1051;
inline constexpr SubsetType ScriptTestConditions = 1052;
inline constexpr SubsetType ScriptTestReportOptions = 1053;
inline constexpr SubsetType ScriptTestData = 1054;
inline constexpr SubsetType DegasScriptTest = 1620;
inline constexpr SubsetType DegasScriptTestConditions = 1621;
inline constexpr SubsetType DegasScriptTestReportOptions = 1622;

}  // namespace subset_type

#pragma once

#include <cstdint>

/// Names a report type in stored selections and pressure tables.
using ReportId = std::uint16_t;

/// The gas-adsorption catalogue, then the chemisorption one. Files rely on the values.
namespace report_id {
inline constexpr ReportId Summary = 100;
inline constexpr ReportId OptionsReport = 101;
inline constexpr ReportId Isotherm = 102;
inline constexpr ReportId Bet = 103;
inline constexpr ReportId Langmuir = 104;
inline constexpr ReportId TPlot = 105;
inline constexpr ReportId BjhAdsorption = 106;
inline constexpr ReportId BjhDesorption = 107;
inline constexpr ReportId HorvathKawazoe = 108;
inline constexpr ReportId Dubinin = 109;
inline constexpr ReportId MpMethod = 110;
inline constexpr ReportId ManufacturingIsotherm = 111;
inline constexpr ReportId SampleLog = 112;
inline constexpr ReportId Freundlich = 113;
inline constexpr ReportId Temkin = 114;
inline constexpr ReportId AlphaS = 116;
inline constexpr ReportId FRatio = 117;
inline constexpr ReportId DftPoreSize = 118;
inline constexpr ReportId DftSurfaceEnergy = 119;
inline constexpr ReportId DhAdsorption = 120;
inline constexpr ReportId DhDesorption = 121;
inline constexpr ReportId Validation = 122;
inline constexpr ReportId GasUserDefined = 124;
inline constexpr ReportId DftDualModel = 125;
inline constexpr ReportId ChemIsotherm = 1000;
inline constexpr ReportId ChemDifference = 1001;
inline constexpr ReportId ChemOptions = 1002;
inline constexpr ReportId ChemSampleLog = 1003;
inline constexpr ReportId ChemLangmuir = 1004;
inline constexpr ReportId ChemFreundlich = 1005;
inline constexpr ReportId ChemTemkin = 1006;
inline constexpr ReportId ChemSinfelt = 1007;
inline constexpr ReportId ChemUserDefined = 1008;
}  // namespace report_id

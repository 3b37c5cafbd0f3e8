#pragma once

#include <cstdint>

/// Names a report type in stored selections and pressure tables.
using ReportId = std::uint16_t;

/// The chemisorption catalogue. Files rely on the values.
namespace report_id {
inline constexpr ReportId ManufacturingIsotherm = 111;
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

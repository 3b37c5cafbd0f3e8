#pragma once

#include <vector>

#include "chemisorption_reports/report_catalogue.h"

/// A row of the gas-adsorption catalogue.
struct SGasCatalogueRow {
  SCatalogueRow row;
  /// Left out while `EOption::BasicGasReports` is set.
  bool optional = false;
};

/// The gas-adsorption report types in the order of their pages and of the bits that exclude points from them.
std::vector<SGasCatalogueRow> GasAdsCatalogueRows();

/// Replaces the list's contents by the report types of `rows`, with the options in `optionsFile`. A type that cannot
/// be made is reported to the user and ends the list, and the answer is false.
bool FillGasAdsReportCatalogue(CReportListBase& catalogue, CFileManager& manager, const CFileSpec& optionsFile,
                               const std::vector<SGasCatalogueRow>& rows);

/// Registers the gas-adsorption catalogue with the file subsystem, which fills it with the options of the default
/// sample when it is first asked for it. Gas-adsorption samples and report options find it there. False when the
/// subsystem has a catalogue of gas-adsorption samples already.
bool CreateGasAdsReportCatalogue(CFileSubsystem& files);

#pragma once

/// Lets gas-adsorption report options be opened by type, and gives gas-adsorption samples their report options, made
/// from the catalogue that the file subsystem keeps, their reports and their validation page.
void RegisterGasAdsReports();

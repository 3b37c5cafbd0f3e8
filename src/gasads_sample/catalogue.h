#pragma once

class CReportListBase;

/// The gas-adsorption report types that the file subsystem holds; empty when there is none.
const CReportListBase& GetGasAdsCatalogue();

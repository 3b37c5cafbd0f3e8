#pragma once

class CReportListBase;

/// The chemisorption report types that the file subsystem holds; empty when there is none.
const CReportListBase& GetChemisorptionCatalogue();

/// For programs without a file subsystem. `catalogue` is not owned, and must outlive every sample and pressure table
/// made from now on; null takes it back.
void SetChemisorptionCatalogue(const CReportListBase* catalogue);

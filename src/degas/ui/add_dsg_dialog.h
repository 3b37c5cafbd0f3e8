#pragma once

class CDrystageChain;

/// Opens the dialog in which the operator adds a degas unit by its serial number, unless the serial numbers that the
/// maker's programs use cannot be read; the operator is then told.
void OpenAddUnitDialog(CDrystageChain& chain);

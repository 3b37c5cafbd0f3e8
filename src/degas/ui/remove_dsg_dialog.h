#pragma once

class CDrystageChain;

/// Opens the dialog in which the operator picks a degas unit to remove. Units at work are not offered; when every unit
/// is at work, no dialog opens and the operator is told why none can be removed.
void OpenRemoveUnitDialog(CDrystageChain& chain);

#pragma once

class CDrystageChain;

/// Opens the dialog in which the operator picks a degas unit to remove. Units at work are not offered.
void OpenRemoveUnitDialog(CDrystageChain& chain);

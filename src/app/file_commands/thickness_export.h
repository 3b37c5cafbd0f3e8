#pragma once

class CGasAdsSample;
class CMainFrameBase;

/// The gas-adsorption sample of the active document window, or null.
CGasAdsSample* FindActiveGasAdsSample(CMainFrameBase& frame);
/// Asks where to, and exports the active gas-adsorption sample's adsorption branch as a thickness curve.
void ExportThicknessCurve(CMainFrameBase& frame);

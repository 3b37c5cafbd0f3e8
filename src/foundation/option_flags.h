#pragma once

/// Modes that any part of the program may test. All are clear at the start.
enum class EOption {
  GasAdsReports = 0,     ///< Most gas-adsorption report types.
  MicroporeReports = 1,  ///< The micropore report types of gas adsorption.
  SkipServicePrompt = 4,
  SkipServicePromptAlternative = 5,
  ServiceMode = 6,
  LogonAndAudit = 9,
  GasMixtures = 14,
  ChemisorptionReports = 15,
  /// Leaves the DFT dual-model and the user's own reports out of the gas-adsorption catalogue.
  BasicGasReports = 16,
};

bool IsOptionSet(EOption option);
/// Both tell every observer, the newest first, even when nothing changes.
void SetOption(EOption option);
void ClearOption(EOption option);
void NotifyOptionSinks(EOption option, bool state);

/// Observes the options from its construction to its destruction.
class COptionKeyNotify {
 public:
  COptionKeyNotify();
  COptionKeyNotify(const COptionKeyNotify&) = delete;
  COptionKeyNotify& operator=(const COptionKeyNotify&) = delete;
  virtual ~COptionKeyNotify();

  virtual void OnOptionChanged(EOption option, bool state) = 0;
};

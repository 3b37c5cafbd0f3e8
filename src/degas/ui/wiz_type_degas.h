#pragma once

#include "degas/ui/wiz_type_select.h"
#include "foundation/file_spec.h"

class CDegasSystem529;

/// Assigns samples or "*.DEG" files to the free ports of a degas unit, and starts their degas.
class CWizTypeDegas final : public CWizTypeSelect {
 public:
  enum Control { Page = 7031 };

  CWizTypeDegas(std::shared_ptr<CInstConfigBase> config, CDegasSystem529& system);

  bool IsAvailable() const override;
  int GetPreferredWidth() const override { return 100; }
  int GetPreferredHeight() const override { return 22; }

 private:
  void DoActivate() override;
  void DoDeactivate() override;
  void OnViewCreated() override;
  void OnRowButton(int row) override;
  void OnRowSecondButton(int row) override;
  bool DoStart() override;

  /// Whether the port can take a file now.
  bool IsPortFree(int port) const;
  void UpdateNext();
  /// Shows the lines, which end in line breaks, and logs them.
  void ShowErrors(const CStr& lines, bool modal) const;

  CDegasSystem529& system_;
  std::array<CFileSpec, kRows> files_;
};

#pragma once

#include "degas/ui/wiz_type_select.h"
#include "ui_framework/frames/container.h"

class CDegasCond;
class CDegasSystem529;

/// Edits, port by port, the conditions by which a degas unit degasses when its own panel starts a port. Apply keeps
/// the edits; closing asks whether to keep those made since.
class CWizTypeQuickStart final : public CWizTypeSelect, private CContainer::CObserver {
 public:
  CWizTypeQuickStart(std::shared_ptr<CInstConfigBase> config, CDegasSystem529& system);
  ~CWizTypeQuickStart() override;

  bool IsAvailable() const override { return true; }
  int GetPreferredWidth() const override { return 80; }
  int GetPreferredHeight() const override { return 22; }

 private:
  void OnViewCreated() override;
  void OnRowButton(int row) override;
  bool DoStart() override;
  bool DoCanClose() override;

  void OnContainerSaved(CContainer*) override { modified_ = true; }
  void OnContainerDestroyed(CContainer* window) override;
  /// Deletes the working copies and their files.
  void ReleaseCopies();

  CDegasSystem529& system_;
  std::array<std::unique_ptr<CDegasCond>, kRows> copies_;
  QPointer<CContainer> window_;
  bool modified_ = false;
};

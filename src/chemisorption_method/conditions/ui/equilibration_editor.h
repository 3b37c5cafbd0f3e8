#pragma once

#include "chemisorption_method/conditions/ui/conditions_page.h"

class CAnalysisConditions;
class CKQGridSubEditor;

/// Edits the table of equilibration intervals.
class CEquilibrationEditor final : public CConditionsPage {
 public:
  CEquilibrationEditor(CEditorHost* host, CAnalysisConditions& conditions);

  /// The form that these conditions get.
  static int GetFormId(const CAnalysisConditions& conditions);

 protected:
  int LockPage(unsigned status, bool disableOnly) override;

 private:
  CKQGridSubEditor* grid_;
  unsigned gridLockBits_;
};

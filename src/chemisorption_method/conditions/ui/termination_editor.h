#pragma once

#include "chemisorption_method/conditions/ui/conditions_page.h"

class CAnalysisConditions;
class CLocalAdsorptiveCombo;

/// Edits what happens when the analysis ends.
class CTerminationEditor final : public CConditionsPage {
 public:
  CTerminationEditor(CEditorHost* host, CAnalysisConditions& conditions);

  /// The form that these conditions get.
  static int GetFormId(const CAnalysisConditions& conditions);

  /// Also gives back the gas, which is no part of the record.
  void RevertData() override;

 private:
  CLocalAdsorptiveCombo* gas_;
};

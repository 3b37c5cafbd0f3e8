#pragma once

#include "chemisorption_method/conditions/ui/conditions_page.h"

class CAnalysisConditions;

/// Edits the temperature of the analysis.
class CTemperatureEditor final : public CConditionsPage {
 public:
  CTemperatureEditor(CEditorHost* host, CAnalysisConditions& conditions);

  /// The form that these conditions get.
  static int GetFormId(const CAnalysisConditions& conditions);
};

#pragma once

#include "chemisorption_method/conditions/ui/conditions_page.h"

class CAnalysisConditions;

/// Edits the pressure tolerances and the limits of the doses.
class CDosingEditor final : public CConditionsPage {
 public:
  CDosingEditor(CEditorHost* host, CAnalysisConditions& conditions);

  /// The form that these conditions get.
  static int GetFormId(const CAnalysisConditions& conditions);
};

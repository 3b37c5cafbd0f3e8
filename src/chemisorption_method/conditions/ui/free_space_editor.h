#pragma once

#include "chemisorption_method/conditions/ui/conditions_page.h"

class CAnalysisConditions;

/// Edits how the free space is found.
class CFreeSpaceEditor final : public CConditionsPage {
 public:
  CFreeSpaceEditor(CEditorHost* host, CAnalysisConditions& conditions);

  /// The form that these conditions get.
  static int GetFormId(const CAnalysisConditions& conditions);
};

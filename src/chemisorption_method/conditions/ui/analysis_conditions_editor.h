#pragma once

#include "chemisorption_method/conditions/ui/pressure_table_editor.h"

class CAnalysisConditions;
class CContainer;
class CLigarAdsorptiveCombo;

/// Edits analysis conditions: the gas, the target pressures and the evacuations here, and each option record on a page
/// that a button opens.
class CAnalysisConditionsEditor final : public CPressureTableEditor {
 public:
  CAnalysisConditionsEditor(CEditorHost* host, CAnalysisConditions& conditions);
  ~CAnalysisConditionsEditor() override;

 protected:
  int LockPage(unsigned status, bool disableOnly) override;

 private:
  template <class PageEditor>
  void AddPageButton(int id);
  void AddEvacuationFields();
  void OnConditionsLoaded();
  void OpenAdsorptivePage();
  void OnAdsorptivePageClosed();

  CAnalysisConditions& conditions_;
  CLigarAdsorptiveCombo* adsorptive_ = nullptr;
  /// Null while that page is closed.
  CContainer* adsorptiveWindow_ = nullptr;
};

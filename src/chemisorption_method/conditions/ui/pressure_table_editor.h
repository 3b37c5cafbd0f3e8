#pragma once

#include "chemisorption_method/conditions/ui/conditions_page.h"

class COrdanePressureTable;
class CPTable;

/// The part of a page that edits target pressures, in a form that holds `TableGroup`.
class CPressureTableEditor : public CConditionsPage {
 public:
  static form::Element TableGroup(bool roomForDosingColumns);

 protected:
  int LockPage(unsigned status, bool disableOnly) override;
  /// The features of `owner` decide whether the dosing columns show and whether pressures may fall.
  CPressureTableEditor(int templateId, CEditorHost* host, COrdanePressureTable& table, const CCoordSubset& owner);

 private:
  void OnInsertRange();

  COrdanePressureTable& table_;
  CPTable* grid_;
};

#pragma once

#include "ui_framework/fields/list_box_field.h"

class CReportOptionsBase;
class CReportTypeBase;

/// Lists the report types that are on offer; ticking one selects it in the options at once.
class CReportCheckListField final : public CKQCheckListBoxField {
 public:
  /// `nameOf` gives an entry's text.
  CReportCheckListField(int id, CReportOptionsBase& options, CStr (CReportTypeBase::*nameOf)() const);

  /// Null when no entry is highlighted.
  CReportTypeBase* GetHighlighted() const { return TypeAt(GetCurSel()); }
  /// Lists the report types anew; the highlight stays.
  void UpdateControl() override;

 private:
  CReportTypeBase* TypeAt(int index) const;
  void StoreSelection();

  CReportOptionsBase& options_;
  CStr (CReportTypeBase::*nameOf_)() const;
};

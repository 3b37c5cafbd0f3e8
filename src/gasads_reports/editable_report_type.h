#pragma once

#include "chemisorption_reports/q41d_edit_report_type.h"

/// A report type of the catalogue that is edited in a form of its own and may take its options from an older
/// program's record: the report type is the subject of its form and of its document window.
template <class Calc>
class TEditableReportType : public Calc, public CQ41DEditReportType {
 public:
  using Calc::Calc;

  CEditReportType* GetEditInterface() override { return this; }
  CContainer* OpenContainer() override { return this->OpenContainerWindow(); }
};

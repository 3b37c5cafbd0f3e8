#pragma once

#include <memory>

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

/// Such a report type that the catalogue offers as the class `Self` itself, edited in the option form `kForm`: its copy
/// for a sample's list is another `Self`.
template <class Self, class Calc, int kForm>
class TFormReportType : public TEditableReportType<Calc> {
 public:
  static constexpr int kEditorForm = kForm;

  using TEditableReportType<Calc>::TEditableReportType;

  std::unique_ptr<CReportTypeBase> CreateInstance(CCoordSubset* parent) const override {
    return std::make_unique<Self>(parent);
  }
  int GetEditorTemplateId() const override { return kEditorForm; }
};

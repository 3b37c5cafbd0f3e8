#include "report_model/table_builder_base.h"

#include "report_model/report_type_data.h"

CTableBuilderBase::CTableBuilderBase(CReportTypeData* page, CReportDataItemBase* previous, const CStr& title, int left,
                                     int right)
    : page_(page),
      freeTable_(page ? nullptr : std::make_unique<CReportTableData>()),
      table_(page ? page->AddTableItem() : freeTable_.get()) {
  constexpr int kInitialBottom = 50;
  table_->SetRect({left, 0, right, kInitialBottom});
  table_->LinkTo(previous, kReportTableGap);
  table_->SetPlainLayout(false);
  table_->SetTitle(title);
  table_->SetTableWidth(right - left);
}

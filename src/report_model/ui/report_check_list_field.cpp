#include "report_model/ui/report_check_list_field.h"

#include "report_model/report_options_base.h"

CReportCheckListField::CReportCheckListField(int id, CReportOptionsBase& options,
                                             CStr (CReportTypeBase::*nameOf)() const)
    : CKQCheckListBoxField(id), options_(options), nameOf_(nameOf) {
  On(EEventKind::ItemCheckChanged, [this] { StoreSelection(); });
}

CReportTypeBase* CReportCheckListField::TypeAt(int index) const {
  // Types that are not on offer leave gaps, so an entry carries its position in the report list.
  return options_.GetReportList().GetReportType(GetItemData(index));
}

void CReportCheckListField::UpdateControl() {
  const int highlighted = GetCurSel();
  ResetContent();
  const CReportListBase& reports = options_.GetReportList();
  for (int position = 0; position < reports.GetCount(); ++position) {
    const CReportTypeBase* type = reports.GetReportType(position);
    if (type->IsOffered()) AddItem((type->*nameOf_)(), position, options_.IsSelected(position));
  }
  CKQListBoxField::SelectItem(std::max(highlighted, 0));
  CKQCheckListBoxField::UpdateControl();
}

void CReportCheckListField::StoreSelection() {
  for (int index = 0; index < GetCount(); ++index) {
    const ReportId id = TypeAt(index)->GetOptionCode();
    if (IsItemChecked(index)) {
      options_.AddSelected(id);
    } else {
      options_.RemoveSelected(id);
    }
  }
}

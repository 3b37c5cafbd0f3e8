#include "report_views/windows/report_table_win.h"

#include <QVBoxLayout>

#include "report_model/items/report_table_data.h"
#include "report_views/windows/report_type_win.h"

class CReportTableWin::Column final : public CReportTypeWin {
 public:
  explicit Column(CReportTableWin& owner) : CReportTypeWin(ELayout::Column, &owner), owner_(owner) {}

 protected:
  std::vector<CReportDataItemBase*> GetItems() const override {
    if (!owner_.GetLinked()) return {};
    return {owner_.GetLinked()};
  }

 private:
  CReportTableWin& owner_;
};

CReportTableWin::CReportTableWin(CReportTableData& table, QWidget* parent)
    : CReportDataItemViewBase(parent), column_(new Column(*this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins({});
  layout->addWidget(column_);
  CreateView(table, parent);
}

void CReportTableWin::Update(EReportUpdate code) {
  const bool framed = GetLinked() && GetLinked()->GetFlag(EReportItemFlag::Frame);
  column_->setFrameShape(framed ? QFrame::StyledPanel : QFrame::NoFrame);
  column_->Update(code);
}

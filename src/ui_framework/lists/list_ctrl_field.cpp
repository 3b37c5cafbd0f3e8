#include "ui_framework/lists/list_ctrl_field.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <algorithm>

namespace {

constexpr int kFewestRowsSortedByClick = 3;

const void* DataOf(const QTreeWidgetItem* item) { return item ? item->data(0, Qt::UserRole).value<void*>() : nullptr; }

}  // namespace

QTreeWidget* CKQListCtrlField::List() const { return static_cast<QTreeWidget*>(GetWnd()); }

bool CKQListCtrlField::BindControl(QWidget& control) {
  auto* list = qobject_cast<QTreeWidget*>(&control);
  if (!list) return false;
  list->setSelectionMode(multiSelect_ ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
  list->setUniformRowHeights(true);
  list->setAllColumnsShowFocus(true);
  list->header()->setSectionsClickable(true);
  QObject::connect(list->header(), &QHeaderView::sectionClicked, Receiver(),
                   [this](int column) { OnColumnClick(column); });
  QObject::connect(list, &QTreeWidget::itemSelectionChanged, Receiver(),
                   [this] { FireEvent(EEventKind::SelectionChanged); });
  QObject::connect(list, &QTreeWidget::doubleClicked, Receiver(), [this] { FireEvent(EEventKind::ItemActivated); });
  return true;
}

void CKQListCtrlField::InsertColumnChars(int column, const CStr& heading, int widthChars, bool centred) {
  QTreeWidget* list = List();
  if (!list) return;
  // The control always has one column, which the first heading takes.
  column = std::clamp(column, 0, columnCount_);
  if (columnCount_++ > 0) list->model()->insertColumn(column);
  list->headerItem()->setText(column, heading.ToQString());
  list->setColumnWidth(column, widthChars * list->fontMetrics().horizontalAdvance('H'));
  for (int& shifted : centred_) shifted += shifted >= column ? 1 : 0;
  if (centred) {
    list->headerItem()->setTextAlignment(column, Qt::AlignCenter);
    centred_.push_back(column);
  }
}

int CKQListCtrlField::AddRow(const std::vector<CStr>& texts, const void* data) {
  if (!List()) return -1;
  auto* item = new QTreeWidgetItem;
  for (int column = 0; const CStr& text : texts) item->setText(column++, text.ToQString());
  for (const int column : centred_) item->setTextAlignment(column, Qt::AlignCenter);
  item->setData(0, Qt::UserRole, QVariant::fromValue(const_cast<void*>(data)));
  List()->addTopLevelItem(item);
  return GetItemCount() - 1;
}

void CKQListCtrlField::DeleteAllItems() {
  if (List()) List()->clear();
}

int CKQListCtrlField::GetItemCount() const { return List() ? List()->topLevelItemCount() : 0; }

CStr CKQListCtrlField::GetItemText(int row, int column) const {
  const QTreeWidgetItem* item = List() ? List()->topLevelItem(row) : nullptr;
  return item ? CStr(item->text(column)) : CStr();
}

const void* CKQListCtrlField::GetItemData(int row) const {
  return List() ? DataOf(List()->topLevelItem(row)) : nullptr;
}

std::vector<int> CKQListCtrlField::GetSelection() const {
  std::vector<int> rows;
  for (int row = 0; row < GetItemCount(); ++row) {
    if (List()->topLevelItem(row)->isSelected()) rows.push_back(row);
  }
  return rows;
}

void CKQListCtrlField::SelectRow(int row) {
  QTreeWidgetItem* item = List() ? List()->topLevelItem(row) : nullptr;
  if (!item) return;
  List()->setCurrentItem(
      item, 0,
      QItemSelectionModel::Rows | (multiSelect_ ? QItemSelectionModel::Select : QItemSelectionModel::ClearAndSelect));
}

void CKQListCtrlField::ClearSelection(int row) {
  if (!List()) return;
  if (row < 0) return List()->clearSelection();
  if (QTreeWidgetItem* item = List()->topLevelItem(row)) item->setSelected(false);
}

void CKQListCtrlField::OnColumnClick(int column) {
  if (!compare_ || GetItemCount() < kFewestRowsSortedByClick) return List()->header()->setSortIndicatorShown(false);
  if (sortColumn_ >= 0) {
    ascending_ = column != sortColumn_ || !ascending_;
    sortColumn_ = column;
  }
  Sort();
}

void CKQListCtrlField::MarkHeading() {
  List()->header()->setSortIndicatorShown(sortColumn_ >= 0);
  List()->header()->setSortIndicator(sortColumn_, ascending_ ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void CKQListCtrlField::Sort() {
  QTreeWidget* list = List();
  if (!list) return;
  MarkHeading();
  if (sortColumn_ < 0 || !compare_) return;

  const QSignalBlocker quiet(list);
  const QList<QTreeWidgetItem*> selected = list->selectedItems();
  QTreeWidgetItem* current = list->currentItem();
  QList<QTreeWidgetItem*> items = list->invisibleRootItem()->takeChildren();
  const int key = ascending_ ? sortColumn_ + 1 : -(sortColumn_ + 1);
  std::stable_sort(items.begin(), items.end(), [&](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
    return compare_(DataOf(a), DataOf(b), key) < 0;
  });
  list->addTopLevelItems(items);
  if (current) list->setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
  for (QTreeWidgetItem* item : selected) item->setSelected(true);
}

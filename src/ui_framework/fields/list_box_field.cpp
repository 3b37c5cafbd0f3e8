#include "ui_framework/fields/list_box_field.h"

#include <QApplication>
#include <QListView>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <utility>

namespace {

/// Draws the parts of an item between its tab characters as columns.
class TabStopDelegate final : public QStyledItemDelegate {
 public:
  TabStopDelegate(std::vector<int> stops, QObject* parent) : QStyledItemDelegate(parent), stops_(std::move(stops)) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QStringList columns = std::exchange(item.text, {}).split(u'\t');
    const QStyle& style = *(item.widget ? item.widget->style() : QApplication::style());
    style.drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);

    const int unit = item.fontMetrics.horizontalAdvance(u'0');
    QRect area = style.subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget).adjusted(3, 0, 0, 0);
    const int left = area.left();
    const auto role = item.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text;
    for (std::size_t column = 0; const QString& text : columns) {
      style.drawItemText(painter, area, Qt::AlignVCenter, item.palette, item.state & QStyle::State_Enabled, text, role);
      const int end = area.left() + item.fontMetrics.horizontalAdvance(text) + unit;
      area.setLeft(column < stops_.size() ? std::max(end, left + stops_[column] * unit) : end);
      ++column;
    }
  }

 private:
  std::vector<int> stops_;
};

QListView* ListOf(const CKQField& field) { return static_cast<QListView*>(field.GetWnd()); }

}  // namespace

CKQListBoxField::CKQListBoxField(int id)
    : CKQListBoxBase(id), selection_(new QItemSelectionModel(&Model(), &Model())) {}

bool CKQListBoxField::BindControl(QWidget& control) {
  auto* list = qobject_cast<QListView*>(&control);
  if (!list) return false;
  AdoptSorting(control);
  list->setModel(&Model());
  list->setSelectionModel(selection_);
  if (!tabStops_.empty()) SetTabStops(tabStops_);
  ShowSelection();
  // The view moves its current row only after it has selected by a click, so the row is read from the selection.
  QObject::connect(selection_, &QItemSelectionModel::selectionChanged, Receiver(), [this](const QItemSelection& added) {
    if (updating_) return;
    const bool single = !IsMultiSelect() || added.indexes().size() == 1;
    const int row = single && !added.isEmpty() ? added.first().top() : selection_->currentIndex().row();
    RememberSelection(selection_->hasSelection() || IsMultiSelect() ? row : kNoSelection);
    OnSelected();
  });
  QObject::connect(list, &QListView::doubleClicked, Receiver(),
                   [this](const QModelIndex& index) { FireEvent(EEventKind::ItemActivated, index.row()); });
  return true;
}

bool CKQListBoxField::IsMultiSelect() const {
  // Until the control is known, every wish is kept; ShowSelection sorts it out.
  return !GetWnd() || ListOf(*this)->selectionMode() != QAbstractItemView::SingleSelection;
}

void CKQListBoxField::OnSelected() {
  NotifyChanged();
  OnSelChange();
  FireEvent(EEventKind::SelectionChanged, GetCurSel());
}

void CKQListBoxField::ShowSelection() {
  if (IsMultiSelect()) return;
  const QScopedValueRollback quiet(updating_, true);
  selection_->setCurrentIndex(Model().index(GetCurSel(), 0), QItemSelectionModel::ClearAndSelect);
}

int CKQListBoxField::SelectItem(int index, bool select) {
  const QScopedValueRollback quiet(updating_, true);
  const auto change = select ? QItemSelectionModel::Select : QItemSelectionModel::Deselect;
  if (IsMultiSelect() && index < 0) {
    selection_->select(QItemSelection(Model().index(0, 0), Model().index(GetCount() - 1, 0)), change);
    RememberSelection(0);
  } else {
    RememberSelection(index);
    if (IsMultiSelect()) selection_->setCurrentIndex(Model().index(index, 0), change);
    ShowSelection();
  }
  return GetCurSel();
}

int CKQListBoxField::SetCurSel(int index, bool select) {
  const int selected = CKQListBoxField::SelectItem(index, select);
  NotifyChanged();
  FireEvent(EEventKind::SelectionChanged, selected);
  return selected;
}

bool CKQListBoxField::IsSelected(int index) const { return selection_->isSelected(Model().index(index, 0)); }

void CKQListBoxField::UpdateControl() {
  if (!GetWnd()) return;
  ShowSelection();
  FireEvent(EEventKind::SelectionChanged, GetCurSel());
}

int CKQListBoxField::GetTopIndex() const { return GetWnd() ? std::max(ListOf(*this)->indexAt({1, 1}).row(), 0) : 0; }

void CKQListBoxField::SetTopIndex(int index) {
  if (GetWnd()) ListOf(*this)->scrollTo(Model().index(index, 0), QAbstractItemView::PositionAtTop);
}

void CKQListBoxField::EnsureVisible(int index) {
  if (GetWnd()) ListOf(*this)->scrollTo(Model().index(index, 0));
}

void CKQListBoxField::SetTabStops(std::vector<int> stops) {
  tabStops_ = std::move(stops);
  if (QListView* list = ListOf(*this)) list->setItemDelegate(new TabStopDelegate(tabStops_, list));
}

bool CKQCheckListBoxField::BindControl(QWidget& control) {
  if (!CKQListBoxField::BindControl(control)) return false;
  CKQListBoxField::SelectItem(0);
  QObject::connect(&Model(), &QStandardItemModel::itemChanged, Receiver(), [this](const QStandardItem* item) {
    if (updating_) return;
    const int index = CKQListBoxField::SelectItem(item->row());
    NotifyChanged();
    OnSelChange();
    FireEvent(EEventKind::ItemCheckChanged, index);
  });
  return true;
}

void CKQCheckListBoxField::PrepareItem(QStandardItem& item) { item.setCheckable(true); }

void CKQCheckListBoxField::OnSelected() { FireEvent(EEventKind::SelectionChanged, GetCurSel()); }

int CKQCheckListBoxField::SelectItem(int index, bool select) {
  const QScopedValueRollback quiet(updating_, true);
  if (Item(index)) Item(index)->setCheckState(select ? Qt::Checked : Qt::Unchecked);
  return index;
}

int CKQCheckListBoxField::SelectString(const CStr& text, bool select) { return SelectItem(FindString(text), select); }

void CKQCheckListBoxField::SetItemCheck(int index, bool checked) {
  SelectItem(index, checked);
  FireEvent(EEventKind::ItemCheckChanged, index);
}

bool CKQCheckListBoxField::IsItemChecked(int index) const {
  return Item(index) && Item(index)->checkState() == Qt::Checked;
}

std::vector<int> CKQCheckListBoxField::GetCheckedItems() const {
  std::vector<int> checked;
  for (int index = 0; index < GetCount(); ++index) {
    if (IsItemChecked(index)) checked.push_back(index);
  }
  return checked;
}

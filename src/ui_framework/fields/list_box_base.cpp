#include "ui_framework/fields/list_box_base.h"

#include <QScopedValueRollback>
#include <QStandardItemModel>

#include "ui_framework/form/form_builder.h"

namespace {

enum Role { IntegerRole = Qt::UserRole, PointerRole };

bool SortsBefore(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; }

class ListItem final : public QStandardItem {
 public:
  using QStandardItem::QStandardItem;
  bool operator<(const QStandardItem& other) const override { return SortsBefore(text(), other.text()); }
};

template <class Predicate>
int FindRow(const QStandardItemModel& model, Predicate matches) {
  for (int row = 0; row < model.rowCount(); ++row) {
    if (matches(*model.item(row))) return row;
  }
  return CKQListBoxBase::kNoSelection;
}

}  // namespace

CKQListBoxBase::CKQListBoxBase(int id) : CKQField(id), model_(std::make_unique<QStandardItemModel>(0, 1)) {}

// The control notices that its model goes; the field must not hear of that.
CKQListBoxBase::~CKQListBoxBase() { CKQField::Detach(); }

int CKQListBoxBase::AddItem(const CStr& text, int data, bool select) {
  return Insert(SortedPosition(text), text, data, nullptr, select);
}

int CKQListBoxBase::AddItem(const CStr& text, const void* data, bool select) {
  return Insert(SortedPosition(text), text, kNoItemData, data, select);
}

int CKQListBoxBase::InsertItem(int index, const CStr& text, int data, bool select) {
  return Insert(index, text, data, nullptr, select);
}

int CKQListBoxBase::InsertItem(int index, const CStr& text, const void* data, bool select) {
  return Insert(index, text, kNoItemData, data, select);
}

int CKQListBoxBase::SortedPosition(const CStr& text) const {
  if (!sorted_) return GetCount();
  const QString wanted = text.ToQString();
  return FindRow(*model_, [&](const QStandardItem& item) { return SortsBefore(wanted, item.text()); });
}

int CKQListBoxBase::Insert(int index, const CStr& text, int data, const void* pointer, bool select) {
  if (index < 0 || index > GetCount()) index = GetCount();
  auto item = std::make_unique<ListItem>(text.ToQString());
  item->setEditable(false);
  item->setData(data, IntegerRole);
  item->setData(QVariant::fromValue(const_cast<void*>(pointer)), PointerRole);
  PrepareItem(*item);
  const QScopedValueRollback quiet(updating_, true);
  model_->insertRow(index, item.release());
  if (select) SelectItem(index, true);
  ShowSelection();
  return index;
}

void CKQListBoxBase::DeleteItem(int index) {
  const QScopedValueRollback quiet(updating_, true);
  model_->removeRow(index);
  ShowSelection();
}

void CKQListBoxBase::ResetContent() {
  SetModified(false);
  const QScopedValueRollback quiet(updating_, true);
  model_->removeRows(0, GetCount());
  ShowSelection();
}

void CKQListBoxBase::AdoptSorting(const QWidget& control) {
  sorted_ = form::IsSorted(control);
  if (sorted_) model_->sort(0);
}

int CKQListBoxBase::GetCount() const { return model_->rowCount(); }

QStandardItem* CKQListBoxBase::Item(int index) const { return model_->item(index); }

CStr CKQListBoxBase::GetItemText(int index) const { return Item(index) ? CStr(Item(index)->text()) : CStr(); }

void CKQListBoxBase::SetItemText(int index, const CStr& text) {
  const QScopedValueRollback quiet(updating_, true);
  if (Item(index)) Item(index)->setText(text.ToQString());
}

int CKQListBoxBase::GetItemData(int index) const {
  return Item(index) ? Item(index)->data(IntegerRole).toInt() : kNoItemData;
}

void CKQListBoxBase::SetItemData(int index, int data) {
  const QScopedValueRollback quiet(updating_, true);
  if (Item(index)) Item(index)->setData(data, IntegerRole);
}

void* CKQListBoxBase::GetItemDataPtr(int index) const {
  return Item(index) ? Item(index)->data(PointerRole).value<void*>() : nullptr;
}

void CKQListBoxBase::SetItemDataPtr(int index, const void* data) {
  const QScopedValueRollback quiet(updating_, true);
  if (Item(index)) Item(index)->setData(QVariant::fromValue(const_cast<void*>(data)), PointerRole);
}

void CKQListBoxBase::SetItemColor(int index, const QColor& color) {
  const QScopedValueRollback quiet(updating_, true);
  if (Item(index)) Item(index)->setForeground(color);
}

int CKQListBoxBase::FindString(const CStr& text) const {
  const QString start = text.ToQString();
  return FindRow(*model_,
                 [&](const QStandardItem& item) { return item.text().startsWith(start, Qt::CaseInsensitive); });
}

int CKQListBoxBase::FindStringExact(const CStr& text) const {
  const QString wanted = text.ToQString();
  return FindRow(*model_,
                 [&](const QStandardItem& item) { return item.text().compare(wanted, Qt::CaseInsensitive) == 0; });
}

int CKQListBoxBase::FindItemData(int data) const {
  return FindRow(*model_, [&](const QStandardItem& item) { return item.data(IntegerRole).toInt() == data; });
}

std::vector<int> CKQListBoxBase::GetSelection() const {
  std::vector<int> selection;
  for (int index = 0; index < GetCount(); ++index) {
    if (IsSelected(index)) selection.push_back(index);
  }
  return selection;
}

int CKQListBoxBase::SelectString(const CStr& text, bool select) {
  const int index = FindString(text);
  SetCurSel(index, select);
  return index;
}

void CKQListBoxBase::RememberSelection(int index) { current_ = model_->index(index, 0); }

#include "ui_framework/lists/fancy_list_ctrl.h"

#include <QKeyEvent>

bool CKQFancyListField::FilterEvent(QEvent& event) {
  if (event.type() == QEvent::KeyPress) {
    const auto& key = static_cast<const QKeyEvent&>(event);
    const bool up = key.key() == Qt::Key_Up;
    if (key.modifiers().testFlag(Qt::ControlModifier) && (up || key.key() == Qt::Key_Down)) {
      const int index = GetCurSel();
      const int target = up ? index - 1 : index + 1;
      if (index >= 0 && target >= 0 && target < GetCount()) onMove_(up ? EMoveKey::Up : EMoveKey::Down, index);
      return true;
    }
  }
  return CKQListBoxField::FilterEvent(event);
}

CKQFancyListCtrl::CKQFancyListCtrl(CKQBaseView* view, int listId) : CSubEditor(view) {
  list_ = AddField<CKQFancyListField>(
      listId, [this](EMoveKey key, int index) { posted_.Post([this, key, index] { OnMoveEntry(key, index); }); });
}

// The field stays with the view, and must not call back.
CKQFancyListCtrl::~CKQFancyListCtrl() { list_->Detach(); }

int CKQFancyListCtrl::InsertItem(int index, const CStr& text, int data, bool select, const QColor& color) {
  return Colored(list_->InsertItem(index, text, data, select), color);
}

int CKQFancyListCtrl::InsertItem(int index, const CStr& text, const void* data, bool select, const QColor& color) {
  return Colored(list_->InsertItem(index, text, data, select), color);
}

int CKQFancyListCtrl::Colored(int index, const QColor& color) {
  if (color.isValid()) list_->SetItemColor(index, color);
  return index;
}

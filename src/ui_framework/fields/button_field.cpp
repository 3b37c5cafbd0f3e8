#include "ui_framework/fields/button_field.h"

#include <QKeyEvent>
#include <QPushButton>
#include <utility>

#include "ui_framework/views/base_view.h"

CKQButtonField::CKQButtonField(int id, std::function<void()> onClick) : CKQField(id) {
  if (onClick) On(EEventKind::ButtonClicked, std::move(onClick));
}

CKQButtonField* CKQButtonField::SetIcon(const QIcon& icon) {
  icon_ = icon;
  ShowIcon();
  return this;
}

void CKQButtonField::ShowIcon() {
  auto* button = static_cast<QAbstractButton*>(GetWnd());
  if (!button || icon_.isNull()) return;
  button->setIcon(icon_);
  if (button->text().isEmpty()) return;
  const QKeySequence mnemonic = button->shortcut();
  button->setToolTip(button->text().remove(u'&'));
  button->setAccessibleName(button->toolTip());
  button->setText({});
  button->setShortcut(mnemonic);
}

void CKQButtonField::OnClicked() { FireEvent(EEventKind::ButtonClicked); }

bool CKQButtonField::BindControl(QWidget& control) {
  auto* button = qobject_cast<QAbstractButton*>(&control);
  if (!button) return false;
  QObject::connect(button, &QAbstractButton::clicked, Receiver(), [this] {
    // Enter and mnemonics press a button without taking the focus from the field that is being typed in.
    if (GetWnd()->focusPolicy() != Qt::TabFocus) GetView()->CommitCurrentField();
    OnClicked();
  });
  ShowIcon();
  return true;
}

bool CKQButtonField::FilterEvent(QEvent& event) {
  auto* button = qobject_cast<QPushButton*>(GetWnd());
  if (button && event.type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent&>(event).key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      button->click();  // Qt does this only inside dialogs.
      return true;
    }
  }
  return CKQField::FilterEvent(event);
}

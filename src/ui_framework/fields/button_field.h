#pragma once

#include <QIcon>

#include "ui_framework/fields/field.h"

/// A push button; its text is its caption. Fires `ButtonClicked`.
class CKQButtonField : public CKQField {
 public:
  explicit CKQButtonField(int id, std::function<void()> onClick = {});

  /// Shows the icon in place of the caption, which becomes the tool tip.
  CKQButtonField* SetIcon(const QIcon& icon);
  /// The user pressed the button.
  virtual void OnClicked();

 protected:
  bool BindControl(QWidget& control) override;
  bool FilterEvent(QEvent& event) override;

 private:
  void ShowIcon();

  QIcon icon_;
};

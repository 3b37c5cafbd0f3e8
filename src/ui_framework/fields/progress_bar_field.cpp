#include "ui_framework/fields/progress_bar_field.h"

#include <QProgressBar>

CKQProgressBarField::CKQProgressBarField(int id, int lower, int upper)
    : CKQField(id), lower_(lower), upper_(upper), position_(lower) {}

void CKQProgressBarField::SetRange(int lower, int upper) {
  lower_ = lower;
  upper_ = upper;
  UpdateControl();
}

void CKQProgressBarField::SetPos(int position) {
  position_ = position;
  UpdateControl();
}

void CKQProgressBarField::UpdateControl() {
  auto* bar = static_cast<QProgressBar*>(GetWnd());
  if (!bar) return;
  bar->setRange(lower_, upper_);
  bar->setValue(std::min(position_, upper_));
}

bool CKQProgressBarField::BindControl(QWidget& control) { return qobject_cast<QProgressBar*>(&control) != nullptr; }

#pragma once

#include "ui_framework/fields/field.h"

class CKQProgressBarField : public CKQField {
 public:
  explicit CKQProgressBarField(int id, int lower = 0, int upper = 100);

  /// Equal limits show activity without a measure.
  void SetRange(int lower, int upper);
  void SetPos(int position);
  int GetPos() const { return position_; }

  void UpdateControl() override;
  bool IsActive() const override { return false; }

 protected:
  bool BindControl(QWidget& control) override;

 private:
  int lower_;
  int upper_;
  int position_;
};

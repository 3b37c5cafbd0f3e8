#pragma once

#include "ui_framework/views/form_dialog.h"

class CKQListBoxField;
class CTaskBase;
class TaskList;

/// Asks which kind of task to add.
class CTaskSelector final : public CKQFormDialog {
 public:
  CTaskSelector(QWidget* parent, const TaskList& prototypes);

  /// Runs the dialog and returns the chosen prototype; null after Cancel.
  const CTaskBase* Choose();

 private:
  const TaskList& prototypes_;
  CKQListBoxField* list_;
};

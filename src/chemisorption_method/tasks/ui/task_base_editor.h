#pragma once

#include "chemisorption_method/tasks/task_base.h"
#include "ui_framework/views/form_dialog.h"

/// What the dialogs of all tasks share: gas, temperature and heating rate. A derived dialog adds its own fields.
class CTaskBaseEditor : public CMessageFormDlg {
 public:
  /// The form of a task: the gas, if `gasCaption` is not null, and `rows`; then the heating, and the buttons.
  static form::Element Form(const wchar_t* gasCaption, std::vector<form::Cells> rows);

  /// Runs the dialog; true after OK. After Cancel the task is as it was.
  bool Run();

 protected:
  CTaskBaseEditor(int templateId, CTaskBase& task, const STaskEditContext& context, bool hideGas = false);

  void OnInitDialog() override;
  bool CanAccept() override;
  /// Offers to keep what has been changed.
  bool CanCancel() override;

  /// What the operator must confirm about the task's place in its list; `TextId::None` for nothing.
  virtual TextId GetPlacementQuestion(const STaskEditContext& context) const;

 private:
  void AddGasFields(bool hidden);
  void OnGasSelected(CKQField& combo);

  CTaskBase& task_;
  STaskEditContext context_;
  GasDescription acceptedGas_;
};

#pragma once

#include <optional>

#include "samples/sample_information_base.h"
#include "ui_framework/views/kqi_editor.h"

/// The base of the editors of a sample's information. It binds whatever its form has of `SampleFieldRows`,
/// `SampleMassGroup` and `SampleCommentBox` (sample_forms.h).
class SmpInfoEditorBase : public CKQIEditor {
 public:
  SmpInfoEditorBase(int templateId, CSampleInformationBase* information, CEditorHost* host);

  void UpdateControls() override;
  /// Entered data without points locks neither the method nor what it chose: the points will be made with them.
  int ApplyLockState(unsigned status, bool disableOnly = false) override;
  /// Shows the prompts, and hides the omitted fields.
  void UpdatePrompts();
  /// Titles the editor with the sample's identification and this text.
  void SetSubtitle(const CStr& subtitle);

 protected:
  CSampleInformationBase* GetInformation() const { return information_; }

  /// Binds the radio buttons "collected" and "entered" of the type of data, which lock once the sample has data.
  void AddDataTypeField(int collectedId, int enteredId);
  /// Call it when the user has changed the type of data. A change that is not confirmed is taken back.
  virtual void OnStatusChanged();
  /// Asks the user what `StatusChangeQuestion` asks, and has the sample take the matching status.
  virtual bool ConfirmStatusChange(CollectedDataType type);
  /// The question that a change to `type` asks first, which says what Yes does: the points that it removes, or the
  /// status that it changes. None for a sample of no analysis, nor for entered data that has no points yet: neither
  /// has a status or data to lose.
  std::optional<CStr> StatusChangeQuestion(CollectedDataType type);
  /// The end of a question that removes data: what closing the sample without saving it would bring back, which is
  /// what its file holds, if the window has one and has not changed it since.
  CStr WhatClosingBringsBack() const;
  virtual void OnMethodChosen();

 private:
  void AddTextField(int id, CStr& text, int maxLength, unsigned filter, int labelId = 0);

  CSampleInformationBase* information_;
  CollectedDataType confirmedType_;
  CStr appliedMethod_;
  CMethodCombo* methodCombo_ = nullptr;
};

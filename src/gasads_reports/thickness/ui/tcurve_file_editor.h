#pragma once

#include "ui_framework/views/kqi_editor.h"

class CTCurveTable;
class UserDefinedEquation;

/// Edits a user-defined thickness curve: its points in a table, its title, and thickness files ("*.THK") that hold
/// the points. Every change goes straight into the curve and is told to the owner editor.
class CTCurveFileEditor final : public CKQIEditor {
 public:
  static constexpr int kTemplateId = 11150;
  enum Control { Points = 100, ReadFile = 101, SaveFile = 102, Title = 103, TitleLabel = 104 };

  /// `owner`, which must outlive the editor, is told of every change.
  CTCurveFileEditor(CEditorHost* host, UserDefinedEquation* curve, CFileManager* manager, const CFileSpec& file,
                    CKQBaseView* owner);

  UserDefinedEquation* GetEquation() const { return curve_; }
  CKQBaseView* GetOwner() const { return owner_; }
  CTCurveTable* GetTable() const { return table_; }
  void SetCurveTitle(const CStr& title);

  /// Stores pending typing, and tells the owner.
  bool CommitView() override;
  void RevertData() override;

  /// Tells the owner, unless that is this editor.
  void NotifyOwner();

 private:
  UserDefinedEquation* curve_;
  CKQBaseView* owner_;
  CTCurveTable* table_;
};

#pragma once

#include "ui_framework/files/file_select_combo_field.h"
#include "ui_framework/views/sub_editor.h"

class CAnalysisConditions;

/// Shows the description of analysis conditions, and replaces them by those of the file that the user chooses. It
/// lists the files of the product that created the conditions' own.
class CConditionsFileCombo final : public CFileSelectComboField {
 public:
  CConditionsFileCombo(int id, CAnalysisConditions* conditions, std::function<void()> onLoaded);

 protected:
  bool OnSelChange() override;

 private:
  CAnalysisConditions* conditions_;
  std::function<void()> onLoaded_;
};

/// The analysis conditions in a basic editor: nothing but the choice of a file.
class CNoviceAnalysisCondSubEditor final : public CSubEditor {
 public:
  /// `labelId` may be 0.
  CNoviceAnalysisCondSubEditor(CKQBaseView* view, CAnalysisConditions* conditions, int comboId, int labelId);
};

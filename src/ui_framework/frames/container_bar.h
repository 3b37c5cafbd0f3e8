#pragma once

#include "ui_framework/views/view.h"

class CContainer;
class CKQButtonField;
class QComboBox;

/// The row at the bottom of a document window: Save and Close (in a child, OK and Cancel), and for a sample the choice
/// of editing mode and the Report button.
class ContainerBar final : public CKQView {
 public:
  enum Control { CloseButton = 2, SaveButton = 1422, ReportButton = 1428, ModeSelector = 1474 };

  ContainerBar(CContainer& container, bool withModes, bool withReport);

  void EnableSave(bool enable);
  void EnableClose(bool enable);
  void SetUntitled(bool untitled);
  /// These do nothing in a bar without the control.
  void EnableReport(bool enable);
  void EnableModes(bool enable);
  void SetModes(const std::vector<CStr>& names, int current);

 private:
  CKQButtonField* AddButton(Control id, TextId caption, EPlace place, std::function<void()> onClick);

  QComboBox* modes_ = nullptr;
};

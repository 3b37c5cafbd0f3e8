#pragma once

#include "report_model/report_dest.h"
#include "ui_framework/form/form.h"
#include "ui_framework/views/sub_editor.h"

class CKQCheckField;
class CKQComboBoxField;
class CKQTextEditField;

/// The ids of one block of destination controls. A form can hold one block of each kind.
struct SDestinationControls {
  int onSwitch;
  int firstDestination;  ///< Screen, printer and file.
  int copies;
  int copiesEdit;
  int copiesLabel;
  int directory;
  int fileType;
};

namespace destination_control {
inline constexpr SDestinationControls kReport{1460, 1360, 1452, 2154, 1429, 1443, 1446};
inline constexpr SDestinationControls kExport{1461, 1470, 1465, 1466, 1468, 1463, 1448};
inline constexpr int FileName = 1430;
inline constexpr int ExportChoice = 1449;
}  // namespace destination_control

/// Qt writes the PDF files, so they are always on offer.
constexpr bool IsPdfLibraryPresent() { return true; }

/// The controls of a destination, for the template of a form that hosts its sub-editor.
form::Element DestinationBlock(const SDestinationControls& ids, bool withFileName = false);

/// Edits a destination in place. The destination must outlive the view.
class CReportDestSubEditor : public CSubEditor {
 public:
  /// In report-file mode it binds `destination_control::kReport` and offers every file type; otherwise it binds
  /// `kExport`, and the report file is no choice. Controls that the form lacks are left out. Without `buildControls` a
  /// subclass calls `BuildControls` when it is ready.
  CReportDestSubEditor(CKQBaseView* view, CReportDest* destination, bool reportFileMode = true,
                       bool buildControls = true);

  /// Binds the check box that switches the output on and off.
  virtual void AddOutputSwitch();
  /// Binds the file name. An empty name stands for that of the document; `disabled` allows no other.
  void AddNameField(bool disabled);

  /// Shows the destination after the program has changed it.
  void Refresh() override;

 protected:
  void BuildControls();
  /// Enables the controls that matter for the chosen destination.
  virtual void ApplyEnabling();
  /// Adds the check box for a flag that, while clear, disables the whole block.
  CKQCheckField* AddSwitch(int id, bool* flag);
  bool IsSwitchedOn() const { return !switch_ || *switch_; }
  CReportDest& GetDestination() const { return *destination_; }
  const SDestinationControls& GetControlIds() const { return ids_; }

 private:
  void CompleteDestination();
  void TakeTexts();
  void StoreFileSpec();

  CReportDest* destination_;
  bool reportFileMode_;
  const SDestinationControls& ids_;
  CStr directory_;
  CStr name_;
  const bool* switch_ = nullptr;
  CKQTextEditField* nameField_ = nullptr;
  bool nameDisabled_ = false;
};

/// Edits the destination of an export, with its switch and its choice of contents where the form has them.
class CExportDestSubEditor : public CReportDestSubEditor {
 public:
  CExportDestSubEditor(CKQBaseView* view, CReportDest* destination);

  /// For the host to fill; null when the form has no such control.
  CKQComboBoxField* GetChoiceField() const { return choice_; }

 private:
  CKQComboBoxField* choice_ = nullptr;
};

#pragma once

#include "python_reports/chemisorption/udr_ligar_state.h"
#include "python_reports/ui/udr_scripts_sub_editor.h"
#include "ui_framework/views/kqi_editor.h"

class CLigarUserDefReportType;
class CUDRScriptsCombo;

/// The options of the user-defined report: a row for each slot, and the list of scripts.
class CUDRLigarEditor final : public CKQIEditor, public CUDRScriptsChangeNotify {
 public:
  /// The controls of the first row; each further row has the next number.
  enum Control { Title = 2550, Script = 2560, Pressures = 2570, Overlays = 2580 };

  CUDRLigarEditor(CEditorHost* host, CLigarUserDefReportType& type);

  void OnScriptsChanged(int32_t /*scriptId*/) override { RefreshRows(); }

 private:
  void RefreshRows();
  void UpdateRow(int row);
  void OnScriptSelected(int row);
  void OnPressures(int row);

  CLigarUserDefReportType& type_;
  const std::shared_ptr<SUDRLigarState> state_;
  std::array<CUDRScriptsCombo*, kUDRSlotCount> combos_{};
};

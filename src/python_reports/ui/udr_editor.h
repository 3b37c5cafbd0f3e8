#pragma once

#include <functional>
#include <memory>

#include "python_reports/udr_state.h"
#include "python_reports/ui/udr_scripts_sub_editor.h"
#include "ui_framework/form/form.h"
#include "ui_framework/views/kqi_editor.h"

class CCoordSubset;
class CUDRScriptsCombo;

/// The options of a user-defined report of either kind of sample: a row for each slot, and the list of scripts.
class CUDREditor final : public CKQIEditor, public CUDRScriptsChangeNotify {
 public:
  /// The controls of the first row; each further row has the next number.
  enum Control { Title = 2550, Script = 2560, Pressures = 2570, Overlays = 2580 };

  /// How the report type edits a slot's pressure range with the points of its sample.
  struct SRanges {
    /// Whether there is a sample to pick points of.
    std::function<bool()> available;
    /// Opens the range dialog of the slot; true when the user changed the range.
    std::function<bool(CKQBaseView& view, int slot)> edit;
  };

  /// The rows and the script list, for the report type's form.
  static form::Element Layout();

  /// `type` holds the `state`, and both outlive the editor.
  CUDREditor(int templateId, CEditorHost* host, CCoordSubset& type, std::shared_ptr<SUDRState> state, SRanges ranges);

  void OnScriptsChanged(int32_t /*scriptId*/) override { RefreshRows(); }

 private:
  void RefreshRows();
  void UpdateRow(int row);
  void OnScriptSelected(int row);
  void OnPressures(int row);

  const std::shared_ptr<SUDRState> state_;
  const SRanges ranges_;
  std::array<CUDRScriptsCombo*, kUDRSlotCount> combos_{};
};

#pragma once

#include "ui_framework/views/editor.h"

class MetalGrid;
class MetalSubset;
class MetalTable;

/// Edits the metal library, or the metals of a sample with their amounts.
class MetalTableEditor final : public Editor {
 public:
  static constexpr int kLibraryForm = 14002;
  static constexpr int kSampleForm = 14003;
  enum Control { Stoichiometry = 101, Metals = 11154 };

  MetalTableEditor(CEditorHost* host, MetalSubset& library);
  MetalTableEditor(CEditorHost* host, MetalTable& sampleMetals);

 private:
  MetalTableEditor(int templateId, CEditorHost* host, CDataContainer& data, MetalTable& metals);

  void EditStoichiometry();

  MetalTable& metals_;
  MetalGrid* grid_;
};

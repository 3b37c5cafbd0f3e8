#pragma once

#include "ui_framework/views/kqi_editor.h"

class CPSatTable;

/// Edits the saturation pressures of an adsorptive, in a child of its document window.
class PSatTableEditor final : public CKQIEditor {
 public:
  static constexpr int kTemplateId = 11070;
  enum Control { Points = 11154 };

  /// `name` is the adsorptive's, for the title.
  PSatTableEditor(CEditorHost* host, CPSatTable* table, const CStr& name, CFileManager* manager, const CFileSpec& file);
};

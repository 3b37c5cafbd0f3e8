#pragma once

#include "ui_framework/form/form.h"
#include "ui_framework/views/sub_editor.h"

class COrdaneSample;
class Editor;

/// The buttons that every editor of a sample's information has.
class COrdaneSampleSubEditor final : public CSubEditor {
 public:
  enum Control { ActiveMetals = 101, ReplaceAll = 11149, AddLogEntry = 11774 };

  /// Methods keep no log, so their forms go without its button.
  static form::Element ButtonRow(bool withLog);

  COrdaneSampleSubEditor(Editor* editor, COrdaneSample& sample);

 private:
  void TakeSettingsFromFile();

  Editor* editor_;
  COrdaneSample& sample_;
};

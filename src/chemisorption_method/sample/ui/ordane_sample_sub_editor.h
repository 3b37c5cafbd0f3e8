#pragma once

#include "chemisorption_method/collected/ui/collected_data_follower.h"
#include "ui_framework/form/form.h"
#include "ui_framework/views/sub_editor.h"

class CKQIEditor;
class COrdaneSample;

/// The buttons that every editor of a sample's information has. The editor locks again as points come in: entered
/// data without points locks neither the method nor Replace All.
class COrdaneSampleSubEditor final : public CSubEditor {
 public:
  enum Control { ActiveMetals = 101, ReplaceAll = 11149, AddLogEntry = 11774 };

  /// Methods keep no log, so their forms go without its button.
  static form::Element ButtonRow(bool withLog);

  COrdaneSampleSubEditor(CKQIEditor* editor, COrdaneSample& sample);

 private:
  void TakeSettingsFromFile();

  CKQIEditor* editor_;
  COrdaneSample& sample_;
  CollectedDataFollower points_;
};

#pragma once

#include <array>

#include "samples/repository/repository_map.h"
#include "ui_framework/views/form_dialog.h"

/// Edits the site's vocabulary: what the repository's two levels are called, the prompts of the sample information's
/// user fields, and the names of the user parameters. It needs the file subsystem.
class CLevelNameEditor final : public CMessageFormDlg {
 public:
  enum Form {
    ShortForm = 1121,  ///< The levels and three user fields.
    FullForm = 1122,   ///< Also the fourth user field and the user parameters.
  };
  enum Control {
    LevelName1 = 1143,
    LevelName2 = 1144,
    Prompt1 = 1145,
    Prompt2 = 1146,
    Prompt3 = 1147,
    Prompt4 = 1162,
    Omit2 = 1151,
    Omit3 = 1153,
    Omit4 = 1163,
    Parameter1 = 1154,
    Parameter2 = 1155,
    Parameter3 = 1156,
    OmitParameter1 = 1157,
    OmitParameter2 = 1160,
    OmitParameter3 = 1161,
  };

  /// Only the settings whose controls the form has are read and written.
  CLevelNameEditor(QWidget* parent, int templateId);

 protected:
  bool CanAccept() override;

 private:
  static constexpr int kSwitchCount = 6;

  CRepositoryMap map_;
  std::array<bool, kSwitchCount> omitted_{};
};

#pragma once

#include "python_reports/udr_state.h"
#include "ui_framework/form/form.h"
#include "ui_framework/views/sub_editor.h"

class CKQListBoxField;

class CUDRScriptsChangeNotify {
 public:
  virtual ~CUDRScriptsChangeNotify() = default;
  /// `scriptId` is the script that was added or changed, or none after a deletion.
  virtual void OnScriptsChanged(int32_t /*scriptId*/) {}
};

/// The list of a report type's scripts, with the buttons that maintain it.
class CUDRScriptsSubEditor final : public CSubEditor {
 public:
  enum Control { Add = 2591, Replace = 2593, Delete = 2594, Edit = 2596, List = 2597 };
  static form::Element Layout();

  CUDRScriptsSubEditor(std::shared_ptr<CUDRScripts> scripts, UDRConfigs slots, CKQBaseView* view,
                       CUDRScriptsChangeNotify& notify);

  void Refresh() override;

 private:
  /// -1 without a selection.
  int32_t GetSelectedId() const;
  void NotifyChanged(int32_t scriptId);

  void OnAdd();
  void OnReplace();
  void OnEdit();
  void OnDelete();
  /// Asks for a file and adds it in place of `replacedId`, if that names a script. Returns the new id, or none.
  int32_t ImportScript(const CStr& caption, int32_t replacedId);
  void EditScript(int32_t scriptId);
  void Repoint(int32_t from, int32_t to);

  std::shared_ptr<CUDRScripts> scripts_;
  UDRConfigs slots_;
  CUDRScriptsChangeNotify& notify_;
  CKQListBoxField* list_;
};

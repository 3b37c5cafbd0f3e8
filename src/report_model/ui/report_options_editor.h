#pragma once

#include "ui_framework/form/form.h"
#include "ui_framework/views/kqi_editor.h"

class COrdaneROSubset;
class CReportCheckListField;
class CReportOptionsBase;

/// The controls of `CROBaseEditor`, for a product's template; `ownOptions` stand below the page header's.
form::Element ReportOptionsLayout(const form::Element& ownOptions);

/// Edits any product's report options in place: the selection, the overlays and the page header.
class CROBaseEditor : public CKQIEditor {
 public:
  /// The form of every product's report options. Its group of corrections is named by each product's editor.
  static constexpr int kTemplateId = 11001;

  CROBaseEditor(int templateId, CReportOptionsBase& options, CEditorHost* host);

  void OnDataNotify(const CSubsetKey& key, CBaseRequest& notice) override;
  void UpdateControls() override;

 protected:
  /// Adds a field that audit mode locks.
  template <class Field, class... Args>
  Field* AddLockable(Args&&... args) {
    Field* field = AddField<Field>(std::forward<Args>(args)...);
    RegisterAccessControlEx(field, true, false);
    return field;
  }

 private:
  void AddHeaderFields();
  void ShowDependentState();
  void OnOptionsLoaded();
  void OnEditReportType();
  void OnChooseOverlays();
  void OnBrowseLogo();

  CReportOptionsBase& options_;
  CReportCheckListField* reports_;
};

/// The chemisorption editor, which adds the filler rod.
class COrdaneROEditor final : public CROBaseEditor {
 public:
  COrdaneROEditor(int templateId, COrdaneROSubset& options, CEditorHost* host);
};

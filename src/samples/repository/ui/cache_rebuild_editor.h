#pragma once

#include "samples/repository/ui/repository_dialog.h"

/// Has the attribute cache of one subcategory read its sample files again.
class CCacheRebuildEditor final : public CRepositoryDialog {
 public:
  /// A rebuild adds a line to the audit trail: `auditText`, followed by a sentence that names `user`.
  CCacheRebuildEditor(QWidget* parent, const CStr& user, const CStr& auditText = {});

 protected:
  void OnCategorySelected() override;
  bool CanAccept() override;

 private:
  static const form::Template kForm;

  CStr user_;
  CStr auditText_;
};

#pragma once

#include "foundation/storage/file_type_data.h"
#include "foundation/storage/subset_key.h"
#include "ui_framework/files/combo_add_browse_ctrl.h"

/// Lists the documents of one type, anew each time it opens. On `SelectionChanged`, ask `GetSelectedFile`.
class CFileSelectComboField : public CComboAddBrowseCtrl {
 public:
  /// With `keepCurrent` the bound name is the first entry, whether or not a file has it. A `creator` that is not empty
  /// lists only that product's files.
  CFileSelectComboField(int id, const SFileListEntry& location, CStr* name, const CStr& pattern,
                        bool keepCurrent = true, const CStr& creator = {});
  /// The same for the folder and the pattern of a category.
  CFileSelectComboField(int id, EFileCategory category, CStr* name, bool keepCurrent = true, const CStr& creator = {});

  /// Lists the files again; without `force` only when the folder has changed.
  void Refresh(bool force);
  /// Names that two or more of the listed files share are followed by each file's name, so that the entries can be
  /// told apart, and chosen again by name. For combos whose bound name is no stored title.
  void SetNamesApart(bool on) { namesApart_ = on; }
  void SetSelectedFileText(const CStr& name);
  /// The text under which the list shows this file; empty when it does not list it.
  CStr GetListedName(const CFileSpec& file) const;

  void UpdateControl() override { Refresh(true); }

 protected:
  bool OnSelChange() override;
  void OnDropDown() override { Refresh(true); }

  virtual void Fill();
  virtual bool AcceptFile(const CFileSpec& /*path*/) { return true; }

 private:
  bool keepCurrent_;
  CStr creator_;
  bool namesApart_ = false;
};

/// Lists the methods, and before them the default document of a type.
class CMethodCombo : public CFileSelectComboField {
 public:
  CMethodCombo(int id, CStr* name, SubsetType documentType, const CStr& creator = {})
      : CFileSelectComboField(id, EFileCategory::Method, name, true, creator), documentType_(documentType) {}

 protected:
  void Fill() override;

 private:
  SubsetType documentType_;
};

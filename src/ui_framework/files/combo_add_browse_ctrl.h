#pragma once

#include <cstdint>
#include <vector>

#include "foundation/storage/file_attributes.h"
#include "foundation/storage/file_selector_item.h"
#include "ui_framework/fields/combo_box_field.h"
#include "ui_framework/files/file_list_entry.h"

/// A combo box of stored documents, shown by name, whose last entry lets the user browse for a further one. A derived
/// class fills it with `AddFile` and `AddBrowseEntry`. An item's data is the index of its path, or `kNoFile`.
class CComboAddBrowseCtrl : public CKQComboBoxField {
 public:
  static constexpr int kNoFile = -1;

  /// `name` receives the name of the chosen document and must outlive the field, as must `location`. With a null
  /// `name` the field keeps a string of its own.
  CComboAddBrowseCtrl(int id, CStr* name, const SFileListEntry& location, const CStr& pattern);

  /// The file of the selected entry, whose name is stored in the bound string. For an entry without a file this is
  /// the listed file that has the bound name, unless `noBrowse` is set. False when there is none.
  bool GetSelectedFile(CFileSpec& file, bool noBrowse = false);
  /// Empty for a box that cannot be typed into.
  CStr GetEditText() const { return IsEditable() ? GetText() : CStr(); }
  CStr* GetBoundName() const { return name_; }

  /// The browse entry reads without its bullet.
  CStr GetItemText(int index) const override;
  void ResetContent() override;

  /// Whether the folder has changed since the last call.
  bool CheckFolders();
  void AddBrowseEntry();
  /// When the browse entry is selected, has the user choose a file, which joins the list under this attribute and is
  /// selected. After Cancel the first entry is selected.
  void Browse(AttributeId nameAttribute = attribute::Description);

 protected:
  void OnEditChange() override { *name_ = GetEditText(); }
  /// Runs before the selection is read.
  virtual void BrowseIfSelected() { Browse(); }

  /// Appends an entry and returns its index; an empty path makes one without a file.
  virtual int AddFile(const CStr& name, const CFileSpec& path, bool select = false);
  /// The file behind an entry; empty when it has none.
  CFileSpec GetItemPath(int index) const;
  /// The data files with the pattern's extension, from the folder in which such files live.
  FileSelectorItems ListFiles() const;
  const CStr& GetPattern() const { return pattern_; }

 private:
  bool IsBrowseEntry(int index) const;
  CFileSpec AskForFile();

  CStr ownName_;
  CStr* name_;
  const SFileListEntry& location_;
  CStr pattern_;
  std::vector<CFileSpec> paths_;
  CStr watchedFolder_;
  std::int64_t folderStamp_ = 0;
};

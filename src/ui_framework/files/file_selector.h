#pragma once

#include <vector>

#include "foundation/storage/file_selector_item.h"
#include "foundation/storage/file_type_data.h"
#include "ui_framework/files/file_filter.h"
#include "ui_framework/files/file_filter_list.h"
#include "ui_framework/files/file_list_entry.h"
#include "ui_framework/files/file_selector_options.h"
#include "ui_framework/views/form_dialog.h"

class CKQComboBoxField;
class CKQDirSelectEditField;
class CKQListCtrlField;

/// The one way in which the program asks for files to open or a name to save under. Depending on its kind it runs the
/// general file dialog, or shows a form of its own that lists the data files of a folder.
///
///     CFileSelectorOptions options = *FindFileSelectorKind(ESelectorKind::Open);
///     options.title = text::LoadCurveTitle;
///     CFileSelector selector(options, CFileSpec(L"*.THK"), &referenceFolder);
///     if (selector.Run()) Load(selector.GetSelectedPath());
///
/// For the kinds that go on to ask for a report destination, use `CReportFileSelector`.
class CFileSelector : public CKQFormDialog {
 public:
  enum class EDeveloperLocation { First = 0, Second = 1 };
  enum Control {
    LongText = 1103,
    FirstLocation = 1114,
    SecondLocation = 1115,
    FileName = 1430,
    Status = 1433,
    FileList = 1435,
    Folder = 1437,
    AddFiles = 1444,
    ListOption = 1445,
    Choice = 1449,
    SelectedFiles = 1450,
    RemoveFiles = 1451,
    ChoiceLabel = 1455,
    SecondText = 1456,
    SecondTextLabel = 1458,
    // Of this form only.
    FileNameLabel = 1431,
    StatusLabel = 1434,
    FolderLabel = 1438,
    SelectionPane = 1452,
  };

  /// `initialPath` proposes the folder and the file name or pattern; without a folder, that of `directory` is taken.
  /// `directory` may be null; otherwise it must outlive the selector and remembers what the user chose. `statusMask`
  /// holds the status bits that a data file may have, or 0 for any.
  CFileSelector(const CFileSelectorOptions& options, const CFileSpec& initialPath, SFileListEntry* directory = nullptr,
                int statusMask = 0, const CStr& secondText = {}, QWidget* parent = nullptr);
  ~CFileSelector() override;

  // File types. The first one added replaces the kind's own.
  void AddFileTypeFilter(EFileType type);
  void AddFileTypeFilter(const CStr& pattern) { AddFileTypeFilter(CFileTypeData::FindByPattern(pattern).type); }
  /// Adds the types, and before them one entry for all of them.
  void AddFileTypeFilters(const std::vector<EFileType>& types, const CStr& description);
  /// Puts an entry in front that stands for all types added so far.
  void AddFilter(const CStr& description) { types_.AddCombined(description); }
  void ClearFilters() { types_.Clear(); }
  CFileFilterList& GetFilterList() { return types_; }

  // Creators, beside those that the file manager accepts.
  void AddAcceptedCreator(const CStr& creator) { filter_.inclusions.push_back({attribute::Creator, creator}); }
  void AddExcludedCreator(const CStr& creator) { filter_.exclusions.push_back({attribute::Creator, creator}); }
  /// Excludes the file manager's accepted creators whose mode is `category`.
  void ExcludeCreatorCategory(int category);

  /// In the own form, accepting with no row selected then takes every listed file.
  void SelectAllOnAccept() { selectAll_ = options_.multiSelect; }
  /// Moves to the path's folder. False when that is missing or is the current one; true for a path without a folder.
  bool SetFolder(const CFileSpec& path);

  /// Shows the selector, once; true when the user accepted, which `IsCancelled` tells as well.
  virtual bool Run();

  /// The full paths chosen.
  const std::vector<CStr>& GetFileVector() const { return chosen_; }
  /// The first of them, or an empty text.
  CStr GetSelectedPath() const { return chosen_.empty() ? CStr() : chosen_.front(); }
  const CStr& GetFolder() const { return folder_; }
  const CStr& GetSecondText() const { return secondText_; }
  const CStr& GetLongText() const { return longText_; }
  EDeveloperLocation GetLocation() const { return location_; }
  /// The data of the item chosen in the choice field, or the value of the chosen conversion type; else -1.
  int GetChoice() const { return choice_; }
  /// For the caller to fill; null unless the own form has it.
  CKQComboBoxField* GetChoiceField() const { return choiceField_; }

  bool InitView() override;
  void ClearFieldError(CKQField* field) override;

 protected:
  /// Follows a choice in the file dialog when the kind has a destination; false cancels the whole choice. `proposal` is
  /// the chosen file, with another base name when there are several.
  virtual bool EditDestination(const CFileSpec& /*proposal*/) { return true; }

  virtual void OnStatusChanged();
  virtual void OnFolderChanged();
  virtual void OnListSelChange();
  virtual void OnListActivate();
  virtual void OnNameCommitted();
  virtual void FillList();
  virtual void AddListRow(const CFileSelectorItem& item);
  virtual void UpdateOkButton();
  bool CanAccept() override;

  /// Lists the current folder again.
  void Refresh();
  const CFileSelectorOptions& GetOptions() const { return options_; }
  /// Null unless the own form is used.
  CKQListCtrlField* GetList() const { return list_; }
  std::vector<CStr> PathsOfRows(const std::vector<int>& rows) const;

 private:
  // The general file dialog.
  bool RunItemDialog();
  void RememberFolderOf(const CFileSpec& path);
  CFileSpec DestinationProposal() const;

  // The own form.
  void CreateFields();
  void CreateStatusCombo();
  void CreateList();
  bool IsListed(const CFileSelectorItem& item) const;
  void ShowFileName(const CStr& name);
  CFileSpec TypedPath() const;
  bool CheckTypedFile(const CFileSpec& path);
  void RememberListState();

  CFileSelectorOptions options_;
  SFileListEntry* directory_;
  CFileSpec initialPath_;
  CKQFileFilter filter_;
  CFileFilterList types_;
  bool defaultTypes_ = true;
  std::vector<CStr> chosen_;

  CStr folder_;
  CStr typedFolder_;
  CStr fileName_;
  CStr secondText_;
  CStr longText_;
  int choice_ = -1;
  int statusFilter_ = 0;
  EDeveloperLocation location_ = EDeveloperLocation::First;
  bool selectAll_ = false;

  FileSelectorItems items_;
  /// The key of `CompareFileSelectorItems` for each column of the list.
  std::vector<int> columns_;
  CKQField* nameField_ = nullptr;
  CKQDirSelectEditField* folderField_ = nullptr;
  CKQComboBoxField* statusField_ = nullptr;
  CKQComboBoxField* choiceField_ = nullptr;
  CKQListCtrlField* list_ = nullptr;
};

/// Orders by 1 name, 2 description, 3 time, 4 status, 5 creator or 6 origin; a negative `column` reverses the order.
int CompareFileSelectorItems(const CFileSelectorItem& first, const CFileSelectorItem& second, int column);

/// The form of the kinds that do not use the general file dialog.
extern const form::Template kFileSelectorForm;

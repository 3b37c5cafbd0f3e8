#pragma once

#include <QFileDialog>
#include <QUrl>
#include <vector>

#include "ui_framework/files/column_layout.h"
#include "ui_framework/files/file_filter.h"
#include "ui_framework/files/file_filter_list.h"
#include "ui_framework/files/file_selector_options.h"

class QLineEdit;
class QTreeView;

/// The general file dialog as `CFileSelector` runs it: with the program's places and columns, listing only the data
/// files that the filter admits, and staying open on a choice that cannot be used. Its arguments must outlive it.
class CTVXFileDialog : public QFileDialog {
 public:
  CTVXFileDialog(QWidget* parent, const CFileSelectorOptions& options, CFileFilterList& types,
                 const CKQFileFilter& filter, const CFileSpec& start);
  ~CTVXFileDialog() override;

  /// The full paths, once the dialog has been accepted.
  const std::vector<CStr>& GetChosenPaths() const { return chosen_; }
  /// The position of the selected file type, from 0.
  int GetTypeIndex() const;

  void accept() override;

 private:
  void SetUpTypes();
  void SetUpPlaces();
  void SetUpColumns();
  void KeepFoldersOutOfSeveralFiles();
  void FollowWhatTheUserDidLast();
  /// The full paths of the names in the name box: one name, or several each within double quotes.
  QStringList TypedPaths() const;
  ColumnLayout ShownColumns() const;
  void OnTypeChange();

  /// Enters a typed folder, or lists what a typed pattern matches; false when the path is neither.
  bool Navigate(const QString& path);
  CFileSpec Complete(const CFileSpec& typed) const;
  bool OnFileOk(const CFileSpec& path);
  bool CheckIdentity(const CFileSpec& path);
  bool Refuse(const CStr& message);

  const CFileSelectorOptions& options_;
  CFileFilterList& types_;
  const CKQFileFilter& filter_;
  QLineEdit* nameBox_;
  QTreeView* details_;
  QList<QUrl> usersPlaces_;
  ColumnLayout initialColumns_;
  std::vector<CStr> chosen_;
  /// The user typed in the name box after choosing in the list, so the typed names count, not the selected rows.
  bool typedLast_ = false;
};

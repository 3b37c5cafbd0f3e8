#include "ui_framework/files/data_file_model.h"

#include <QFileSystemModel>

#include "texts/file_selector.h"
#include "ui_framework/files/file_status.h"

QFileInfo CDataFileModel::FileAt(const QModelIndex& sourceIndex) const {
  return static_cast<const QFileSystemModel*>(sourceModel())->fileInfo(sourceIndex);
}

const SFileIdentity& CDataFileModel::IdentityOf(const QFileInfo& file) const {
  Known& known = known_[file.filePath()];
  if (file.isFile() && known.modified != file.lastModified()) {
    known = {file.lastModified(), SFileIdentity::Read(CStr(file.filePath()))};
  }
  return known.identity;
}

QString CDataFileModel::TextOf(const QFileInfo& file, int column) const {
  if (column == NameColumn) return file.fileName();
  const SFileIdentity& identity = IdentityOf(file);
  if (column == CreatorColumn) return identity.Creator().ToQString();
  const std::int32_t status = identity.Status().value_or(0);
  return status == 0 ? QString() : GetStatusText(status).ToQString();
}

QVariant CDataFileModel::data(const QModelIndex& index, int role) const {
  if (role == Qt::ToolTipRole) {
    return IdentityOf(FileAt(mapToSource(index))).attributes.GetValue(attribute::Description).ToQString();
  }
  if (index.column() == CreatorColumn || index.column() == StatusColumn) {
    return role == Qt::DisplayRole ? TextOf(FileAt(mapToSource(index)), index.column()) : QVariant();
  }
  return QSortFilterProxyModel::data(index, role);
}

QVariant CDataFileModel::headerData(int section, Qt::Orientation orientation, int role) const {
  constexpr TextId kHeadings[ColumnCount] = {text::SelectorNameColumn, text::SelectorCreatorColumn,
                                             text::SelectorStatusColumn, text::SelectorDateColumn};
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < ColumnCount) {
    return CStr(kHeadings[section]).ToQString();
  }
  return QSortFilterProxyModel::headerData(section, orientation, role);
}

bool CDataFileModel::filterAcceptsRow(int row, const QModelIndex& parent) const {
  const QFileInfo file = FileAt(sourceModel()->index(row, NameColumn, parent));
  if (!shows_ || !file.isFile() || file.suffix().compare("LNK", Qt::CaseInsensitive) == 0) return true;
  return shows_(CStr(file.filePath()), IdentityOf(file));
}

bool CDataFileModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
  const QFileInfo a = FileAt(left);
  const QFileInfo b = FileAt(right);
  if (a.isDir() != b.isDir()) return a.isDir() == (sortOrder() == Qt::AscendingOrder);  // Folders first, either way.
  if (left.column() == DateColumn) return a.lastModified() < b.lastModified();
  return TextOf(a, left.column()).compare(TextOf(b, left.column()), Qt::CaseInsensitive) < 0;
}

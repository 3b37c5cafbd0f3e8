#pragma once

#include <QDateTime>
#include <QHash>
#include <QSortFilterProxyModel>
#include <functional>

#include "ui_framework/files/file_filter.h"

class QFileInfo;

/// Stands between a file dialog and its file-system model. It hides the files that a predicate refuses, and shows each
/// file's creator and status in place of its size and type.
class CDataFileModel : public QSortFilterProxyModel {
 public:
  enum Column { NameColumn, CreatorColumn, StatusColumn, DateColumn, ColumnCount };
  using Predicate = std::function<bool(const CFileSpec&, const SFileIdentity&)>;

  /// An empty predicate shows every file.
  CDataFileModel(Predicate shows, QObject* parent) : QSortFilterProxyModel(parent), shows_(std::move(shows)) {}

  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 protected:
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override;
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

 private:
  struct Known {
    QDateTime modified;
    SFileIdentity identity;
  };

  QFileInfo FileAt(const QModelIndex& sourceIndex) const;
  const SFileIdentity& IdentityOf(const QFileInfo& file) const;
  QString TextOf(const QFileInfo& file, int column) const;

  Predicate shows_;
  mutable QHash<QString, Known> known_;
};

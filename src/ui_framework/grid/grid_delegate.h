#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

class CGridModel;

/// Draws the cells of a grid field and makes their in-place editors.
class CGridDelegate : public QStyledItemDelegate {
 public:
  CGridDelegate(const CGridModel& model, QObject* parent) : QStyledItemDelegate(parent), model_(model) {}

  bool IsEditing() const { return editor_ && !committing_; }
  /// Ends the edit that is under way, if any, as the Enter key does.
  void FinishEdit();

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

 private:
  const CGridModel& model_;
  mutable QPointer<QWidget> editor_;
  mutable bool committing_ = false;
};

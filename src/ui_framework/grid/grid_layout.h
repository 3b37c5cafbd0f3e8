#pragma once

#include <QObject>
#include <memory>

class CGridModel;
class QLabel;
class QString;
class QTableView;

/// A column heading as the grid shows it: a unit in brackets, such as "(K/min)" or "(cm³/g STP)", is bound into one
/// word, so that the heading wraps before it and never inside it.
QString KeepUnitWhole(const QString& heading);

/// Keeps the measures of a grid's table view right: each column is at least as wide as it was asked to be and as its
/// content needs, spare width is shared among the columns, and the headings wrap. It also shows the corner cell.
class CGridLayout : public QObject {
 public:
  /// Becomes a child of the view, and keeps the model alive for as long as the view may paint it.
  CGridLayout(QTableView& view, std::shared_ptr<CGridModel> model);

  /// Repaints, and measures again before long; any number of calls cost one pass.
  void Invalidate();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Arrange();
  int NeededWidth(int column) const;
  void FitHeadings();
  void ShowCorner();

  QTableView& view_;
  std::shared_ptr<CGridModel> model_;
  QLabel* corner_;
  bool pending_ = false;
};

#pragma once

#include <QWidget>
#include <cstdint>

class CKQListBoxBase;

/// The view of one report in a result pane of a running test: it lists the report's entries and shows the one chosen
/// over the pane. The base lists nothing.
class CScrRptView : public QWidget {
 public:
  CScrRptView(QWidget* parent, const QRect& rect);

  virtual bool HasItemList() const { return false; }
  /// Fills `list` with the entries and selects `index`; returns the number of entries.
  virtual std::uint16_t FillItemList(CKQListBoxBase& /*list*/, int /*index*/) { return 0; }
  /// Shows the entry chosen in `list` over `pane`.
  virtual void ShowItem(CKQListBoxBase& /*list*/, QWidget* /*pane*/) {}
  /// Drops the entry's view; it stops following the data.
  virtual void ReleaseItemView() {}
  virtual void ResizeItemView(int /*type*/, int /*width*/, int /*height*/) {}
};

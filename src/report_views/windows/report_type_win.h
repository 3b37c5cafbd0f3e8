#pragma once

#include <QAbstractScrollArea>
#include <functional>
#include <memory>
#include <vector>

#include "report_model/report_type_data.h"

class CReportGraphWin;
class PageLayout;

/// Shows the items of one page of a report, placed by their links, and scrolls them. Its parent widget owns it, and it
/// does not own the page. Columns of data tell nobody when they change, so their owner sends
/// `Update(EReportUpdate::Reload)`.
///
///     auto* window = new CReportTypeWin(*page, this);
///     Embed(ResultsHost, window);
class CReportTypeWin : public QAbstractScrollArea, public CLinkView<CReportTypeData> {
 public:
  enum class ELayout {
    Sheets = 0,  ///< Sheets of paper, as they are printed.
    Column = 1,  ///< One column without margins, fitted to the window's width.
  };

  /// A window that CreateChild or SetPage will give its page.
  explicit CReportTypeWin(ELayout layout = ELayout::Column, QWidget* parent = nullptr);
  CReportTypeWin(CReportTypeData& page, QWidget* parent);
  ~CReportTypeWin() override;

  /// Shows `page` from its top; null shows nothing.
  void SetPage(CReportTypeData* page);
  /// Makes the window a visible child of `parent`.
  void CreateChild(const CStr& name, const QRect& rect, QWidget* parent);
  /// Every code has the page laid out anew before it is next painted; the scroll position stays.
  void Update(EReportUpdate code) override;

  /// Brings the last row into view, as a log wants.
  void ScrollToEnd();

  /// For sheets: the number of this page's first sheet, and how many the whole report has.
  void SetNumbering(int firstSheet, int sheetCount);
  /// For sheets: 1 is the size of the paper.
  void SetZoom(double zoom);
  double GetZoom() const { return zoom_; }

  QSize sizeHint() const override;

 protected:
  /// The items to show, in their order.
  virtual std::vector<CReportDataItemBase*> GetItems() const;

  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  struct State;

  void EnsureLayout();
  void UpdateScrollBars();
  void PlaceGraphs();
  double Scale() const;
  QPointF SheetOrigin(int sheet) const;

  ELayout mode_;
  double zoom_ = 1;
  std::unique_ptr<State> state_;
};

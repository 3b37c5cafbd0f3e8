#include "report_views/windows/report_type_win.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include "platform/posted_calls.h"
#include "report_model/items/report_graph_data.h"
#include "report_views/layout/page_layout.h"
#include "report_views/layout/report_canvas.h"
#include "report_views/windows/report_graph_win.h"

namespace {

constexpr int kDeskMargin = 16;
constexpr int kColumnMargin = 8;
constexpr int kScrollStep = 24;
constexpr QColor kDesk{0xD5, 0xD9, 0xDE};
constexpr QColor kSheetEdge{0xA9, 0xB0, 0xB8};

/// Passes an item's changes on to the window of its page.
class ItemWatcher final : public CLinkView<CReportDataItemBase> {
 public:
  ItemWatcher(CReportDataItemBase& item, CReportTypeWin& window) : window_(window) { AttachTo(item); }
  void Update(EReportUpdate code) override { window_.Update(code); }

 private:
  CReportTypeWin& window_;
};

}  // namespace

struct CReportTypeWin::State {
  struct Graph {
    const BlockSlice* slice;
    CReportGraphWin* window;
  };

  /// A deleted item tells nobody, but leaves its watcher unlinked.
  bool IsCurrent() const {
    return layout && !stale && std::ranges::all_of(watchers, [](const auto& watcher) { return watcher.GetLinked(); });
  }

  std::optional<PageLayout> layout;
  PageLayout::Numbering numbering;
  std::deque<ItemWatcher> watchers;
  std::vector<Graph> graphs;
  bool stale = true;
  PostedCalls posted;
};

CReportTypeWin::CReportTypeWin(ELayout layout, QWidget* parent)
    : QAbstractScrollArea(parent), mode_(layout), state_(std::make_unique<State>()) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  if (mode_ == ELayout::Column) setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) bar->setSingleStep(kScrollStep);
}

CReportTypeWin::CReportTypeWin(CReportTypeData& page, QWidget* parent) : CReportTypeWin(ELayout::Column, parent) {
  SetPage(&page);
  if (parent) show();
}

CReportTypeWin::~CReportTypeWin() = default;

void CReportTypeWin::SetPage(CReportTypeData* page) {
  page ? AttachTo(*page) : Detach();
  setAccessibleName(page ? page->GetName().ToQString() : QString());
  Update(EReportUpdate::All);
  verticalScrollBar()->setValue(0);
}

void CReportTypeWin::CreateChild(const CStr& name, const QRect& rect, QWidget* parent) {
  setParent(parent);
  setAccessibleName(name.ToQString());
  if (!rect.isEmpty()) setGeometry(rect);
  Update(EReportUpdate::All);
  show();
}

void CReportTypeWin::Update(EReportUpdate) {
  state_->stale = true;
  state_->posted.CancelAll();
  state_->posted.Post([this] {
    if (isVisible()) EnsureLayout();
  });
  viewport()->update();
}

void CReportTypeWin::ScrollToEnd() {
  EnsureLayout();
  verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void CReportTypeWin::SetNumbering(int firstSheet, int sheetCount) {
  state_->numbering = {firstSheet, sheetCount};
  Update(EReportUpdate::All);
}

void CReportTypeWin::SetZoom(double zoom) {
  const double top = verticalScrollBar()->value() / zoom_;
  zoom_ = zoom;
  EnsureLayout();
  UpdateScrollBars();
  verticalScrollBar()->setValue(qRound(top * zoom_));
  viewport()->update();
}

QSize CReportTypeWin::sizeHint() const {
  if (mode_ == ELayout::Column) return {450, 200};
  const int furniture = 2 * (kDeskMargin + frameWidth()) + verticalScrollBar()->sizeHint().width();
  return (Scale() * GetDefaultSheetSize()).toSize() + QSize(furniture, 0);
}

std::vector<CReportDataItemBase*> CReportTypeWin::GetItems() const {
  std::vector<CReportDataItemBase*> items;
  if (!GetLinked()) return items;
  for (const auto& item : GetLinked()->GetItems()) items.push_back(item.get());
  return items;
}

double CReportTypeWin::Scale() const { return mode_ == ELayout::Sheets ? zoom_ : 1; }

void CReportTypeWin::EnsureLayout() {
  State& state = *state_;
  if (state.IsCurrent()) return;
  const std::vector<CReportDataItemBase*> items = GetItems();
  state.stale = false;
  state.watchers.clear();
  for (CReportDataItemBase* item : items) state.watchers.emplace_back(*item, *this);
  if (mode_ == ELayout::Column) {
    state.layout.emplace(items, viewport()->width() - 2 * kColumnMargin);
  } else {
    const CReportTypeData blank;
    state.layout.emplace(GetLinked() ? *GetLinked() : blank, GetDefaultSheetSize());
    state.layout->SetNumbering(state.numbering);
  }

  // A graph keeps its window, which may be in the middle of a gesture.
  std::vector<State::Graph> former = std::exchange(state.graphs, {});
  for (const BlockSlice& slice : state.layout->GetSlices()) {
    CReportGraphData* graph = slice.block->GetGraph();
    if (!graph) continue;
    const auto kept = std::ranges::find(former, graph, [](const State::Graph& old) { return old.window->GetGraph(); });
    state.graphs.push_back({&slice, kept != former.end() ? kept->window : new CReportGraphWin(*graph, viewport())});
    state.graphs.back().window->Update(EReportUpdate::Reload);
    if (kept != former.end()) former.erase(kept);
  }
  for (const State::Graph& old : former) {
    old.window->hide();
    old.window->deleteLater();
  }
  UpdateScrollBars();
  viewport()->update();
}

QPointF CReportTypeWin::SheetOrigin(int sheet) const {
  const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
  if (mode_ == ELayout::Column) return QPoint(kColumnMargin, kColumnMargin) - scrolled;
  const QSize size = (Scale() * state_->layout->GetSheetSize()).toSize();
  const int left = std::max((viewport()->width() - size.width()) / 2, kDeskMargin);
  return QPoint(left, kDeskMargin + sheet * (size.height() + kDeskMargin)) - scrolled;
}

void CReportTypeWin::UpdateScrollBars() {
  const PageLayout& layout = *state_->layout;
  const int margin = mode_ == ELayout::Sheets ? kDeskMargin : kColumnMargin;
  const QSize sheet = (Scale() * layout.GetSheetSize()).toSize();
  const QSize content(sheet.width() + 2 * margin, layout.GetSheetCount() * (sheet.height() + margin) + margin);
  const QSize beyond = (content - viewport()->size()).expandedTo({0, 0});
  horizontalScrollBar()->setPageStep(viewport()->width());
  verticalScrollBar()->setPageStep(viewport()->height());
  horizontalScrollBar()->setRange(0, mode_ == ELayout::Sheets ? beyond.width() : 0);
  verticalScrollBar()->setRange(0, beyond.height());
  PlaceGraphs();
}

void CReportTypeWin::PlaceGraphs() {
  for (const auto& [slice, window] : state_->graphs) {
    window->ShowOnSheet(Scale());
    const QPointF corner = SheetOrigin(slice->sheet) + Scale() * slice->rect.topLeft();
    window->setGeometry(QRect(corner.toPoint(), (Scale() * slice->rect.size()).toSize()));
  }
}

void CReportTypeWin::paintEvent(QPaintEvent* event) {
  EnsureLayout();
  const PageLayout& layout = *state_->layout;
  const bool sheets = mode_ == ELayout::Sheets;
  ReportCanvas canvas(viewport());
  QPainter& painter = canvas.Painter();
  painter.fillRect(event->rect(), sheets ? kDesk : QColor(Qt::white));
  for (int sheet = 0; sheet < layout.GetSheetCount(); ++sheet) {
    const QRect paper(SheetOrigin(sheet).toPoint(), (Scale() * layout.GetSheetSize()).toSize());
    const QRect shadow = paper.adjusted(-1, -1, 2, 2);
    if (!shadow.intersects(event->rect())) continue;
    if (sheets) {
      painter.fillRect(shadow, kSheetEdge);
      painter.fillRect(paper, Qt::white);
    }
    painter.save();
    painter.translate(paper.topLeft());
    painter.scale(Scale(), Scale());
    const QRectF visible = painter.transform().inverted().mapRect(QRectF(event->rect()));
    layout.PaintWithoutGraphs(canvas, sheet, visible.adjusted(-2, -2, 2, 2));
    painter.restore();
  }
}

void CReportTypeWin::resizeEvent(QResizeEvent* event) {
  if (mode_ == ELayout::Column && event->size().width() != event->oldSize().width()) state_->stale = true;
  const bool wasAtEnd =
      verticalScrollBar()->value() > 0 && verticalScrollBar()->value() == verticalScrollBar()->maximum();
  EnsureLayout();
  UpdateScrollBars();
  if (wasAtEnd) ScrollToEnd();
}

void CReportTypeWin::scrollContentsBy(int dx, int dy) {
  viewport()->scroll(dx, dy);
  PlaceGraphs();
}

void CReportTypeWin::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Home) return verticalScrollBar()->setValue(0);
  if (event->key() == Qt::Key_End) return ScrollToEnd();
  QAbstractScrollArea::keyPressEvent(event);
}

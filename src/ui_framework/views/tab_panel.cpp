#include "ui_framework/views/tab_panel.h"

#include <QPainter>
#include <algorithm>

#include "ui_framework/views/base_view.h"

namespace {

constexpr int kLeastLines = 2;
constexpr QSize kPadding{24, 12};

}  // namespace

CTabPanel::CTabPanel(CPanelHost* frame) : QTabBar(frame ? frame->GetFrameWidget() : nullptr), CKQFrameInterface(frame) {
  setObjectName(QString::number(kControlId));
  setExpanding(true);
}

int CTabPanel::AddPage(CKQBaseView* page) {
  const int index = addTab(WrapTitle(page->GetTitle().ToQString()));
  SetPageError(index, page->HasFieldError());
  return index;
}

void CTabPanel::SetPageTitle(int index, const CStr& title) { setTabText(index, WrapTitle(title.ToQString())); }

void CTabPanel::SetPageError(int index, bool hasError) {
  setTabData(index, hasError);
  update();
}

QString CTabPanel::WrapTitle(QString title) {
  if (title.indexOf(u'\n') > 0) return title;
  const qsizetype start = title.count(u' ') == 1 ? 0 : title.indexOf(u' ', title.size() / 2 + 1);
  return start < 0 ? title : title.left(start) + title.mid(start).replace(u' ', u'\n');
}

QSize CTabPanel::tabSizeHint(int /*index*/) const {
  QSize largest(0, kLeastLines * fontMetrics().lineSpacing());
  for (int tab = 0; tab < count(); ++tab)
    largest = largest.expandedTo(fontMetrics().size(Qt::TextShowMnemonic, tabText(tab)));
  return largest + kPadding;
}

void CTabPanel::paintEvent(QPaintEvent* event) {
  QTabBar::paintEvent(event);
  QPainter painter(this);
  painter.setPen(Qt::black);
  for (int tab = 0; tab < count(); ++tab) {
    if (!HasPageError(tab)) continue;
    painter.fillRect(tabRect(tab).adjusted(2, tab == currentIndex() ? 2 : 4, -2, -2), Qt::red);
    painter.drawText(tabRect(tab), int{Qt::AlignCenter} | Qt::TextShowMnemonic, tabText(tab));
  }
}

void CTabPanel::focusInEvent(QFocusEvent* event) {
  QTabBar::focusInEvent(event);
  if (CPanelHost* frame = GetOwnerFrame()) frame->SetCurrentChild(this);
}

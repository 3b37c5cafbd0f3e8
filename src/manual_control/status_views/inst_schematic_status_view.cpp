#include "manual_control/status_views/inst_schematic_status_view.h"

#include <QEvent>
#include <QPainter>

#include "foundation/format.h"
#include "manual_control/status_views/port_phase.h"
#include "texts/status_views.h"

namespace {

constexpr int kPreferredChars = 122;
constexpr int kAir = 3;

struct SPhaseTexts {
  TextId status = TextId::None;
  TextId detail = TextId::None;
};

/// By phase code.
constexpr std::array<SPhaseTexts, port_phase::kAborted + 1> kPhaseTexts{{
    {.status = text::StripIdle},
    {.status = text::StripStarting},
    {text::StripTaskOfTotal, text::StripEvacuation},
    {text::StripTaskOfTotal, text::StripLeakTest},
    {text::StripTaskOfTotal, text::StripFlow},
    {text::StripTaskOfTotal, text::StripSoak},
    {.detail = text::StripAnalysisStart},
    {.detail = text::StripFreeSpace},
    {.detail = text::StripIsotherm},
    {.detail = text::StripAnalysisEvacuation},
    {.detail = text::StripRepeatIsotherm},
    {.status = text::PhaseBarTermination},
    {text::StripAnalysis, text::StripCanceled},
}};

}  // namespace

CInstSchematicStatusView::CInstSchematicStatusView(CPanelHost* frame, CStatusSrc& source, const QColor& textColour,
                                                   const QColor& background)
    : CKQDrawView(frame, background), CStatusSnk(source), textColour_(textColour) {
  CStatusSnk::Register(true);
}

QSize CInstSchematicStatusView::sizeHint() const {
  const QFontMetrics metrics = GetDialogFontMetrics();
  return {kPreferredChars * metrics.averageCharWidth(), 2 * (metrics.lineSpacing() + kAir)};
}

void CInstSchematicStatusView::OnPortStatus(int port) {
  const SPortStatus& now = GetPortRecord(port);
  OnPortState(port, now.phase, now.taskNumber, now.taskTotal, now.suspended, now.percentDone);
}

void CInstSchematicStatusView::OnPortState(int port, int phase, int taskNumber, int taskTotal, bool suspended, int) {
  const auto word = [&](TextId id) {
    return id == TextId::None ? CStr() : CStr(LoadFormat(id) % taskNumber % taskTotal);
  };
  SPortTexts& texts = ports_.at(port);
  phase = ShownPhase(GetPortRecord(port), phase);
  if (suspended) {
    texts = {word(text::PortSuspended), {}};
  } else if (RunsWithoutPhase(GetPortRecord(port))) {
    texts = {word(text::StageRunning), word(taskNumber > 0 ? text::StripTaskOfTotal : TextId::None)};
  } else if (phase >= 0 && phase < std::ssize(kPhaseTexts)) {
    texts = {word(kPhaseTexts[phase].status), word(kPhaseTexts[phase].detail)};
  } else {
    texts.detail = CStr();
  }
  update();
}

void CInstSchematicStatusView::OnAnalysisValues(int step, int stepCount) {
  progress_ =
      stepCount > 0 ? CStr(LoadFormat(text::StripStepOfTotal) % CStr(text::StripStep) % step % stepCount) : CStr();
  update();
}

void CInstSchematicStatusView::AlignWith(QWidget& above, std::function<int(int)> portEdge) {
  portEdge_ = std::move(portEdge);
  above.installEventFilter(this);
  connect(&above, &QObject::destroyed, this, [this] { portEdge_ = nullptr; });
}

bool CInstSchematicStatusView::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::Resize) update();
  return false;
}

int CInstSchematicStatusView::GetColumnEdge(int column) const {
  constexpr int kColumns = kAnalyzerPorts + 1;  // The last column is the sequence's.
  return portEdge_ && column < kColumns ? portEdge_(column) : width() * column / kColumns;
}

void CInstSchematicStatusView::Draw(QPainter& painter) {
  constexpr int kRuleAlpha = 50;
  const int lineHeight = height() / 2 - kAir;
  const auto drawLine = [&](const QRect& box, const CStr& text) {
    painter.drawText(box, Qt::AlignCenter,
                     painter.fontMetrics().elidedText(text.ToQString(), Qt::ElideRight, box.width()));
  };

  const auto columnAt = [this](int index) {
    return QRect(GetColumnEdge(index), 0, GetColumnEdge(index + 1) - GetColumnEdge(index), height());
  };

  QColor rule = textColour_;
  rule.setAlpha(kRuleAlpha);
  painter.fillRect(0, 0, width(), 1, rule);
  for (int edge = 0; edge <= std::ssize(ports_); ++edge) painter.fillRect(GetColumnEdge(edge), 1, 1, height(), rule);
  painter.setPen(textColour_);
  for (int port = 0; port < std::ssize(ports_); ++port) {
    const QRect column = columnAt(port);
    painter.setFont(GetDialogFont());
    const QRect number(column.x(), 0, 2 * painter.fontMetrics().averageCharWidth() + kAir, height());
    drawLine(number, MakeFormat(L"%d") % (port + 1));

    painter.setFont(GetSmallDialogFont());
    const QRect line(number.right(), kAir, column.right() - number.right(), lineHeight);
    drawLine(ports_[port].detail.IsEmpty() ? line.adjusted(0, 0, 0, lineHeight) : line, ports_[port].status);
    drawLine(line.translated(0, lineHeight), ports_[port].detail);
  }
  drawLine(columnAt(kAnalyzerPorts), progress_);
}

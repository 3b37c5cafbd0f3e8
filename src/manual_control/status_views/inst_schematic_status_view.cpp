#include "manual_control/status_views/inst_schematic_status_view.h"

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

void CInstSchematicStatusView::Draw(QPainter& painter) {
  const int columnWidth = width() / (kAnalyzerPorts + 1);  // The last column is the sequence's.
  const int lineHeight = height() / 2 - kAir;
  const auto drawLine = [&](const QRect& box, const CStr& text) {
    painter.drawText(box, Qt::AlignCenter,
                     painter.fontMetrics().elidedText(text.ToQString(), Qt::ElideRight, box.width()));
  };

  painter.setPen(textColour_);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  QRect column(0, 0, columnWidth, height());
  for (std::size_t port = 0; port < ports_.size(); ++port, column.translate(columnWidth, 0)) {
    painter.setFont(GetDialogFont());
    const QRect number(column.x(), 0, 2 * painter.fontMetrics().averageCharWidth() + kAir, height());
    drawLine(number, MakeFormat(L"%d") % (port + 1));

    painter.setFont(GetSmallDialogFont());
    const QRect line(number.right(), kAir, column.right() - number.right(), lineHeight);
    drawLine(line, ports_[port].status);
    drawLine(line.translated(0, lineHeight), ports_[port].detail);
    painter.drawLine(column.topRight(), column.bottomRight());
  }
  drawLine(column, progress_);
}

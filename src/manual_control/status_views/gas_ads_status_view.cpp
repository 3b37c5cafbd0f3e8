#include "manual_control/status_views/gas_ads_status_view.h"

#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include "foundation/format.h"
#include "foundation/option_flags.h"
#include "manual_control/schematic/sketch.h"
#include "texts/status_views.h"
#include "units/units_type.h"
#include "units/value_types/adsorption_values.h"
#include "units/value_types/result_values.h"

namespace {

using SReading = CGasAdsStatusView::SPortData::SReading;

constexpr int kPreferredChars = 122;
constexpr int kLinesPerPort = 8;
constexpr int kMarginChars = 2;
constexpr int kLabelChars = 9;

/// In the order of `EAnalysisPhase`.
constexpr std::array kStageTexts{text::StageIdle,       text::StagePreparation, text::StageAnalysis,
                                 text::StageFinalSteps, text::StageCanceled,    text::StageTermination};

struct SPhaseBar {
  EAnalysisPhase phase;
  TextId caption;
  QColor colour;
  /// Where the bar ends, as a share of the width of all, without and with the third phase.
  double end, endWithThird;
};

constexpr SPhaseBar kPhaseBars[] = {
    {EAnalysisPhase::Preparation, text::PhaseBarPreparation, {0, 128, 0}, 0.25, 0.2},
    {EAnalysisPhase::Analysis, text::PhaseBarAnalysis, {0, 0, 128}, 0.75, 0.66},
    {EAnalysisPhase::FinalSteps, text::PhaseBarFinalSteps, {230, 230, 20}, 0.75, 0.8},
    {EAnalysisPhase::Termination, text::PhaseBarTermination, {90, 90, 90}, 1, 1},
};
constexpr QColor kAlertColour(192, 0, 0);

/// The part of the current phase's bar that is still to come: a pale shade of its colour, so that the phase under way
/// shows on the bars as soon as it begins, while the phases before it read as done and those after it stay white.
QColor ToCome(const QColor& colour) {
  constexpr int kShare = 5;  // One part of the colour to four of white.
  const auto mix = [](int part) { return (part + 255 * (kShare - 1)) / kShare; };
  return {mix(colour.red()), mix(colour.green()), mix(colour.blue())};
}

/// The bar of the phase under way: filled by its percent, the rest in its pale shade, its caption in bold.
void DrawCurrentBar(QPainter& painter, const QRect& box, const QColor& colour, const CStr& caption, int percent) {
  const QPen outline = painter.pen();
  DrawProgressBar(painter, box, colour, {}, percent);
  painter.save();
  const int done = box.width() * std::clamp(percent, 0, 100) / 100;
  painter.fillRect(box.x() + done, box.y(), box.width() - done, box.height(), ToCome(colour));
  QFont bold = painter.font();
  bold.setBold(true);
  painter.setFont(bold);
  painter.setPen(QColor(160, 160, 160));
  painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, caption.ToQString());
  painter.setPen(outline);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(box);
  painter.restore();
}

template <class Value>
SReading MakeReading(bool valid, double value, int digits = CGasAdsStatusView::kUseFormatter) {
  SReading reading{valid, value, digits, {}};
  if (!valid) return reading;
  reading.text =
      digits < 0 ? Value(value).GetDisplayText() : CBaseFormatter::ApplyFormat(value, SNumericFormat::Fixed(0, digits));
  return reading;
}

template <class Value>
void Reformat(SReading& reading) {
  reading = MakeReading<Value>(reading.valid, reading.value, reading.digits);
}

void DrawLine(QPainter& painter, const QFont& font, const QRect& box, const CStr& text, Qt::Alignment align) {
  painter.setFont(font);
  // Display texts are filled with blanks, which would push them off centre.
  const QString line = painter.fontMetrics().elidedText(text.ToQString().simplified(), Qt::ElideRight, box.width());
  painter.drawText(box, align | Qt::AlignVCenter, line);
}

void DrawBox(QPainter& painter, const QRect& box) {
  painter.save();
  painter.setPen(sketch::kFaintLine);
  painter.setBrush(sketch::kPanel);
  painter.drawRect(box);
  painter.restore();
}

}  // namespace

CGasAdsStatusView::CGasAdsStatusView(CPanelHost* frame, int portCount, const QColor& textColour,
                                     const QColor& background)
    : CGasAdsStatusView(frame, portCount, {}, textColour, background) {
  for (int port = 0; port < portCount; ++port) ports_[port].emplace().portNumber = port;
}

CGasAdsStatusView::CGasAdsStatusView(CPanelHost* frame, int portCount, std::span<const int> ports,
                                     const QColor& textColour, const QColor& background)
    : CKQDrawView(frame, background),
      ports_(portCount),
      textColour_(textColour),
      scrollBar_(new QScrollBar(Qt::Vertical, this)) {
  for (int port : ports) ports_.at(port).emplace().portNumber = port;
  scrollBar_->hide();
  connect(scrollBar_, &QScrollBar::valueChanged, this, [this] { update(); });
  LoadLabels();
}

void CGasAdsStatusView::LoadLabels() {
  const CBaseUnits& units = GetBaseUnits();
  headings_ = {
      .stage = CStr(text::StatusStageHeading),
      .counter = CStr(text::StatusPointHeading),
      .pressure = LoadFormat(text::StatusPressureHeading) % units.GetUnitsLabel(UnitsOf<GasPressureSym_T>()) %
                  DPressureAbs().GetUnitsLabel(),
      .relPressure = DPressureRel().GetUnitsLabel(),
      .volumeAdsorbed = LoadFormat(text::StatusQuantityHeading) % DVolumeAds().GetUnitsLabel(),
      .po = LoadFormat(text::StatusPoHeading) % units.GetUnitsLabel(UnitsOf<GasPo_T>()) % DPoPress().GetUnitsLabel(),
      .elapsed = CStr(text::StatusElapsedHeading),
      .gas = CStr(text::StatusGasHeading),
  };
  const WholeSampleLabels wholeSample(true);
  headings_.wholeSampleVolume = LoadFormat(text::StatusQuantityHeading) % DVolumeAds().GetUnitsLabel();
}

void CGasAdsStatusView::OnUnitsChanged() {
  LoadLabels();
  for (auto& port : ports_) {
    if (!port) continue;
    Reformat<DPressureReading>(port->pressure);
    Reformat<DPressureReading>(port->relPressure);
    Reformat<DVolumeAds>(port->volumeAdsorbed);
    Reformat<DPoPress>(port->po);
  }
  update();
}

// The data.

const CGasAdsStatusView::SPortData* CGasAdsStatusView::GetPortData(int port) const {
  return port >= 0 && port < std::ssize(ports_) && ports_[port] ? &*ports_[port] : nullptr;
}

CGasAdsStatusView::SPortData* CGasAdsStatusView::Change(int port) {
  if (!GetPortData(port)) return nullptr;
  update();
  return &*ports_[port];
}

void CGasAdsStatusView::SetPortSample(int port, const CStr& name, const CStr& auditedName) {
  if (SPortData* data = Change(port)) data->sample = IsOptionSet(EOption::LogonAndAudit) ? auditedName : name;
}

void CGasAdsStatusView::SetPortPhase(int port, EAnalysisPhase phase, bool alert, int percent) {
  SPortData* data = Change(port);
  if (!data) return;
  const bool canceled = phase == EAnalysisPhase::Canceled;
  data->status = CStr(alert && !canceled ? text::PortSuspended : kStageTexts.at(static_cast<int>(phase)));
  data->phase = canceled ? EAnalysisPhase::Termination : phase;
  data->alert = alert;
  data->percent = percent;
}

void CGasAdsStatusView::SetPortStatusText(int port, const CStr& status) {
  if (SPortData* data = Change(port)) data->status = status;
}

void CGasAdsStatusView::SetPortCounter(int port, bool valid, int value, int limit) {
  SPortData* data = Change(port);
  if (!data) return;
  data->counter =
      valid ? CStr(LoadFormat(limit > 0 ? text::StatusPointOfTotal : text::StatusPoint) % value % limit) : CStr();
}

void CGasAdsStatusView::SetPortPressure(int port, bool valid, double value, int digits) {
  if (SPortData* data = Change(port)) data->pressure = MakeReading<DPressureReading>(valid, value, digits);
}

void CGasAdsStatusView::SetPortRelPressure(int port, bool valid, double value, int digits) {
  if (SPortData* data = Change(port)) data->relPressure = MakeReading<DPressureReading>(valid, value, digits);
}

void CGasAdsStatusView::SetPortVolumeAdsorbed(int port, bool valid, double value) {
  if (SPortData* data = Change(port)) data->volumeAdsorbed = MakeReading<DVolumeAds>(valid, value);
}

void CGasAdsStatusView::SetPortWholeSample(int port, bool wholeSample) {
  if (SPortData* data = Change(port)) data->wholeSample = wholeSample;
}

void CGasAdsStatusView::SetPortPo(int port, bool valid, double value) {
  if (SPortData* data = Change(port)) data->po = MakeReading<DPoPress>(valid, value);
}

void CGasAdsStatusView::SetPortElapsed(int port, bool valid, int count) {
  SPortData* data = Change(port);
  if (data) data->elapsed = valid ? CStr(MakeFormat(L"%d:%02d") % (count / 60) % (count % 60)) : CStr();
}

void CGasAdsStatusView::SetPortGas(int port, const CStr& gas) {
  if (SPortData* data = Change(port)) data->gas = gas;
}

void CGasAdsStatusView::SetPortMessage(int port, const CStr& message) {
  if (SPortData* data = Change(port)) data->message = message;
}

void CGasAdsStatusView::SetPortShowThirdPhase(int port, bool show) {
  if (SPortData* data = Change(port)) data->showThirdPhase = show;
}

int CGasAdsStatusView::GetActivePortCount() const {
  return static_cast<int>(std::ranges::count_if(ports_, [](const auto& port) { return port.has_value(); }));
}

void CGasAdsStatusView::ResetToPort(int port) {
  std::ranges::fill(ports_, std::nullopt);
  ports_.at(port).emplace().portNumber = port;
  updateGeometry();
  OnSizeHook(width(), height());
  update();
}

bool CGasAdsStatusView::AnyPortStarted() const {
  return std::ranges::any_of(ports_, [](const auto& port) { return port && port->phase != EAnalysisPhase::None; });
}

bool CGasAdsStatusView::IsFirstActivePort(const SPortData& port) const {
  const auto first = std::ranges::find_if(ports_, [](const auto& slot) { return slot.has_value(); });
  return first != ports_.end() && (*first)->portNumber == port.portNumber;
}

// The layout.

void CGasAdsStatusView::SetSpreadPorts(bool spread) {
  spreadPorts_ = spread;
  update();
}

int CGasAdsStatusView::LineHeight() { return GetDialogFontMetrics().lineSpacing(); }

int CGasAdsStatusView::CharWidth() { return GetDialogFontMetrics().averageCharWidth(); }

int CGasAdsStatusView::GetPreferredHeight() const {
  return kLinesPerPort * LineHeight() * std::max(GetActivePortCount(), 1);
}

QSize CGasAdsStatusView::sizeHint() const { return {kPreferredChars * CharWidth(), GetPreferredHeight()}; }

void CGasAdsStatusView::OnSizeHook(int width, int height) {
  const int barWidth = scrollBar_->sizeHint().width();
  scrollBar_->setGeometry(width - barWidth, 0, barWidth, height);
  scrollBar_->setRange(0, std::max(GetPreferredHeight() - height, 0));
  scrollBar_->setPageStep(height);
  scrollBar_->setSingleStep(LineHeight());
  scrollBar_->setVisible(scrollBar_->maximum() > 0);
}

void CGasAdsStatusView::wheelEvent(QWheelEvent* event) { static_cast<QObject*>(scrollBar_)->event(event); }

QRect CGasAdsStatusView::CellRect(const QRect& row, int first, int widths) {
  const int step = row.width() / kRowWidths;
  const int width = first + widths == kRowWidths ? row.width() - first * step : widths * step;
  return {row.x() + first * step, row.y(), width, row.height()};
}

std::vector<CGasAdsStatusView::SCell> CGasAdsStatusView::GetCells(const SPortData& port) const {
  return {{headings_.stage, port.status},
          {headings_.counter, port.counter},
          {headings_.pressure, port.pressure.text},
          {headings_.relPressure, port.relPressure.text},
          {headings_.Quantity(port), port.volumeAdsorbed.text},
          {headings_.po, port.po.text},
          {headings_.elapsed, port.elapsed}};
}

// The painting.

void CGasAdsStatusView::DrawLabel(QPainter& painter, const QRect& box, const CStr& text, Qt::Alignment align) {
  DrawLine(painter, GetDialogFont(), box, text, align);
}

void CGasAdsStatusView::DrawValue(QPainter& painter, const QRect& box, const CStr& text, Qt::Alignment align) {
  DrawLine(painter, GetSmallDialogFont(), box, text, align);
}

void CGasAdsStatusView::DrawColumnHeaders(QPainter& painter, const QRect& row, std::span<const SCell> cells,
                                          int first) {
  for (const SCell& cell : cells) {
    DrawLabel(painter, CellRect(row, first, cell.widths), cell.heading);
    first += cell.widths;
  }
}

void CGasAdsStatusView::DrawPortValues(QPainter& painter, const QRect& row, std::span<const SCell> cells, int first) {
  for (const SCell& cell : cells) {
    DrawValue(painter, CellRect(row, first, cell.widths), cell.value);
    first += cell.widths;
  }
}

CStr CGasAdsStatusView::MessageText(const SPortData& port) {
  return port.alert ? CStr(LoadFormat(text::PortSuspendedMessage) % port.message) : port.message;
}

void CGasAdsStatusView::Draw(QPainter& painter) {
  const int margin = kMarginChars * CharWidth();
  const int barWidth = scrollBar_->isHidden() ? 0 : scrollBar_->width();
  const int gaps = GetActivePortCount() - 1;
  const int spacing = spreadPorts_ && gaps > 0 ? std::max(height() - GetPreferredHeight(), 0) / gaps : 0;

  painter.setPen(textColour_);
  QRect area(margin, GetTopMargin() - scrollBar_->value(), width() - barWidth - 2 * margin, height());
  for (const auto& port : ports_) {
    if (port) area.translate(0, DrawPort(painter, *port, area) + spacing);
  }
}

int CGasAdsStatusView::DrawPort(QPainter& painter, const SPortData& port, const QRect& area) const {
  constexpr int kAir = 3;
  const int line = LineHeight();
  const int labelWidth = kLabelChars * CharWidth();
  const auto label = [&](const QRect& row) { return QRect(area.x(), row.y(), labelWidth, row.height()); };

  QRect row(area.x() + labelWidth, area.y(), area.width() - labelWidth, 2 * line - kAir);
  DrawLabel(painter, label(row), LoadFormat(text::StatusPortTitle) % (port.portNumber + 1), Qt::AlignLeft);
  DrawPortPhases(painter, port, row);

  row = QRect(row.x(), row.bottom() + kAir + 1, row.width(), line);
  DrawLabel(painter, label(row), CStr(text::StatusSampleLabel), Qt::AlignLeft);
  DrawValue(painter, row, port.sample, Qt::AlignLeft);

  const std::vector<SCell> cells = GetCells(port);
  row.translate(0, line + kAir);
  DrawColumnHeaders(painter, row, cells);
  row.translate(0, line);
  DrawPortValues(painter, row, cells);

  row.translate(0, line + kAir);
  row.setHeight(line + kAir);
  DrawLabel(painter, label(row), CStr(text::StatusMessageLabel), Qt::AlignLeft);
  DrawBox(painter, row);
  DrawValue(painter, row.adjusted(kAir, 1, -kAir, 0), MessageText(port), Qt::AlignLeft);
  return kLinesPerPort * line;
}

void CGasAdsStatusView::DrawPortPhases(QPainter& painter, const SPortData& port, const QRect& bars) const {
  painter.save();
  painter.setPen(sketch::kHairline);
  painter.setFont(GetDialogFont());
  int start = 0;
  for (const SPhaseBar& bar : kPhaseBars) {
    const int end = static_cast<int>(bars.width() * (port.showThirdPhase ? bar.endWithThird : bar.end));
    if (end == start) continue;
    const QRect box(bars.x() + start, bars.y(), end - start, bars.height());
    const QColor& colour = port.alert ? kAlertColour : bar.colour;
    if (bar.phase == port.phase) {
      DrawCurrentBar(painter, box, colour, CStr(bar.caption), port.percent);
    } else {
      DrawProgressBar(painter, box, colour, CStr(bar.caption), port.GetPhasePercent(bar.phase));
    }
    start = end;
  }
  painter.restore();
}

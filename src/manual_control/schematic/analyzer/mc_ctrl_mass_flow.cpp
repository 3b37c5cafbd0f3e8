#include "manual_control/schematic/analyzer/mc_ctrl_mass_flow.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "foundation/format.h"
#include "instrument/status/manual_state.h"
#include "manual_control/schematic/sketch.h"
#include "texts/schematic.h"
#include "ui_framework/forms.h"
#include "units/value_types/instrument_values.h"

namespace {

using namespace form;

// From the element's corner.
constexpr QSize kControllerSize(6 * sketch::kCell, 6 * sketch::kCell);
constexpr double kPipeX = 2 * sketch::kCell;
constexpr QRectF kBody(2, 6, 28, 34);
constexpr QRectF kFirstLine(35, 8, 74, 15);

enum Control { Flow = 2306, FullScale = 2307, GasConstant = 2308, FlowUnit = 2309, FullScaleUnit = 2310 };

// clang-format off
const Template kMassFlowForm{15055, L"Mass Flow of %1%", [] { return Column{
    Rows{
        {Label{L"&Flow:"},        Edit{Flow},         Unit{FlowUnit}},
        {Label{L"Full scale:"},   Value{FullScale},   Unit{FullScaleUnit}},
        {Label{L"Gas constant:"}, Value{GasConstant}},
    },
    OkCancel{},
}; }};
// clang-format on

/// Truncates; what the analyzer reports may be negative or no number.
unsigned short WholeFlow(double flow) {
  return flow > 0 ? static_cast<unsigned short>(std::min<double>(flow, std::numeric_limits<unsigned short>::max())) : 0;
}

void DrawFlow(QPainter& painter, const QRectF& line, const QString& caption, double flow) {
  constexpr double kNumberLeft = 14;
  constexpr double kUnitLeft = 40;
  const QRectF number(line.left() + kNumberLeft, line.top(), kUnitLeft - kNumberLeft - 3, line.height());
  sketch::DrawText(painter, line, Qt::AlignLeft, caption, sketch::PlainFont(), sketch::kMutedInk);
  sketch::DrawText(painter, number, Qt::AlignRight, QString::number(std::trunc(flow + 0.5) + 0.0, 'f', 0),
                   sketch::BoldFont(), sketch::kInk);
  sketch::DrawText(painter, line.adjusted(kUnitLeft, 0, 0, 0), Qt::AlignLeft, CStr(text::MassFlowUnit).ToQString(),
                   sketch::SmallFont(), sketch::kMutedInk);
}

}  // namespace

CMCCtrlMassFlow::CMCCtrlMassFlow(char key, CManualState& state)
    : CMCCtrlBitmap(key, kControllerSize, element_menu::MassFlow), state_(state) {}

void CMCCtrlMassFlow::SetValues(double flow, double target, double fullScale, double gasConstant) {
  flow_ = flow;
  target_ = target;
  fullScale_ = fullScale;
  gasConstant_ = gasConstant;
  SetFrame(target >= 1 ? 1 : 0);
}

QRectF CMCCtrlMassFlow::GetPaintBounds() const {
  return CMCCtrlBitmap::GetPaintBounds() | kFirstLine.translated(GetPosition());
}

QRectF CMCCtrlMassFlow::GetFocusBounds() const { return kBody.adjusted(-3, -3, 3, 3).translated(GetPosition()); }

void CMCCtrlMassFlow::Draw(QPainter& painter) const {
  constexpr double kHeadHeight = 13;
  const QRectF pipe = GetBounds().translated(kPipeX, 0);
  sketch::DrawPipe(painter, {pipe.topLeft(), pipe.bottomLeft()});

  const QRectF body = kBody.translated(GetPosition());
  const QRectF window = body.adjusted(3, kHeadHeight, -3, -3);
  QFont tag = sketch::BoldFont();
  tag.setPixelSize(8);
  sketch::DrawBox(painter, body, 4, sketch::kOutline);
  sketch::DrawText(painter, {body.topLeft(), QSizeF(body.width(), kHeadHeight + 1)}, Qt::AlignHCenter,
                   QStringLiteral("MFC"), tag, sketch::kPaper);
  sketch::DrawBox(painter, window, 2, sketch::Shaded(window, GetColor()));

  // An arrow while gas is asked for, else a bar.
  const QPointF centre = window.center();
  const bool active = GetFrame() != 0;
  painter.setPen(QPen(active ? sketch::kPaper : sketch::kOutline, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  if (active) painter.drawLine(centre + QPointF(0, 5), centre - QPointF(0, 5));
  painter.drawPolyline(QPolygonF{{-4.5, 0}, {0, active ? -5.0 : 0}, {4.5, 0}}.translated(centre));

  const QRectF line = kFirstLine.translated(GetPosition());
  DrawFlow(painter, line, QStringLiteral("C:"), flow_);
  DrawFlow(painter, line.translated(0, line.height()), QStringLiteral("T:"), target_);
}

void CMCCtrlMassFlow::ActuateMenu(CommandId command, QWidget& view) {
  if (command == command::ZeroMassFlow) state_.ZeroMassFlow(GetGroupIndex());
  if (command == command::ZeroAllMassFlows) state_.ZeroAllMassFlows();
  if (command == command::SetMassFlow || command == command::SetAllMassFlows)
    EditFlow(view, command == command::SetAllMassFlows);
}

void CMCCtrlMassFlow::EditFlow(QWidget& view, bool allControllers) {
  const CStr subject = allControllers ? CStr(text::AllMassFlowControllers)
                                      : CStr(LoadFormat(text::MassFlowController) % (GetGroupIndex() + 1));
  // One flow for all goes to each controller, so it is held to the smallest full scale among them.
  const double fullScale = allControllers ? *std::ranges::min_element(state_.GetRecord().flowFullScale) : fullScale_;
  UMCFlowRate flow(WholeFlow(target_));
  CMessageFormDlg dialog(view.window(), kMassFlowForm, false, subject);
  dialog.AddField<CKQNumericEditField>(Flow, &flow, 0, 0)->SetRange(0, WholeFlow(fullScale * gasConstant_));
  dialog.SetFieldText(FullScale, DMFCFullScale(fullScale).GetEditText());
  dialog.SetFieldText(GasConstant, DMFCGasConstant(gasConstant_).GetEditText());
  for (const int unit : {FlowUnit, FullScaleUnit}) dialog.SetFieldText(unit, text::MassFlowUnit);
  if (!Confirm(dialog, view)) return;
  allControllers ? state_.SetAllMassFlows(flow.GetValue()) : state_.SetMassFlow(GetGroupIndex(), flow.GetValue());
}

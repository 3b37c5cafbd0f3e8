#include "degas/ui/schematic/mc_ctrl_dsg_heater.h"

#include <QPainter>
#include <QPainterPath>

#include "degas/ui/schematic/dsg_valves.h"
#include "degas/unit/manual_dsg_src.h"
#include "foundation/format.h"
#include "manual_control/schematic/sketch.h"
#include "texts/schematic.h"
#include "ui_framework/forms.h"
#include "ui_framework/menus/menu.h"
#include "ui_framework/menus/menu_template.h"
#include "units/value_types/degas_values.h"

namespace {

using namespace form;
using namespace sketch;

constexpr QSize kHeaterSize(6 * kCell, 3 * kCell);
/// From the axis of the port's pipe.
constexpr double kHalfBoxWidth = 26;
constexpr double kFirstLine = 27;
constexpr double kLineHeight = 14;
constexpr double kLinePitch = 15;
constexpr double kCaptionWidth = 90;
constexpr int kLines = 3;
/// From this temperature on the heater's thermocouple reads nothing useful.
constexpr std::uint16_t kNoReading = 900;
/// A rate below this, as of a heater that was never set, is offered as the fastest.
constexpr double kSlowestOffered = 0.15;
constexpr double kFastestRate = 10.0;

enum Control { Rate = 149, RateLabel = 150, RateUnit = 151, Target = 152, TargetLabel = 153, TargetUnit = 154 };

const Template kHeaterForm{7022, L"Port %1% Heater Settings", [] {
                             return Column{
                                 Rows{
                                     NumberRow(L"&Target:", Target, TargetLabel, TargetUnit),
                                     NumberRow(L"&Ramp rate:", Rate, RateLabel, RateUnit),
                                 },
                                 OkCancel{},
                             };
                           }};

const menu::Template kHeaterMenu{
    element_menu::Heater, {menu::Item(command::HeaterSettings, L"&Heat..."), menu::Item(command::HeaterOff, L"&Off")}};

template <class Value>
Value Clamped(double value) {
  const Value limits;
  return Value(std::clamp(value, limits.GetMin(), limits.GetMax()));
}

}  // namespace

CMCCtrlDSGHeater::CMCCtrlDSGHeater(char key, CManualDSGSrc& source)
    : CMCCtrlBitmap(key, kHeaterSize, element_menu::Heater), source_(source) {}

void CMCCtrlDSGHeater::SetState(bool on, std::uint16_t target, double rampRate, std::uint16_t temperature) {
  SetFrame(on ? On : Off);
  target_ = target;
  rampRate_ = rampRate;
  temperature_ = temperature;
}

QRectF CMCCtrlDSGHeater::GetValueBox(int line) const {
  const double axis = GetBounds().center().x();
  return {axis - kHalfBoxWidth, GetBounds().top() + kFirstLine + line * kLinePitch, 2 * kHalfBoxWidth, kLineHeight};
}

QRectF CMCCtrlDSGHeater::GetPaintBounds() const {
  QRectF bounds = CMCCtrlBitmap::GetPaintBounds() | GetValueBox(0) | GetValueBox(2);
  if (GetGroupIndex() == 1) bounds.setLeft(GetValueBox(0).left() - kCaptionWidth - 2);
  return bounds.adjusted(-1, -1, 1, 1);
}

void CMCCtrlDSGHeater::Draw(QPainter& painter) const {
  constexpr int kTurns = 3;
  const QRectF box = GetBounds();
  const double axis = box.center().x();

  // The end of the port's tube, in the mantle.
  const QRectF mantle(axis - 15, box.top() + 3, 30, box.height() - 4);
  const QRectF bulb(axis - 5, box.top() + 5, 10, 14);
  DrawPipe(painter, {QPointF(axis, box.top()), QPointF(axis, bulb.top() + 2)});
  QPainterPath casing;
  casing.addRoundedRect(mantle, 4, 4);
  QPainterPath well;
  well.addRoundedRect(bulb.adjusted(-2, -6, 2, 2), 6, 6);
  painter.setPen(QPen(kOutline, 1.1, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  painter.setBrush(Shaded(mantle, GetColor()));
  painter.drawPath(casing - well);
  painter.setPen(QPen(kPipe, 1.1));
  painter.setBrush(kPaper);
  painter.drawRoundedRect(bulb, 5, 5);
  painter.setPen(QPen(IsOn() ? kHot.darker(150) : kPipe, 0.6));
  painter.setBrush(IsOn() ? kHot : kPanel);
  for (int turn = 0; turn < kTurns; ++turn) {
    for (const double side : {-1, 1})
      painter.drawEllipse(QPointF(axis + side * 10.5, mantle.top() + 5 + turn * 5), 1.7, 1.7);
  }

  for (int line = 0; line < kLines; ++line) {
    const QRectF valueBox = GetValueBox(line);
    const CStr value = GetLineText(line);
    DrawBox(painter, valueBox, 2, value.IsEmpty() ? kPanel : kPaper, kHairline);
    DrawText(painter, valueBox.adjusted(3, 0, -3, 0), Qt::AlignRight, value.ToQString(), SmallFont(true), kInk);
    if (GetGroupIndex() != 1) continue;
    const QRectF caption(valueBox.left() - kCaptionWidth - 2, valueBox.top(), kCaptionWidth, kLineHeight);
    DrawText(painter, caption, Qt::AlignRight, GetCaption(line).ToQString(), SmallFont(), kMutedInk);
  }
}

CStr CMCCtrlDSGHeater::GetLineText(int line) const {
  switch (line) {
    case 0:
      return temperature_ >= kNoReading ? CStr(text::HeaterOutOfRange) : DDSGHeaterTemp(temperature_).GetDisplayText();
    case 1:
      return IsOn() ? DDSGHeaterTemp(target_).GetDisplayText() : CStr();
    case 2:
      return IsOn() ? DHeaterRate(rampRate_).GetDisplayText() : CStr();
    default:
      return {};
  }
}

CStr CMCCtrlDSGHeater::GetCaption(int line) const {
  static constexpr TextId kCaptions[] = {text::HeaterCurrentCaption, text::HeaterTargetCaption,
                                         text::HeaterRampCaption};
  if (line < 0 || line >= kLines) return {};
  return LoadFormat(kCaptions[line]) % DDSGHeaterTemp().GetUnitsLabel();
}

void CMCCtrlDSGHeater::DoSetupMenu(zMenu& menu) const { menu.EnableMenuItem(command::HeaterOff, IsOn()); }

void CMCCtrlDSGHeater::ActuateMenu(CommandId command, QWidget& view) {
  if (command == command::HeaterSettings) EditSettings(view);
  if (command == command::HeaterOff) SwitchOff();
}

void CMCCtrlDSGHeater::Activate(QWidget& view) { IsOn() ? SwitchOff() : EditSettings(view); }

void CMCCtrlDSGHeater::EditSettings(QWidget& view) {
  auto target = Clamped<DDSGHeaterTemp>(target_);
  auto rate = Clamped<DHeaterRate>(rampRate_);
  if (rate.GetValue() < kSlowestOffered) rate.SetValue(kFastestRate);

  CMessageFormDlg dialog(view.window(), kHeaterForm, false, CStr::FromInt(GetGroupIndex()));
  dialog.AddField<CKQNumericEditField>(Target, &target, TargetLabel, TargetUnit);
  dialog.AddField<CKQNumericEditField>(Rate, &rate, RateLabel, RateUnit);
  if (!Confirm(dialog, view)) return;
  SwitchOn(rate.GetValue(), RoundToUInt16(target.GetValue()));
}

void CMCCtrlDSGHeater::SwitchOn(double rampRate, std::uint16_t target) {
  source_.SendHeaterSetting(GetPort(), true, target, static_cast<float>(rampRate));
}

void CMCCtrlDSGHeater::SwitchOff() {
  source_.SendHeaterSetting(GetPort(), false, target_, static_cast<float>(rampRate_));
}

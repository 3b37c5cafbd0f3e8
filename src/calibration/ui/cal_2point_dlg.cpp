#include "calibration/ui/cal_2point_dlg.h"

#include "calibration/calibration_steps.h"
#include "calibration/ui/position_forms.h"
#include "foundation/format.h"
#include "instrument/calibration/cal_texts.h"
#include "instrument/config/inst_config_5917.h"
#include "texts/calibration_runs.h"
#include "ui_framework/forms.h"
#include "units/value_types.h"

namespace {

using namespace form;
using EMode = CCal2PointDlg::EMode;

/// From a low point's control to the high point's.
constexpr int kHighOffset = CCal2PointDlg::HighValue - CCal2PointDlg::LowValue;

Element PointsPage(const std::wstring& advice, int first, int last, bool bothEnds) {
  std::vector<Cells> lines;
  if (bothEnds) lines.push_back({Gap{}, Label{L"Low point"}.Bold().Span(3), Gap{}, Label{L"High point"}.Bold()});
  for (int position = first; position <= last; ++position) {
    Cells& line = lines.emplace_back(Cells{Label{PositionCaption(position) + L":"}});
    const auto addEnd = [&](int offset) {
      line.insert(line.end(),
                  {Value{CCal2PointDlg::LowValue + offset}.Chars(9).RightAligned(),
                   Unit{CCal2PointDlg::LowUnit + offset}, Button{CCal2PointDlg::SetLow + offset, L"Set..."}});
    };
    addEnd(position);
    if (!bothEnds) continue;
    line.push_back(Gap{});
    addEnd(position + kHighOffset);
  }
  return Column{Text{advice}, Rows(lines), Buttons{Button{OkButton, L"Close"}.Default()}};
}

const Template kVacuumForm{
    15039, L"Vacuum Gauge Calibration - %1%", [] {
      return PointsPage(L"Bring the manifold to each pressure, then set the point to what the reference gauge reads.",
                        kManifoldPosition, kManifoldPosition, true);
    }};

const Template kTemperaturesForm{
    15040, L"Two-Point Temperature Calibration - %1%", [] {
      return PointsPage(
          L"Bring the port to each temperature, then set the point to what the reference thermometer reads.", 0,
          kAnalyzerPorts - 1, true);
    }};

const Template kOffsetsForm{15041, L"Temperature Offsets - %1%", [] {
                              return PointsPage(L"Set each sensor to what a reference thermometer beside it reads.", 0,
                                                kManifoldPosition, false);
                            }};

const Template kPointForm{15038, L"Calibrate %1% - %2%", [] {
                            return Column{
                                Value{CCalPointDlg::Sensor}.Chars(60).Bold(),
                                Rows{NumberRow(L"Reference &temperature:", CCalPointDlg::Reference,
                                               CCalPointDlg::Quantity, CCalPointDlg::ReferenceUnit)},
                                OkCancel{},
                            };
                          }};

int FormOf(EMode mode) {
  if (mode == EMode::VacuumGauge) return kVacuumForm;
  return mode == EMode::TemperaturePoints ? kTemperaturesForm : kOffsetsForm;
}

int OffsetOf(auto point) { return point.position + (point.end == ECalPoint::High ? kHighOffset : 0); }

}  // namespace

CCal2PointDlg::CCal2PointDlg(EMode mode, CCalSystem& system)
    : CalRequestDialog(system, FormOf(mode), text::CalibrationRefused), mode_(mode) {
  for (const SPoint point : GetPoints())
    AddField<CKQButtonField>(SetLow + OffsetOf(point), [this, point] { Calibrate(point); });
  ShowPoints();
}

std::vector<CCal2PointDlg::SPoint> CCal2PointDlg::GetPoints() const {
  const uint32_t first = mode_ == EMode::VacuumGauge ? kManifoldPosition : 0;
  const uint32_t end = mode_ == EMode::TemperaturePoints ? kAnalyzerPorts : kSensorPositions;
  std::vector<SPoint> points;
  for (uint32_t position = first; position < end; ++position) {
    points.push_back({position, ECalPoint::Low});
    if (mode_ != EMode::TemperatureOffsets) points.push_back({position, ECalPoint::High});
  }
  return points;
}

CCal2PointDlg::SStored CCal2PointDlg::GetStored(SPoint point) const {
  const SCalRecord& record = system_.GetCalDat().GetData();
  if (mode_ == EMode::TemperatureOffsets) {
    const SCalOnePoint& offset = record.temperatureOffsets[point.position];
    return {DCalTempOffset(offset.value), offset.date};
  }
  const bool low = point.end == ECalPoint::Low;
  if (mode_ == EMode::VacuumGauge) {
    const SCalTwoPoint& gauge = record.vacuumGauge;
    return low ? SStored{DCalVacLowPoint(gauge.value1), gauge.date1}
               : SStored{DCalVacHighPoint(gauge.value2), gauge.date2};
  }
  const SCalTwoPoint& port = record.temperaturePoints[point.position];
  return low ? SStored{DCalTempLowPoint(port.value1), port.date1} : SStored{DCalTempHighPoint(port.value2), port.date2};
}

void CCal2PointDlg::ShowPoints() {
  for (const SPoint point : GetPoints()) {
    const auto [value, date] = GetStored(point);
    SetFieldText(LowValue + OffsetOf(point), date == kNeverCalibrated ? text::CalPointNotSet : value.GetEditText());
    SetFieldText(LowUnit + OffsetOf(point), value.GetUnitsLabel());
  }
}

void CCal2PointDlg::Calibrate(SPoint point) {
  TFormattedNumeric<double> value = GetStored(point).value;
  const CStr sensor = GetPositionName(point.position);
  const TextId quantity = mode_ == EMode::VacuumGauge ? text::CalReferenceVacuum : text::CalReferenceTemperature;
  if (!CCalPointDlg(this, *system_.GetConfig(), value, sensor, quantity, point.end).RunModal()) return;
  pending_ = point;
  SetWaiting(CheckSent(Send(point, static_cast<float>(value.GetValue()))));
}

bool CCal2PointDlg::Send(SPoint point, float value) {
  CComOperFE& analyzer = system_.GetOperFE();
  if (mode_ == EMode::VacuumGauge) return analyzer.SendVacuumGaugePoint(*this, {point.end, value, CalDateNow()});
  if (mode_ == EMode::TemperatureOffsets)
    return analyzer.SendTemperatureOffset(*this, {point.position, value, CalDateNow()});
  return analyzer.SendTemperaturePoint(*this, {point.position, point.end, value, CalDateNow()});
}

void CCal2PointDlg::SetWaiting(bool waiting) {
  EnableField(OkButton, !waiting);
  for (const SPoint point : GetPoints()) EnableField(SetLow + OffsetOf(point), !waiting);
}

void CCal2PointDlg::OnCalibrationChanged() {
  ShowPoints();
  SetWaiting(false);

  const TFormattedNumeric<double> value = GetStored(pending_).value;
  const bool low = pending_.end == ECalPoint::Low;
  if (mode_ == EMode::VacuumGauge && low) return Report(text::VacuumLowPointEvent, text::VacuumLowPointSet, &value);
  if (mode_ == EMode::VacuumGauge) return Report(text::VacuumHighPointEvent, text::VacuumHighPointSet, &value);
  if (!low) return Report(text::TemperatureHighPointEvent, text::TemperatureHighPointSet, &value);
  if (mode_ == EMode::TemperaturePoints)
    return Report(text::TemperatureLowPointEvent, text::TemperatureLowPointSet, &value);
  if (pending_.position == kManifoldPosition)
    return Report(text::ManifoldTemperatureEvent, text::ManifoldTemperatureSet, &value);
  Report(text::PortTemperatureEvent, text::PortTemperatureSet, &value);
}

CCalPointDlg::CCalPointDlg(QWidget* parent, const CInstConfigBase& config, TFormattedNumeric<double>& value,
                           const CStr& sensor, TextId quantity, ECalPoint end)
    : CMessageFormDlg(parent, kPointForm) {
  SetTitle(MakeFormat(GetTitle()) % CStr(end == ECalPoint::Low ? text::CalLowPoint : text::CalHighPoint) %
           config.GetDisplayName());
  SetFieldText(Sensor, sensor);
  SetFieldText(Quantity, quantity);
  AddField<CKQNumericEditField>(Reference, &value, 0, ReferenceUnit);
}

#include "instrument/ui/cal_details.h"

#include "instrument/calibration/cal_texts.h"
#include "texts/calibration_display.h"
#include "ui_framework/forms.h"
#include "units/value_types.h"

namespace {

using namespace form;

constexpr int kPorts = kAnalyzerPorts;
constexpr int kNumberChars = 14;
constexpr int kDateChars = 22;

/// The controls of one sensor, evenly spaced: the value's date, the value, the reading's date, the reading.
struct SLine {
  int first;
  int stride = 1;

  int Date(ECalSide side) const { return first + (side == ECalSide::Value ? 0 : 2 * stride); }
  int Number(ECalSide side) const { return Date(side) + stride; }
};

/// The controls of one kind of sensor.
struct SBlock {
  int firstPort;
  int manifold = 0;  ///< 0 when the manifold has no such sensor.

  int Positions() const { return manifold != 0 ? kSensorPositions : kAnalyzerPorts; }
  SLine Line(int position) const { return position < kPorts ? SLine{firstPort + position, kPorts} : SLine{manifold}; }
};

constexpr SBlock kTemperatures{2327, 2325};
constexpr SBlock kTemperaturePairs{2339};
constexpr SBlock kHighRange{2375, 2363};
constexpr SBlock kLowRange{2399, 2367};
constexpr SLine kVacuumGauge{2371};

using Sides = std::initializer_list<ECalSide>;
constexpr Sides kValueOnly{ECalSide::Value};
constexpr Sides kBothSides{ECalSide::Value, ECalSide::Reading};

struct SCaptionedLine {
  std::wstring caption;
  SLine line;
};

Element Table(const std::wstring& title, const std::vector<SCaptionedLine>& sensors, Sides sides) {
  std::vector<Cells> lines{{Gap{}}};
  for (const ECalSide side : sides) {
    lines[0].insert(lines[0].end(), {Label{side == ECalSide::Value ? L"Value" : L"Reading"}.Bold().RightAligned(),
                                     Indent{Label{L"Date"}.Bold()}});
  }
  for (const auto& [caption, line] : sensors) {
    Cells& cells = lines.emplace_back(Cells{Label{caption}});
    for (const ECalSide side : sides) {
      cells.insert(cells.end(), {Value{line.Number(side)}.Chars(kNumberChars).Wide(0).RightAligned(),
                                 Indent{Value{line.Date(side)}.Chars(kDateChars).Wide(0)}});
    }
  }
  return Group{title, Rows(lines)};
}

Element Table(const std::wstring& title, const SBlock& block, Sides sides) {
  std::vector<SCaptionedLine> sensors;
  if (block.manifold != 0) sensors.push_back({L"Manifold:", block.Line(kManifoldPosition)});
  for (int port = 0; port < kPorts; ++port)
    sensors.push_back({L"Port " + std::to_wstring(port + 1) + L":", block.Line(port)});
  return Table(title, sensors, sides);
}

const Template kTemperatureForm{15032, L"Temperature Calibration", [] {
                                  return Column{
                                      Table(L"Temperature offsets", kTemperatures, kValueOnly),
                                      Table(L"Two-point temperatures", kTemperaturePairs, kBothSides),
                                      Buttons{Button{OkButton, L"Close"}.Default()},
                                  };
                                }};

const Template kPressureForm{15033, L"Pressure Calibration", [] {
                               return Column{
                                   Table(L"1000 mmHg transducers", kHighRange, kBothSides),
                                   Table(L"10 mmHg transducers", kLowRange, kBothSides),
                                   Table(L"Vacuum gauge", {{L"Manifold:", kVacuumGauge}}, kBothSides),
                                   Buttons{Button{OkButton, L"Close"}.Default()},
                               };
                             }};

void ShowItem(CKQBaseView& dialog, const SLine& line, ECalSide side, const SCalItem& item) {
  dialog.SetFieldText(line.Date(side), GetCalDateText(item.date));
  dialog.SetFieldText(line.Number(side), item.date == kNeverCalibrated ? CStr(text::CalNotCalibrated) : item.number);
}

void ShowPair(CKQBaseView& dialog, const SLine& line, const SCalSummaryPair& pair,
              const TFormatter<double>& formatter) {
  for (const ECalSide side : kBothSides) ShowItem(dialog, line, side, {pair, side, formatter});
}

void ShowPairs(CKQBaseView& dialog, const SBlock& block, std::span<const SCalSummaryPair> pairs,
               const TFormatter<double>& formatter) {
  for (int position = 0; position < block.Positions(); ++position)
    ShowPair(dialog, block.Line(position), pairs[position], formatter);
}

}  // namespace

void ShowTemperatureDetails(QWidget* parent, const SInstCalSummary& summary) {
  const TFormatter<double>& temperature = DCalTemperature::Formatter();
  CKQFormDialog dialog(parent, kTemperatureForm);
  for (int position = 0; position < kTemperatures.Positions(); ++position)
    ShowItem(dialog, kTemperatures.Line(position), ECalSide::Value, {summary.temperatures[position], temperature});
  ShowPairs(dialog, kTemperaturePairs, summary.temperaturePoints, temperature);
  dialog.RunModal();
}

void ShowPressureDetails(QWidget* parent, const SInstCalSummary& summary) {
  CKQFormDialog dialog(parent, kPressureForm);
  ShowPairs(dialog, kHighRange, summary.transducers1000, DCalPressure1000::Formatter());
  ShowPairs(dialog, kLowRange, summary.transducers10, DCalPressure10::Formatter());
  ShowPair(dialog, kVacuumGauge, summary.vacuumGauge, DCalVacuumGauge::Formatter());
  dialog.RunModal();
}

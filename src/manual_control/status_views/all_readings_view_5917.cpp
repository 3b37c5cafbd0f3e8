#include "manual_control/status_views/all_readings_view_5917.h"

#include "ui_framework/form/form.h"
#include "units/value_types/instrument_values.h"

namespace {

using namespace form;
using Record = SManualStatusRecord;

/// One kind of reading. For the ports, each id is the first of six.
struct SLine {
  using Getter = float (*)(const Record&, int position);

  const wchar_t* caption;
  const TFormatter<double>& (*formatter)();
  int valueId, secondId, unitId;
  Getter value, second = nullptr;
};

template <auto Sensor>
float First(const Record& record, int position) {
  return (record.*Sensor).value[position];
}
template <auto Sensor>
float Second(const Record& record, int position) {
  return (record.*Sensor).second[position];
}
template <auto Values>
float OfPort(const Record& record, int port) {
  return (record.*Values)[port];
}
template <auto Value>
float Single(const Record& record, int) {
  return record.*Value;
}

// clang-format off
constexpr SLine kManifoldLines[] = {
    {L"High-range pressure", DMC1000Torr::Formatter, 2608, 2609, 2610, First<&Record::highRangePressure>, Second<&Record::highRangePressure>},
    {L"Low-range pressure",  DMC10Torr::Formatter,   2611, 2612, 2613, First<&Record::lowRangePressure>,  Second<&Record::lowRangePressure>},
    {L"Vacuum level",        DMCVacLevel::Formatter, 2614, 2615, 2616, Single<&Record::vacuumLevel>,      Single<&Record::secondVacuumLevel>},
    {L"Temperature",         DMC5917Temp::Formatter, 2617, 2618, 2619, First<&Record::temperature>,       Second<&Record::temperature>},
};
constexpr SLine kPortLines[] = {
    {L"High-range pressure", DMC1000Torr::Formatter,      2500, 2506, 2512, First<&Record::highRangePressure>,  Second<&Record::highRangePressure>},
    {L"Low-range pressure",  DMC10Torr::Formatter,        2518, 2524, 2530, First<&Record::lowRangePressure>,   Second<&Record::lowRangePressure>},
    {L"Sample temperature",  DMC5917Temp::Formatter,      2548, 2554, 2560, OfPort<&Record::sampleTemperature>, OfPort<&Record::secondSampleTemperature>},
    {L"Port temperature",    DMC5917Temp::Formatter,      2566, 2572, 2578, First<&Record::temperature>,        Second<&Record::temperature>},
    {L"Furnace temperature", DMC5917Temp::Formatter,      2536, 0,    2542, OfPort<&Record::furnaceTemperature>},
    {L"Furnace target",      DMC5917Temp::Formatter,      2584, 0,    2590, OfPort<&Record::furnaceTarget>},
    {L"Furnace rate",        DTaskHeatingRate::Formatter, 2596, 0,    2602, OfPort<&Record::furnaceRate>},
};
// clang-format on

constexpr int kCaptionChars = 19;
constexpr int kNumberChars = 9;

Element Number(int id) { return Value{id}.Chars(kNumberChars).RightAligned().Wide(0); }

Element ManifoldTable() {
  std::vector<Cells> rows{{Gap{}, Label{L"Reading"}.Bold().RightAligned(), Label{L"Second value"}.Bold(), Gap{}}};
  for (const SLine& line : kManifoldLines)
    rows.push_back(
        {Label{line.caption}.Chars(kCaptionChars), Number(line.valueId), Number(line.secondId), Unit{line.unitId}});
  return Row{Rows(rows), Spring{}};
}

Element PortTable() {
  std::vector<Cells> rows{{Gap{}}};
  for (unsigned port = 1; port <= kAnalyzerPorts; ++port)
    rows.back().insert(rows.back().end(), {Label{L"Port " + std::to_wstring(port)}.Bold().RightAligned(), Gap{}});

  for (const SLine& line : kPortLines) {
    Cells first{Label{line.caption}.Chars(kCaptionChars)};
    Cells second{Label{L"    second value"}};
    for (int port = 0; port < int{kAnalyzerPorts}; ++port) {
      first.insert(first.end(), {Number(line.valueId + port), Unit{line.unitId + port}});
      second.insert(second.end(), {Number(line.secondId + port), Gap{}});
    }
    rows.push_back(first);
    if (line.secondId != 0) rows.push_back(second);
  }
  return Row{Rows(rows), Spring{}};
}

const Template kReadingsForm{
    15036, L"All Readings", [] {
      return Column{Group{L"Manifold", ManifoldTable()}, Group{L"Ports", PortTable()}, Spring{}};
    }};

std::vector<CAllReadingsView::SReading> ListReadings() {
  std::vector<CAllReadingsView::SReading> readings;
  const auto add = [&](const SLine& line, int position, int idOffset) {
    readings.push_back({.formatter = &line.formatter(),
                        .valueId = line.valueId + idOffset,
                        .value = [&line, position](const Record& record) { return line.value(record, position); },
                        .unitId = line.unitId + idOffset,
                        .secondId = line.second ? line.secondId + idOffset : 0,
                        .second = [&line, position](const Record& record) { return line.second(record, position); }});
  };
  for (const SLine& line : kManifoldLines) add(line, kManifoldPosition, 0);
  for (int port = 0; port < int{kAnalyzerPorts}; ++port) {
    for (const SLine& line : kPortLines) add(line, port, port);
  }
  return readings;
}

}  // namespace

CAllReadingsView5917::CAllReadingsView5917(CPanelHost* frame, CManualState& state)
    : CAllReadingsView(frame, kReadingsForm, ListReadings()), CManualSnk(state) {
  CManualSnk::Register();
}

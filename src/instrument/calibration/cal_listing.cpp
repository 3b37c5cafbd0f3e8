#include <ostream>

#include "instrument/calibration/cal_dat.h"
#include "instrument/calibration/cal_texts.h"
#include "texts/calibration_display.h"
#include "units/value_types.h"

namespace {

constexpr wchar_t kIndent[] = L"    ";
constexpr ECalSide kSides[] = {ECalSide::Value, ECalSide::Reading};

CStr Heading(TextId subject, ECalSide side) {
  return CStr(subject) + L" " + CStr(side == ECalSide::Value ? text::CalValueSide : text::CalReadingSide);
}

CStr Equation(TextId label, const CStr& value) { return CStr(label) + L" = " + value; }

CStr ItemText(const SCalItem& item, ECalSide side) {
  if (item.date == kNeverCalibrated) return text::CalNotCalibrated;
  return Equation(text::CalDateLabel, GetCalDateText(item.date)) + L", " +
         Equation(side == ECalSide::Value ? text::CalValueLabel : text::CalReadingLabel, item.number);
}

CStr ItemText(const SCalSummaryPair& pair, ECalSide side, const TFormatter<double>& formatter) {
  return ItemText(SCalItem(pair, side, formatter), side);
}

CStr PortLabel(std::uint32_t port) { return CStr(text::CalPortLabel) + L" " + CStr::FromInt(port + 1); }

void WriteLine(std::wostream& out, const CStr& line) { out << kIndent << line << L'\n'; }

void WriteLine(std::wostream& out, const CStr& label, const CStr& value) { WriteLine(out, label + L": " + value); }

/// One side of the ports' pairs, and an empty line.
void WritePorts(std::wostream& out, std::span<const SCalSummaryPair> pairs, ECalSide side,
                const TFormatter<double>& formatter) {
  for (std::uint32_t port = 0; port < kAnalyzerPorts; ++port)
    WriteLine(out, PortLabel(port), ItemText(pairs[port], side, formatter));
  out << L'\n';
}

/// Begins a section with a single date; false when it was never calibrated, and so is complete.
bool BeginDatedSection(std::wostream& out, TextId heading, CalDate date) {
  out << CStr(heading) << L":\n";
  if (date == kNeverCalibrated) WriteLine(out, text::CalNotCalibrated);
  return date != kNeverCalibrated;
}

}  // namespace

void CCalDat::ListTemperatures(std::wostream& out) const {
  const auto item = [this](std::uint32_t position) {
    return ItemText(SCalItem(summary_.temperatures[position], DCalTemperature::Formatter()), ECalSide::Value);
  };
  out << Heading(text::CalTemperatureHeading, ECalSide::Value) << L'\n';
  WriteLine(out, text::CalManifoldLabel, item(kManifoldPosition));
  for (std::uint32_t port = 0; port < kAnalyzerPorts; ++port) WriteLine(out, PortLabel(port), item(port));
  out << L'\n';
}

void CCalDat::ListTemperaturePairs(std::wostream& out) const {
  for (const ECalSide side : kSides) {
    out << Heading(text::CalTwoPointHeading, side) << L'\n';
    WritePorts(out, summary_.temperaturePoints, side, DCalTemperature::Formatter());
  }
  out << L'\n';
}

void CCalDat::ListVacuumGauge(std::wostream& out) const {
  for (const ECalSide side : kSides) {
    out << Heading(text::CalVacuumGaugeHeading, side) << L":\n";
    WriteLine(out, ItemText(summary_.vacuumGauge, side, DCalVacuumGauge::Formatter()));
    out << L'\n';
  }
  out << L'\n';
}

void CCalDat::ListPressures(std::wostream& out) const {
  for (const ECalSide side : kSides) {
    const auto writeRange = [&](const wchar_t* range, const auto& pairs, const TFormatter<double>& formatter) {
      WriteLine(out, CStr(text::CalManifoldLabel) + range, ItemText(pairs[kManifoldPosition], side, formatter));
      WritePorts(out, pairs, side, formatter);
    };
    out << Heading(text::CalPressureHeading, side) << L'\n';
    writeRange(L" (1000)", summary_.transducers1000, DCalPressure1000::Formatter());
    writeRange(L"(10)", summary_.transducers10, DCalPressure10::Formatter());
  }
  out << L'\n';
}

void CCalDat::ListServo(std::wostream& out) const {
  const SCalSummaryPair& servo = summary_.servo;
  if (BeginDatedSection(out, text::CalServoHeading, servo.valueDate)) {
    WriteLine(out, Equation(text::CalDateLabel, GetCalDateText(servo.valueDate)));
    WriteLine(out, Equation(text::CalValueLabel, DServoTarget(servo.value).GetEditText()) + L", " +
                       Equation(text::CalReadingLabel, GetCalReadingText(servo.reading)));
  }
  out << L'\n';
}

void CCalDat::ListVolume(std::wostream& out) const {
  if (BeginDatedSection(out, text::CalVolumeHeading, table_.volume.date)) {
    WriteLine(out, text::CalDateLabel, GetCalDateText(table_.volume.date));
    WriteLine(out, text::CalManifoldLabel, DSysVolume(GetSystemVolume()).GetEditText());
    WriteLine(out, text::CalReferenceLabel, DSysVolume(referenceVolume_).GetEditText());
  }
  out << L'\n';
}

void CCalDat::ListFurnacePower(std::wostream& out) const {
  const SCalFurnace& furnace = table_.furnace;
  if (BeginDatedSection(out, text::CalFurnaceHeading, furnace.date)) {
    WriteLine(out, text::CalDateLabel, GetCalDateText(furnace.date));
    for (std::uint32_t port = 0; port < kAnalyzerPorts; ++port) {
      WriteLine(out, GetPositionName(port) + L" " + CStr(text::CalResistanceLabel) + L" " +
                         DFurnaceResistance(furnace.resistance[port]).GetEditText());
    }
    WriteLine(out, CStr(text::CalVoltageLabel) + L" " + DFurnaceVoltage(furnace.voltage).GetEditText());
  }
  out << L'\n';
}

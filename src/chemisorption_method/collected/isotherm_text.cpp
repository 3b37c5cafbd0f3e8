#include "chemisorption_method/collected/isotherm_text.h"

#include <QStringList>
#include <cmath>
#include <optional>

#include "foundation/format.h"
#include "foundation/text_scan.h"
#include "platform/encoding.h"
#include "texts/collected_data.h"
#include "units/unit_kinds.h"

namespace {

using Points = std::vector<SIsothermText::Point>;

constexpr int kPointLimit = 10'000;

struct Units {
  EUnit pressure;
  EUnit quantity;

  bool operator==(const Units&) const = default;
};

/// `EUnit::None` unless exactly one of the units is named.
EUnit OnlyUnit(std::initializer_list<std::pair<bool, EUnit>> named) {
  if (std::ranges::count(named, true, &std::pair<bool, EUnit>::first) != 1) return EUnit::None;
  return std::ranges::find(named, true, &std::pair<bool, EUnit>::first)->second;
}

std::optional<Units> HeadingUnits(const QString& line) {
  // Case folding also makes the micro sign and the Greek letter one.
  const auto has = [&](QStringView word) { return line.contains(word, Qt::CaseInsensitive); };
  const Units units{
      OnlyUnit({{has(u"mmhg"), EUnit::MmHg}, {has(u"kpa"), EUnit::KPa}, {has(u"mbar"), EUnit::Mbar}}),
      OnlyUnit({{has(u"mmol/g"), EUnit::Mmol},
                {has(u"umol/g") || has(u"µmol/g"), EUnit::Micromol},
                {(has(u"cm3/g") || has(u"cm³/g")) && has(u"stp"), EUnit::Cm3Stp}}),
  };
  if (units.pressure == EUnit::None || units.quantity == EUnit::None) return std::nullopt;
  return units;
}

/// False for a line that begins with a number but holds no pressure and quantity that can be read.
bool AddPoint(Points& points, const QString& line, const Units& units) {
  double pressure = 0;
  double quantity = 0;
  const ENumberLine kind = ScanNumberPair(line.toStdString(), pressure, quantity);
  if (kind == ENumberLine::Malformed) return false;
  if (kind == ENumberLine::Pair && std::ssize(points) < kPointLimit) {
    points.push_back({GasPressure_T::Instance().ToInternal(pressure, units.pressure),
                      GasAmountAdsorbed_T::Instance().ToInternal(quantity, units.quantity)});
  }
  return true;
}

bool RisesFromZero(const Points& points) {
  double previous = 0;
  return std::ranges::all_of(
      points, [&](const auto& point) { return std::exchange(previous, point.pressure) < point.pressure; });
}

EImportError Check(const SIsothermText& text, bool hasRepeat) {
  if (hasRepeat && text.repeat.size() != text.first.size()) return EImportError::LengthsDiffer;
  if (text.first.empty()) return EImportError::NoPoints;
  if (std::ssize(text.first) >= kPointLimit) return EImportError::TooManyPoints;
  return RisesFromZero(text.first) && RisesFromZero(text.repeat) ? EImportError::None : EImportError::NotAscending;
}

CStr Lines(std::initializer_list<TextId> lines) {
  CStr text;
  for (const TextId line : lines) text.AppendWithSeparator(line, L"\n");
  return text;
}

CStr WithNumberHelp(const CStr& message) { return message + L"\n\n" + CStr(text::ImportHelpNumbers); }

}  // namespace

SIsothermText ParseIsothermText(std::wstring_view text) {
  SIsothermText result;
  std::optional<Units> units;
  bool hasRepeat = false;
  const QStringList lines =
      ToQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n').split(u'\n');
  for (int number = 1; const QString& line : lines) {
    const std::optional<Units> heading = hasRepeat ? std::nullopt : HeadingUnits(line);
    if (!heading) {
      if (units && !AddPoint(hasRepeat ? result.repeat : result.first, line, *units))
        result.unreadableLines.push_back(number);
    } else if (!units) {
      units = heading;
    } else if (heading == units) {
      hasRepeat = true;
    } else {
      return {EImportError::NoHeading};
    }
    ++number;
  }
  if (!result.unreadableLines.empty()) {
    result.error = EImportError::UnreadableLines;
    return result;
  }
  result.error = units ? Check(result, hasRepeat) : EImportError::NoHeading;
  return result;
}

CStr GetImportErrorText(EImportError error, const std::vector<int>& unreadableLines) {
  using namespace text;
  switch (error) {
    case EImportError::None:
      break;
    case EImportError::TooManyPoints:
      return LoadFormat(ImportTooManyPoints) % kPointLimit;
    case EImportError::NoText:
      return ImportNoText;
    case EImportError::NoHeading:
      return WithNumberHelp(Lines({ImportHelpHeading, ImportHelpUnits, ImportHelpRepeat}) + L"\n\n" +
                            Lines({ImportExample1, ImportExample2, ImportExample3, ImportExample4, ImportExample5,
                                   ImportExample6, ImportExample7, ImportExample8}));
    case EImportError::NoPoints:
      return WithNumberHelp(ImportNoPoints);
    case EImportError::Unreadable:
      return ImportUnreadable;
    case EImportError::NotAscending:
      return ImportNotAscending;
    case EImportError::LengthsDiffer:
      return WithNumberHelp(ImportLengthsDiffer);
    case EImportError::UnreadableLines:
      return WithNumberHelp(LoadFormat(ImportUnreadableLines) % LineNumberList(unreadableLines));
  }
  return {};
}

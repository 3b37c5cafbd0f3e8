#include "script_reports/stat_settings.h"

#include <cwctype>

#include "foundation/format.h"
#include "platform/user_locale.h"
#include "report_model/report_options_table.h"
#include "texts/report_model.h"
#include "texts/script_reports.h"

CStr FormatFixed(double value, int decimals) {
  if (decimals < 0 || decimals > 9) return {};
  const CStr pattern = MakeFormat(L"%%.%dlf") % decimals;
  return Format(pattern, DecimalPoint()) % value;
}

CScrStatSettings::CScrStatSettings(std::size_t count) : shown_(count), digits_(count), labels_(count) { SetDefaults(); }

void CScrStatSettings::SetDefaults() {
  const std::size_t count = GetCount();
  std::fill(shown_.begin(), shown_.end(), false);
  digits_.assign(count, {});
  labels_.assign(count, {});
  for (SPair& pair : pairs_) {
    pair.lowerOn.assign(count, false);
    pair.upperOn.assign(count, false);
    pair.lower.assign(count, 0);
    pair.upper.assign(count, 0);
    pair.belowLower.assign(count, {});
    pair.aboveUpper.assign(count, {});
  }
}

void CScrStatSettings::ReadShown(ByteReader& in, std::size_t stored) {
  for (std::size_t i = 0; i < stored; ++i) {
    const bool shown = in.I16() != 0;
    if (i < GetCount()) shown_[i] = shown;
  }
}

void CScrStatSettings::WriteShown(ByteWriter& out) const {
  for (const bool shown : shown_) out.I16(shown ? 1 : 0);
}

void CScrStatSettings::ReadPair(ByteReader& in, int pair) {
  SPair& p = pairs_[pair];
  for (auto& on : p.lowerOn) on = in.U16() != 0;
  for (auto& on : p.upperOn) on = in.U16() != 0;
  for (double& limit : p.lower) limit = in.F64();
  for (double& limit : p.upper) limit = in.F64();
}

void CScrStatSettings::WritePair(ByteWriter& out, int pair) const {
  const SPair& p = pairs_[pair];
  for (const bool on : p.lowerOn) out.U16(on);
  for (const bool on : p.upperOn) out.U16(on);
  for (const double limit : p.lower) out.F64(limit);
  for (const double limit : p.upper) out.F64(limit);
}

void CScrStatSettings::ReadTexts(ByteReader& in) {
  for (std::size_t i = 0; i < GetCount(); ++i) {
    digits_[i] = in.Str();
    labels_[i] = in.Str();
  }
}

void CScrStatSettings::WriteTexts(ByteWriter& out) const {
  for (std::size_t i = 0; i < GetCount(); ++i) out.Write(digits_[i], labels_[i]);
}

void CScrStatSettings::ReadNarrowTexts(ByteReader& in) {
  for (CStr& digits : digits_) digits = in.FixedNarrow(2);
  for (CStr& label : labels_) label = in.FixedNarrow(16);
}

void CScrStatSettings::ReadMessages(ByteReader& in) {
  for (SPair& pair : pairs_) {
    for (CStr& message : pair.belowLower) message = in.Str();
    for (CStr& message : pair.aboveUpper) message = in.Str();
  }
}

void CScrStatSettings::WriteMessages(ByteWriter& out) const {
  for (const SPair& pair : pairs_) {
    for (const CStr& message : pair.belowLower) out.Str(message);
    for (const CStr& message : pair.aboveUpper) out.Str(message);
  }
}

bool CScrStatSettings::ReadBody(ByteReader& in, CDataContainer& choice, CStr& title) {
  choice.Read(in);
  ReadShown(in, GetCount());
  title = in.Str();
  ReadPair(in, 0);
  ReadPair(in, 1);
  ReadTexts(in);
  ReadMessages(in);
  return in.Good();
}

bool CScrStatSettings::WriteBody(ByteWriter& out, const CDataContainer& choice, const CStr& title) const {
  choice.Write(out);
  WriteShown(out);
  out.Str(title);
  WritePair(out, 0);
  WritePair(out, 1);
  WriteTexts(out);
  WriteMessages(out);
  return out.Good();
}

std::uint32_t CScrStatSettings::GetTextsSize() const {
  std::uint32_t size = 0;
  for (std::size_t i = 0; i < GetCount(); ++i) {
    size += digits_[i].GetStreamSize() + labels_[i].GetStreamSize();
    for (const SPair& pair : pairs_) size += pair.belowLower[i].GetStreamSize() + pair.aboveUpper[i].GetStreamSize();
  }
  return size;
}

bool CScrStatSettings::HasLimits(std::size_t i) const {
  for (const SPair& pair : pairs_)
    if (pair.lowerOn[i] || pair.upperOn[i]) return true;
  return false;
}

void CScrStatSettings::TrimDigits() {
  for (CStr& digits : digits_) digits.Trim();
}

int CScrStatSettings::GetDecimals(std::size_t i) const {
  const CStr& digits = digits_[i];
  if (digits.IsEmpty()) return -1;
  int decimals = 0;
  for (const wchar_t character : digits) {
    if (!std::iswdigit(character)) return -1;
    decimals = decimals * 10 + (character - L'0');
    if (decimals > 9) return -1;
  }
  return decimals;
}

CStr CScrStatSettings::FormatValue(std::size_t i, double value, const ValueFormatter& fallback) const {
  const int decimals = GetDecimals(i);
  return decimals >= 0 ? FormatFixed(value, decimals) : fallback(value);
}

CStr CScrStatSettings::FormatFigure(std::size_t i, double value, const ValueFormatter& fallback) const {
  return FormatValue(i, value, fallback).Trim();
}

CStr ScrStatCellText(const CStr& value, const CStr& unit) { return value.IsEmpty() ? unit : value + L" " + unit; }

CStr CScrStatSettings::GetVerdict(std::size_t i, double value, const SVerdictTexts& texts) const {
  const auto message = [](const CStr& text, TextId otherwise) { return text.IsEmpty() ? CStr(otherwise) : text; };
  const SPair& first = pairs_[0];
  const SPair& second = pairs_[1];
  if (first.upperOn[i] && first.upper[i] < value) return message(first.aboveUpper[i], texts.firstPairFails);
  if (first.lowerOn[i] && first.lower[i] > value) return message(first.belowLower[i], texts.firstPairFails);
  if (second.upperOn[i] && second.upper[i] < value) return message(second.aboveUpper[i], texts.secondPairFails);
  if (second.lowerOn[i] && second.lower[i] > value) return message(second.belowLower[i], texts.secondPairFails);
  return texts.passed;
}

CStr CScrStatSettings::GetVerdictLine(std::size_t i, double value, const CStr& valueText, const CStr& unit,
                                      const ValueFormatter& fallback, const CStr& notJudged) const {
  const SVerdictTexts texts{text::ScrRptOutsideLimits, text::ScrResultOutsideSecond, text::ScrRptWithinLimits};
  const CStr verdict = !notJudged.IsEmpty() ? notJudged : GetVerdict(i, value, texts);
  CStr line = LoadFormat(text::ScrRptVerdictLine) % verdict % CStr(valueText).Trim() % unit;
  static constexpr TextId kRange[2] = {text::ScrRptFirstRange, text::ScrRptSecondRange};
  static constexpr TextId kUpper[2] = {text::ScrRptFirstUpper, text::ScrRptSecondUpper};
  static constexpr TextId kLower[2] = {text::ScrRptFirstLower, text::ScrRptSecondLower};
  for (int p = 0; p < 2; ++p) {
    const SPair& pair = pairs_[p];
    const CStr lower = FormatFigure(i, pair.lower[i], fallback);
    const CStr upper = FormatFigure(i, pair.upper[i], fallback);
    if (pair.lowerOn[i] && pair.upperOn[i]) {
      line += LoadFormat(kRange[p]) % lower % upper % unit;
    } else if (pair.upperOn[i]) {
      line += LoadFormat(kUpper[p]) % upper % unit;
    } else if (pair.lowerOn[i]) {
      line += LoadFormat(kLower[p]) % lower % unit;
    }
  }
  return line;
}

CStr CScrStatSettings::GetListingLimits(std::size_t i, int pair, const CStr& unit,
                                        const ValueFormatter& fallback) const {
  const SPair& p = pairs_[pair];
  const CStr lower = FormatFigure(i, p.lower[i], fallback);
  const CStr upper = FormatFigure(i, p.upper[i], fallback);
  if (p.lowerOn[i] && p.upperOn[i]) return LoadFormat(text::ScrRptListRange) % lower % upper % unit;
  if (p.upperOn[i]) return LoadFormat(text::ScrRptListUpper) % upper % unit;
  if (p.lowerOn[i]) return LoadFormat(text::ScrRptListLower) % lower % unit;
  return L" ";
}

void CScrStatSettings::AddListingRows(CReportOptionsTable& list, std::size_t i, const CStr& label, const CStr& unit,
                                      const ValueFormatter& fallback) const {
  CStr value(text::Yes);
  if (!digits_[i].IsEmpty()) value += CStr(text::ScrRptDigitsPart) + digits_[i];
  if (!labels_[i].IsEmpty()) value += CStr(text::ScrRptLabelPart) + labels_[i];
  list.AddRow(label, value);
  static constexpr TextId kPairRow[2] = {text::ScrRptFirstLimits, text::ScrRptSecondLimits};
  for (int p = 0; p < 2; ++p) {
    const CStr limits = GetListingLimits(i, p, unit, fallback);
    if (limits.GetLength() > 1) list.AddRow(CStr(), LoadFormat(kPairRow[p]) % limits);
  }
}

#include "adsorptives/pressure_data.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "report_model/report_list_base.h"
#include "report_model/report_type_base.h"

namespace {

constexpr std::uint8_t kTag = 0xE0;
constexpr int kStoredColumns = 3;
constexpr int kNamedColumns = 4;
constexpr int kMaxExtraValues = 5;
constexpr double kPortVolume = 2.77;

/// From version 2 on, a NaN stands between the tag and the version. No untagged row begins like that.
bool TakeMarkedHeader(ByteReader& in, int& version) {
  if (in.U8() != kTag || !std::isnan(in.F64())) return false;
  version = in.U16();
  return version >= 2;
}

/// An untagged row can begin with the bytes of this header by chance, but then what follows are no sensible numbers.
bool TakeFirstVersionHeader(ByteReader& in) {
  constexpr double kLargest = 1e10;
  constexpr double kSmallest = 1e-20;
  if (in.U8() != kTag || in.U16() != 1) return false;
  std::array<double, kStoredColumns> columns;
  return ByteReader(in).Read(columns) && std::ranges::all_of(columns, [](double value) {
           return value == 0 || (std::abs(value) > kSmallest && std::abs(value) < kLargest);
         });
}

}  // namespace

CPressureData::CPressureData(double absolute, double relative, double adsorbed, double dosed, int optionValue,
                             const CDoubleArray* extra)
    : option(static_cast<std::uint16_t>(optionValue)), columns_{absolute, relative, dosed, adsorbed} {
  if (extra) std::copy_n(extra->begin(), std::min(extra->GetCount(), kMaxExtraValues), &columns_[kNamedColumns]);
}

bool CPressureData::IsEmpty() const {
  return std::all_of(&columns_[0], &columns_[kNamedColumns], [](double value) { return value == 0; });
}

void CPressureData::SetFlag(int bit, bool on) {
  if (bit >= 0 && bit < kFlagCount) flags_ = on ? flags_ | 1u << bit : flags_ & ~(1u << bit);
}

bool CPressureData::TestFlag(int bit) const { return bit >= 0 && bit < kFlagCount && (flags_ >> bit & 1); }

void CPressureData::SetReportCode(std::uint16_t code, bool on) {
  if (!on) {
    std::erase(reportCodes_, code);
  } else if (std::ranges::count(reportCodes_, code) == 0 && std::ssize(reportCodes_) < kFlagCount) {
    reportCodes_.push_back(code);
  }
}

void CPressureData::OffsetReportCodes(std::uint16_t delta) {
  for (std::uint16_t& code : reportCodes_) code += delta;
}

void CPressureData::ReportCodesFromFlags(const CReportListBase& reports) {
  for (int i = 0; i < reports.GetCount(); ++i) SetReportCode(reports.GetAt(i)->GetOptionCode(), TestFlag(i));
}

void CPressureData::FlagsFromReportCodes(const CReportListBase& reports) {
  flags_ = 0;
  for (const std::uint16_t code : reportCodes_) SetFlag(reports.FindReportTypeIndex(code), true);
}

double CPressureData::GetSelectedValue() const {
  return GetColumnSelector() <= RelativePressure ? columns_[GetColumnSelector()] : 0;
}

void CPressureData::SetSelectedValue(double value) {
  if (GetColumnSelector() <= RelativePressure) columns_[GetColumnSelector()] = value;
}

void CPressureData::SetDefaults() {
  CPressureData fresh;
  std::copy(columns_.begin() + kNamedColumns, columns_.end(), fresh.columns_.begin() + kNamedColumns);
  *this = fresh;
}

bool CPressureData::ReadData(ByteReader& in) {
  const ByteReader start = in;
  if (int version = 0; TakeMarkedHeader(in, version)) return ReadTagged(in, version);
  in = start;
  if (TakeFirstVersionHeader(in)) return ReadTagged(in, 1);
  in = start;
  return ReadUntagged(in);
}

bool CPressureData::ReadStoredColumns(ByteReader& in) {
  return in.Read(columns_[AbsolutePressure], columns_[RelativePressure], columns_[QuantityDosed], option);
}

bool CPressureData::ReadTagged(ByteReader& in, int version) {
  ReadStoredColumns(in);
  if (version < 4) in.Skip(1);
  ReadReportCodes(in, in.U16());
  mark = in.Flag8();
  if (version >= 3) in.Read(pressureIncrement, doseIncrement, equilibrationInterval);
  return in.Good();
}

bool CPressureData::ReadUntagged(ByteReader& in) {
  ReadStoredColumns(in);
  const int count = in.U8();
  in.Skip(1);
  return ReadReportCodes(in, count);
}

bool CPressureData::ReadReportCodes(ByteReader& in, int count) {
  if (count > kFlagCount) return in.Fail();
  reportCodes_.resize(count);
  for (std::uint16_t& code : reportCodes_) code = in.U16();
  return in.Good();
}

bool CPressureData::WriteData(ByteWriter& out) const {
  out.Write(kTag, std::numeric_limits<double>::quiet_NaN(), GetStreamVersion(), columns_[AbsolutePressure],
            columns_[RelativePressure], columns_[QuantityDosed], option);
  out.U16(reportCodes_.size());
  for (const std::uint16_t code : reportCodes_) out.U16(code);
  return out.Write(AsFlag8(mark), pressureIncrement, doseIncrement, equilibrationInterval);
}

double CorrectedPortVolume(double volume) { return volume > 0 ? volume - kPortVolume : 0; }

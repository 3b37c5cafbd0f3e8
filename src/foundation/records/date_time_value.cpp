#include "foundation/records/date_time_value.h"

#include <algorithm>
#include <cwchar>

#include "platform/clock.h"
#include "platform/user_locale.h"

namespace {

constexpr std::array kStoredOrder{&std::tm::tm_sec,  &std::tm::tm_min,  &std::tm::tm_hour,
                                  &std::tm::tm_mday, &std::tm::tm_mon,  &std::tm::tm_year,
                                  &std::tm::tm_wday, &std::tm::tm_yday, &std::tm::tm_isdst};

}  // namespace

CDateTimeValue CDateTimeValue::Now() { return CDateTimeValue(GetClock().Now()); }

void CDateTimeValue::SetFromTime(int64_t time) {
  const std::time_t seconds = time;
  std::tm local{};
  SetFromTm(localtime_r(&seconds, &local) ? local : std::tm{});
}

void CDateTimeValue::SetFromTm(const std::tm& time) {
  for (size_t i = 0; i < fields_.size(); ++i) fields_[i] = static_cast<int16_t>(time.*kStoredOrder[i]);
}

std::tm CDateTimeValue::GetTm() const {
  std::tm time{};
  for (size_t i = 0; i < fields_.size(); ++i) time.*kStoredOrder[i] = fields_[i];
  return time;
}

int64_t CDateTimeValue::GetTime() const {
  std::tm time = GetTm();
  return std::max<int64_t>(std::mktime(&time), 0);
}

bool CDateTimeValue::IsMoment() const {
  std::tm time = GetTm();
  return !IsEmpty() && std::mktime(&time) > 0;
}

CStr CDateTimeValue::GetDateText() const { return IsMoment() ? FormatUserDate(GetTime()) : CStr(); }

CStr CDateTimeValue::GetIsoDateText() const {
  if (IsEmpty()) return {};
  const std::tm time = GetTm();
  std::array<wchar_t, 16> text{};
  std::swprintf(text.data(), text.size(), L"%04d-%02d-%02d", time.tm_year + 1900, time.tm_mon + 1, time.tm_mday);
  return CStr(text.data());
}

CStr CDateTimeValue::GetTimeText() const { return IsMoment() ? FormatUserTime(GetTime()) : CStr(); }

CStr CDateTimeValue::GetDateTimeText() const { return GetDateText().AppendWithSeparator(GetTimeText(), L" "); }

#include "manual_control/diagnostics/pump_svc_diag.h"

#include "foundation/format.h"
#include "foundation/option_flags.h"
#include "foundation/profile.h"
#include "instrument/config/inst_config_base.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "texts/diagnostics.h"

namespace {

constexpr wchar_t kCycleKey[] = L"RoughingPumpServiceCycle";
constexpr wchar_t kResetTimeKey[] = L"PumpServiceResetTime";
constexpr int kLongestCycleDays = 365;
constexpr double kSecondsPerDay = 86400;
constexpr std::uint32_t kTickMilliseconds = 1000;

CFileSpec StatusFolder() { return CFileSpec::InHome(L"status/"); }

CFileSpec StatusSettingsFile() { return CFileSpec(StatusFolder().GetPath() + GetSettingsFile().GetFileName()); }

}  // namespace

CPumpSvcDiag::CPumpSvcDiag(CDiagData& owner, const CInstConfigBase& config)
    : CDiag(owner), section_(config.GetSectionName()) {}

void CPumpSvcDiag::SetDefaults() {
  cycleDays_ = ReadProfileInt(GetSettingsFile(), section_, kCycleKey, kLongestCycleDays);
  if (cycleDays_ < 1 || cycleDays_ > kLongestCycleDays) cycleDays_ = kLongestCycleDays;

  const CStr stored = ReadProfileString(StatusSettingsFile(), section_, kResetTimeKey);
  resetTime_ = stored.IsEmpty() ? GetClock().Now() : stored.ToQString().toLongLong();
  if (stored.IsEmpty() && !StoreResetTime(resetTime_)) GetOwner().ReportNotSaved(StatusSettingsFile(), LastFileError());
  CountDown();
}

bool CPumpSvcDiag::ReadData(ByteReader& in) {
  SetDefaults();
  return in.Good();
}

bool CPumpSvcDiag::StoreResetTime(std::int64_t time) const {
  return MakeFolders(StatusFolder().GetPath().Str()) &&
         WriteProfileString(StatusSettingsFile(), section_, kResetTimeKey, MakeFormat(L"%d") % time);
}

void CPumpSvcDiag::CountDown() {
  constexpr double kMostDaysShown = 99999;
  const double daysPassed = (static_cast<double>(GetClock().Now()) - static_cast<double>(resetTime_)) / kSecondsPerDay;
  const int remaining = static_cast<int>(std::clamp(cycleDays_ - daysPassed + 0.5, -kMostDaysShown, kMostDaysShown));
  if (std::exchange(remainingDays_, remaining) != remaining) GetOwner().NotifyLater();
  timer_.Start(kTickMilliseconds);
}

bool CPumpSvcDiag::MayReset() const { return IsOptionSet(EOption::ServiceMode); }

CStr CPumpSvcDiag::GetResetQuestion(const CStr& unitName) const {
  return LoadFormat(text::AskResetPumpService) % unitName;
}

bool CPumpSvcDiag::ResetNow() {
  const std::int64_t now = GetClock().Now();
  if (!StoreResetTime(now)) {
    GetOwner().ReportNotSaved(StatusSettingsFile(), LastFileError());
    return false;
  }
  resetTime_ = now;
  CountDown();
  return true;
}

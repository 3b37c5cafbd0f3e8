#include "chemisorption_method/collected/leak_test_results.h"

#include "chemisorption_method/collected/experiment_log.h"
#include "texts/collected_data.h"

void CLeakTestEntry::ConvertOldRates() {
  firstRate_ /= 1000;
  secondRate_ /= 1000;
}

CStr CLeakTestEntry::GetTimeText() const { return ElapsedTimeText(time_); }

CStr CLeakTestEntry::GetResultText() const {
  if (result_ == ELeakResult::Passed) return text::LeakResultPassed;
  return result_ == ELeakResult::Failed ? text::LeakResultFailed : text::LeakResultUnfinished;
}

void CLeakTestEntry::SetDefaults() {
  time_ = 0;
  firstRate_ = secondRate_ = 0;
  result_ = ELeakResult::Unfinished;
}

bool CLeakTestEntry::ReadData(ByteReader& in) {
  if (StoredVersion() >= 2) return in.Read(time_, firstRate_, secondRate_, result_);
  return in.Read(time_, StoredAs<std::uint16_t>(firstRate_), StoredAs<std::uint16_t>(secondRate_), result_);
}

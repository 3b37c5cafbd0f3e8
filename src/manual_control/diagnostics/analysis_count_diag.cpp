#include "manual_control/diagnostics/analysis_count_diag.h"

#include "foundation/format.h"
#include "texts/diagnostics.h"

void CAnalysisCountDiag::CountEvents(std::span<const bool> happened) {
  if (happened.size() != counts_.size()) return;
  for (Count count : {Started, Completed}) counts_[count] += happened[count] ? 1 : 0;
}

void CAnalysisCountDiag::SetCounts(std::span<const int> counts) {
  if (counts.size() == counts_.size()) std::ranges::copy(counts, counts_.begin());
}

CStr CAnalysisCountDiag::GetResetQuestion(const CStr& unitName) const {
  return LoadFormat(text::AskResetAnalysisCount) % unitName;
}

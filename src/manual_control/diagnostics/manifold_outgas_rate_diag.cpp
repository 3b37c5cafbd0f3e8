#include "manual_control/diagnostics/manifold_outgas_rate_diag.h"

#include "foundation/format.h"
#include "texts/diagnostics.h"

CManifoldOutgasRateDiag::Lamps CManifoldOutgasRateDiag::GetLitLamps() const {
  // Rounded as the rate is, so that a rate right at a step counts as having reached it.
  const auto reached = [this](double share) { return !(rate_ < static_cast<float>(share * limit_)); };
  return {reached(0.3), reached(0.6), reached(0.9), reached(0.9) && !reached(1.1), reached(1.1)};
}

void CManifoldOutgasRateDiag::SetValues(std::span<const double> values) {
  if (values.size() == 1) rate_ = static_cast<float>(values.front());
}

CStr CManifoldOutgasRateDiag::GetResetQuestion(const CStr& unitName) const {
  return LoadFormat(text::AskResetOutgasRate) % unitName;
}

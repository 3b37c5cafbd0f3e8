#include "adsorptives/insertion_range.h"

#include <cmath>

double CGasAdsInsPRange::GetValue(int index) const {
  if (index >= count - 1) return end;
  const double fraction = static_cast<double>(index) / (count - 1);
  const auto geometric = [fraction](double from, double to) { return from * std::pow(to / from, fraction); };
  switch (progression) {
    case EProgression::Logarithmic:
      return geometric(start, end);
    case EProgression::LogarithmicToSaturation:
      return 1 - geometric(1 - start, 1 - end);
    case EProgression::Linear:
      break;
  }
  return std::lerp(start, end, fraction);
}

bool CGasAdsInsPRange::IsValid() const {
  if (progression == EProgression::Logarithmic) return start > 0 && end > 0;
  return progression != EProgression::LogarithmicToSaturation || (start < 1 && end < 1);
}

void CGasAdsInsPRange::SetDefaults() { *this = CGasAdsInsPRange(); }

#include "ui_framework/value_buffer.h"

#include <iomanip>
#include <ostream>

void CValueBuffer::SetFormat(ENotation notation, int width, int precision) {
  notation_ = notation;
  width_ = width;
  precision_ = precision;
}

bool CValueBuffer::ApplyFormat(std::ostream& out) const {
  out << (notation_ == ENotation::Scientific ? std::scientific : std::fixed) << std::showpoint << std::setw(width_)
      << std::setprecision(precision_);
  return out.good();
}

double& CValueBuffer::Spare() {
  static double spare = 0.0;
  return spare;
}

#include "report_model/export_opts.h"

#include <array>

namespace {

/// In the order of their bits.
constexpr std::array<bool CExportOpts::*, 6> kSwitches{&CExportOpts::headings, &CExportOpts::log,
                                                       &CExportOpts::method,   &CExportOpts::quantities,
                                                       &CExportOpts::codes,    &CExportOpts::conditions};

}  // namespace

int CExportOpts::GetMask() const {
  int mask = 0;
  for (size_t bit = 0; bit < kSwitches.size(); ++bit) mask |= (this->*kSwitches[bit] ? 1 : 0) << bit;
  return mask;
}

void CExportOpts::SetMask(int mask) {
  for (size_t bit = 0; bit < kSwitches.size(); ++bit) this->*kSwitches[bit] = (mask >> bit & 1) != 0;
}

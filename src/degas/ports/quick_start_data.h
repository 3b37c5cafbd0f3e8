#pragma once

#include <array>
#include <memory>

#include "degas/ports/degas_samples_data.h"

namespace NDSG {

/// The conditions by which each port of a degas unit degasses when the operator starts it on the unit itself. They
/// live in the unit's "cfg" file.
class CQuickStartData final : public UnitSubset {
 public:
  explicit CQuickStartData(const CInstConfigBase& unit);
  ~CQuickStartData() override;

  CDegasCond& GetPortCond(int port) { return *conditions_.at(port); }

  SubsetType GetTypeId() const override { return subset_type::DegasSamples; }
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override { return in.Good(); }
  bool WriteData(ByteWriter& out) const override { return out.Good(); }

 private:
  std::array<std::unique_ptr<CDegasCond>, kPortCount> conditions_;
};

}  // namespace NDSG

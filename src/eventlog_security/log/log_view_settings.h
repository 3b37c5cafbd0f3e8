#pragma once

#include <array>

#include "eventlog_security/log/log_data.h"
#include "foundation/storage/coord_subset.h"
#include "report_model/report_dest.h"

namespace NInstLog {

/// The message numbers that a text such as "2005, 2010 *" asks for; a star that stands alone means all others.
std::vector<int> ParseMessageNumbers(const CStr& text);

}  // namespace NInstLog

/// What a log window remembers, in the unit's status file.
class CInstLogViewSettings final : public CCoordSubset {
 public:
  /// Bound to no file.
  CInstLogViewSettings() { SetDefaults(); }
  CInstLogViewSettings(CFileManager* manager, const CFileSpec& file);

  SubsetType GetTypeId() const override;
  std::uint8_t GetVersion() const override;
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  CReportDest destination;
  std::array<bool, NInstLog::kTypeCount> shown{};
  CStr messageNumbers;
};

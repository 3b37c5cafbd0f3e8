#pragma once

#include "manual_control/diagnostics/ui/diag_view_base.h"

/// The diagnostics window of a degas unit.
class CDiagViewDSG final : public CDiagViewBase {
 public:
  static constexpr int kPreferredChars = 54;
  static constexpr int kPreferredLines = 9;

  CDiagViewDSG(CPanelHost* frame, std::shared_ptr<CDiagData> data) : CDiagViewBase(frame, std::move(data)) {}

  QSize sizeHint() const override;
};

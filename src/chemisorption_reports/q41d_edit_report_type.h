#pragma once

#include "platform/bytes.h"
#include "report_model/report_list_base.h"

/// The face of a report type that is edited in a sub-form or in a window of its own, and that may take over its options
/// from the record in which an older program kept those of all reports.
class CQ41DEditReportType : public CEditReportType {
 public:
  /// Opens the options in a document window; null when none can be made.
  virtual CContainer* OpenContainer() = 0;

  /// The long record; the option block of a record of another layout, which `variant` names (1 for the layout whose
  /// block also holds the thermal-transpiration correction and the micropore methods); and the option block of the
  /// short record. Both blocks go with the name of the sample's adsorptive.
  virtual void ImportLegacyOptions(CReportListBase& /*reports*/, ByteSpan /*record*/) {}
  virtual void ImportLegacyOptions(CReportListBase& /*reports*/, ByteSpan /*record*/, int /*variant*/,
                                   const CStr& /*adsorptive*/) {}
  virtual void ImportLegacyOptions(CReportListBase& /*reports*/, ByteSpan /*record*/, const CStr& /*adsorptive*/) {}
};

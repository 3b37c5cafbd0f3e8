#pragma once

#include "gasads_reports/data_set_report_type.h"
#include "gasads_reports/editable_report_type.h"
#include "gasads_reports/report_type_row.h"

class ByteReader;

/// The frame of the method reports (BET, Langmuir, Freundlich, Temkin, t-plot, alpha-S and f-ratio). Each calculates
/// every data set of a run on its own, keeps which of them failed and whether an error page comes first, has
/// validation checks, and is edited in a form of its own. Its row gives its names, its record's version and its forms.
class CMethodReportType : public TRowReportType<TEditableReportType<CDataSetReportType>> {
 public:
  using TRowReportType::TRowReportType;

  int GetInteractivePageCount() const override { return GetRow().interactiveForm != 0 ? 1 : 0; }
  bool SupportsValidation() const override { return true; }

  /// Each of the older programs' layouts gives what `TakeLegacyDefaults` gives, unless the type reads its options
  /// from the record.
  void ImportLegacyOptions(CReportListBase& /*reports*/, ByteSpan /*record*/) override { TakeLegacyDefaults(); }
  void ImportLegacyOptions(CReportListBase& /*reports*/, ByteSpan /*record*/, int /*variant*/,
                           const CStr& /*adsorptive*/) override {
    TakeLegacyDefaults();
  }
  void ImportLegacyOptions(CReportListBase& /*reports*/, ByteSpan /*record*/, const CStr& /*adsorptive*/) override {
    TakeLegacyDefaults();
  }

 protected:
  /// Reads the report's pressure range: a record of its own when `asRecord`, else its two ends, as older versions
  /// kept them, with `flag`.
  void ReadPressureRange(ByteReader& in, bool asRecord, bool flag);
  /// What an older program's record gives a type whose options it does not hold; nothing here.
  virtual void TakeLegacyDefaults() {}
};

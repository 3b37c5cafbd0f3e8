#pragma once

#include "gasads_reports/data_set_report_type.h"
#include "gasads_reports/editable_report_type.h"

class ByteReader;

/// What names a method report, its record and its forms: one row a type.
struct SMethodReportRow {
  SReportIdentity identity;
  SubsetType subset;
  const wchar_t* key;
  const wchar_t* displayName;
  TextId extraText;
  /// The version of the record that the type writes.
  std::uint8_t version;
  int editorForm;
  /// The form of its interactive page, or 0 when it has none.
  int interactiveForm;
};

/// The frame of the method reports (BET, Langmuir, Freundlich, Temkin, t-plot, alpha-S and f-ratio). Each calculates
/// every data set of a run on its own, keeps which of them failed and whether an error page comes first, has
/// validation checks, and is edited in a form of its own. Its row gives its names, its record's version and its forms.
class CMethodReportType : public TEditableReportType<CDataSetReportType> {
 public:
  CMethodReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode, const SMethodReportRow& row)
      : TEditableReportType(manager, path, mode, row.identity), row_(row) {}
  CMethodReportType(CCoordSubset* parent, const SMethodReportRow& row)
      : TEditableReportType(parent, row.identity), row_(row) {}

  SubsetType GetTypeId() const override { return row_.subset; }
  CStr GetTypeKey() const override { return row_.key; }
  CStr GetDisplayName() const override { return row_.displayName; }
  TextId GetExtraTextId() const override { return row_.extraText; }
  std::uint8_t GetVersion() const override { return row_.version; }
  int GetEditorTemplateId() const override { return row_.editorForm; }
  int GetInteractivePageCount() const override { return row_.interactiveForm != 0 ? 1 : 0; }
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

 private:
  SMethodReportRow row_;
};

#pragma once

#include <array>

#include "gasads_reports/editable_report_type.h"
#include "gasads_reports/report_type.h"

class ByteReader;

/// The frame of the method reports (BET, Langmuir, Freundlich, Temkin, t-plot, alpha-S and f-ratio). Each calculates
/// every data set of a run on its own, keeps which of them failed and whether an error page comes first, has
/// validation checks, and is edited in the form `GetEditorTemplateId` names.
class CMethodReportType : public TEditableReportType<CReportType> {
 public:
  /// The sample's data set and up to 25 overlays.
  static constexpr int kMaxDataSets = 26;

  CMethodReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode, const SReportIdentity& identity,
                    int editorForm)
      : TEditableReportType(manager, path, mode, identity), editorForm_(editorForm) {}
  CMethodReportType(CCoordSubset* parent, const SReportIdentity& identity, int editorForm)
      : TEditableReportType(parent, identity), editorForm_(editorForm) {}

  int GetEditorTemplateId() const override { return editorForm_; }
  bool SupportsValidation() const override { return true; }

  /// Whether the last run failed on data set `index`.
  bool HasFailed(int index) const { return index >= 0 && index < kMaxDataSets && failed_[index]; }
  bool IsErrorPagePending() const { return errorPage_; }

 protected:
  /// The defaults, then the stored options: what each type's constructors do once its own members exist.
  void Construct() {
    SetDefaults();
    Load();
  }
  /// Reads the report's pressure range: a record of its own when `asRecord`, else its two ends, as older versions
  /// kept them, with `flag`.
  void ReadPressureRange(ByteReader& in, bool asRecord, bool flag);

  std::array<bool, kMaxDataSets> failed_{};
  bool errorPage_ = false;

 private:
  int editorForm_;
};

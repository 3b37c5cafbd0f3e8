#pragma once

#include <cstdint>
#include <memory>

#include "foundation/str.h"
#include "report_model/report_type_base.h"

/// What names a gas-adsorption report type, its record and its forms: one constant row a type.
struct SReportTypeRow {
  SReportIdentity identity;
  SubsetType subset;
  const wchar_t* key;
  /// Null for a type that makes its display name itself.
  const wchar_t* displayName;
  TextId extraText;
  /// The version of the record that the type writes.
  std::uint8_t version;
  int editorForm;
  /// The form of its interactive page, or 0 when it has none.
  int interactiveForm;
};

/// A report type that answers its names, its record's version and its option form from its row. `Base` has the two
/// constructors of a report type from a file or a parent and an identity.
template <class Base>
class TRowReportType : public Base {
 public:
  TRowReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode, const SReportTypeRow& row)
      : Base(manager, path, mode, row.identity), row_(row) {}
  TRowReportType(CCoordSubset* parent, const SReportTypeRow& row) : Base(parent, row.identity), row_(row) {}

  SubsetType GetTypeId() const override { return row_.subset; }
  CStr GetTypeKey() const override { return row_.key; }
  CStr GetDisplayName() const override { return row_.displayName; }
  TextId GetExtraTextId() const override { return row_.extraText; }
  std::uint8_t GetVersion() const override { return row_.version; }
  int GetEditorTemplateId() const override { return row_.editorForm; }

  const SReportTypeRow& GetRow() const { return row_; }

 private:
  SReportTypeRow row_;
};

/// What every type made from a row writes alike: its two constructors and its copy for a sample's list. `Base` is the
/// frame that the type stands on: `CMethodReportType` or `CPoreReportType`, or a frame of several types, such as the
/// BJH, kernel or linear-isotherm reports', that has their two constructors; `Derived::Row()` gives what `Base` is
/// made from. The type's own constructors set its defaults and load, once its members exist.
template <class Derived, class Base>
class TReportTypeOf : public Base {
 public:
  TReportTypeOf(CFileManager* manager, const CFileSpec& path, EAccessMode mode)
      : Base(manager, path, mode, Derived::Row()) {}
  explicit TReportTypeOf(CCoordSubset* parent) : Base(parent, Derived::Row()) {}

  std::unique_ptr<CReportTypeBase> CreateInstance(CCoordSubset* parent) const override {
    return std::make_unique<Derived>(parent);
  }
};

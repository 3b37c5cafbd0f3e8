#pragma once

#include <memory>

#include "foundation/storage/coord_subset.h"
#include "foundation/storage/subset_types.h"
#include "gasads_reports/report_type.h"
#include "ui_framework/frames/container.h"

namespace test {

/// A document whose only editor is the option editor of one report.
template <class Report>
class EditorOwner final : public CCoordSubset {
 public:
  EditorOwner(CFileManager* manager, const CFileSpec& path, Report& type)
      : CCoordSubset(manager, path, EAccessMode::Edit), report(type) {
    Load();
  }
  SubsetType GetTypeId() const override { return subset_type::GasAdsSample; }
  void SetDefaults() override {}
  bool ReadData(ByteReader& in) override { return in.Good(); }
  bool WriteData(ByteWriter& out) const override { return out.Good(); }
  bool Edit(CContainer* window) override { return report.Edit(window); }
  Report& report;
};

/// A document whose only editor is one interactive page of a report type, over the given data sets.
class PageOwner final : public CCoordSubset {
 public:
  PageOwner(CFileManager* manager, const CFileSpec& path) : CCoordSubset(manager, path, EAccessMode::Edit) { Load(); }
  SubsetType GetTypeId() const override { return subset_type::GasAdsSample; }
  void SetDefaults() override {}
  bool ReadData(ByteReader& in) override { return in.Good(); }
  bool WriteData(ByteWriter& out) const override { return out.Good(); }
  bool Edit(CContainer* window) override { return type->OpenInteractivePage(window, *isotherm, dataSets, page); }

  CReportType* type = nullptr;
  CReportType* isotherm = nullptr;
  std::shared_ptr<GADList> dataSets;
  int page = 0;
};

}  // namespace test

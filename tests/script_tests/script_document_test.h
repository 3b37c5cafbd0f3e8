#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QListView>
#include <QRegularExpression>
#include <functional>

#include "foundation/storage/file_attributes.h"
#include "foundation/storage/file_error.h"
#include "foundation/storage/subset_file.h"
#include "foundation/storage/subset_store.h"
#include "report_model/export_opts.h"
#include "report_model/items/report_header_data.h"
#include "report_model/items/report_table_data.h"
#include "report_model/report_dest.h"
#include "report_model/report_model.h"
#include "report_model/report_type_data.h"
#include "samples/sample_reports.h"
#include "samples/sample_status.h"
#include "script_tests/document/scr_analysis_cond.h"
#include "script_tests/document/scr_report_opt.h"
#include "script_tests/document/scr_sample.h"
#include "script_tests/ui/rpt_list_editor.h"
#include "support/captured_messages.h"
#include "support/data_folders.h"
#include "support/driver.h"
#include "support/environment.h"
#include "support/faulty_files.h"
#include "support/report_text.h"
#include "test_library.h"
#include "texts/report_model.h"
#include "texts/samples.h"
#include "texts/script_tests.h"
#include "ui_framework/forms.h"

using test::Hex;
using test::MakeRecordStep;

constexpr int kDegas = 1;

/// A report whose record is its name and its flag. A name that starts with "!" loses the rest of its record when read,
/// as a report that meets an item that it does not know.
class FakeReport final : public CScrRpt {
 public:
  FakeReport(EScrRptKind kind, int scriptKind) : CScrRpt(scriptKind), kind_(kind) {}

  void SetDefaults() override {
    name.Empty();
    included = true;
  }
  bool ReadData(ByteReader& in) override {
    in.Read(name, AsFlag16(included));
    lost_ = name.Left(1) == L"!";
    return in.Good();
  }
  bool WriteData(ByteWriter& out) const override { return out.Write(name, AsFlag16(included)); }

  bool HasEditor() const override { return kind_ != EScrRptKind::Log; }
  bool LostPartOfRecord() const override { return lost_; }
  std::unique_ptr<CScrRpt> Clone() const override { return std::make_unique<FakeReport>(*this); }
  EScrRptKind GetKind() const override { return kind_; }
  CStr GetName() const override { return name; }
  bool IsIncluded() const override { return included; }
  void SetIncluded(bool on) override { included = on; }
  CReportDataItemBase* AddOptionsListing(CReportTypeData*, CReportModel&, CReportDataItemBase* previous) override {
    return previous;
  }
  CScrRptView* CreateSelectorView(QWidget*, const QRect&, CScrRecordBlockList*, CScrCollectedData*,
                                  CSampleLog*) override {
    return nullptr;
  }
  CReportDataItemBase* AddToReport(CReportTypeData*, CReportModel&, CReportDataItemBase* previous,
                                   CScrRecordBlockList* blocks, CScrCollectedData*, CSampleLog*,
                                   bool exchange) override {
    lastBlocks = blocks;
    lastExchange = exchange;
    return previous;
  }
  bool HasContent(const CScrCollectedData*) const override { return true; }

  CStr name;
  bool included = true;
  inline static CScrRecordBlockList* lastBlocks = nullptr;
  inline static bool lastExchange = false;

 private:
  EScrRptKind kind_;
  bool lost_ = false;
};

inline std::unique_ptr<FakeReport> Report(const CStr& name, bool included = true,
                                          EScrRptKind kind = EScrRptKind::Data) {
  auto report = std::make_unique<FakeReport>(kind, kDegas);
  report->name = name;
  report->included = included;
  return report;
}

/// The segments of a file beside its records.
inline int CountSegments(const CSubsetFile& file) {
  return static_cast<int>(std::ranges::count_if(file.GetSubsetTypes(),
                                                [](SubsetType type) { return type >= CScrSample::kSegmentBoundary; }));
}

/// "A" in the stream form of a text.
constexpr const char* kTextA = "e0 0100 04000000 4100 0000";

class ScriptDocumentTest : public testing::Test {
 protected:
  ScriptDocumentTest() {
    SetScrRptFactory([](EScrRptKind kind, int scriptKind) { return std::make_unique<FakeReport>(kind, scriptKind); });
  }
  ~ScriptDocumentTest() override { SetScrRptFactory({}); }

  std::unique_ptr<CScrSample> Open(const CStr& name = L"test.DAV-529", EAccessMode mode = EAccessMode::Edit) {
    return std::make_unique<CScrSample>(kDegas, &folders.manager, test::HomeFile(name), mode);
  }

  /// One recording step and one report.
  static void AddAStepAndAReport(CScrSample& document) {
    CScrAnlScript& script = document.GetAnalysisCond().GetScript();
    auto step = MakeRecordStep(L"Store", {0, 5}, test::StoreStep);
    step->RegisterBlocks(script.GetBlockList());
    script.InsertStep(std::move(step), 0);
    document.GetReportOptions().GetReportList().Insert(Report(L"Table"), 0);
  }

  test::ScriptLibrary library;
  test::DataFolders folders;
  test::CapturedMessages messages;
};

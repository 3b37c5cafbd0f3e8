#include "link/records/record_block.h"
#include "report_model/report_model.h"
#include "script_reports/scr_rpt_1d_stat.h"
#include "script_reports/scr_rpt_2d_stat.h"
#include "script_reports/scr_rpt_data.h"
#include "script_reports/scr_rpt_graph.h"
#include "script_reports/scr_rpt_histogram.h"
#include "script_reports/scr_rpt_table.h"
#include "script_tests/collected_data.h"
#include "script_tests/record_block_list.h"
#include "script_tests/step_library.h"
#include "support/data_folders.h"
#include "support/environment.h"
#include "support/figure.h"
#include "support/recording_document.h"

namespace {

constexpr int kKind = 1;

double SecondsPerReport(int rows) {
  test::DataFolders folders;
  GetScrStepLibrary(kKind).SetRecordItems({{0, 0, 9, 4, false}, {0, 0, 9, 4, false}});
  test::RecordingDocument document(&folders.manager, test::HomeFile(L"bench" + CStr::FromInt(rows) + L".DAV-529"));
  CScrRecordBlockList blocks(kKind);
  CScrRecordBlock& block = blocks.Add(L"Continuous");
  block.SetColumnCount(2);
  block.SetColumn(1, 1);
  constexpr int kPerBlock = 80;
  for (int first = 0, sequence = 0; first < rows; first += kPerBlock, ++sequence) {
    CRecordBlock record(0, 2, static_cast<std::uint16_t>(sequence));
    for (int r = first; r < std::min(rows, first + kPerBlock); ++r) {
      const std::vector<float> values{static_cast<float>(r % 997) / 997, static_cast<float>(r % 101)};
      record.Add(static_cast<std::uint32_t>(r) * 1000, values);
    }
    if (first + kPerBlock < rows) record.MarkComplete();
    document.data->AddRecordBlock(record);
  }
  CScrRptData report(kKind);
  report.recording = L"Continuous";
  for (const EScrItemKind kind :
       {EScrItemKind::Table, EScrItemKind::Graph, EScrItemKind::Histogram, EScrItemKind::Stat1D, EScrItemKind::Stat2D})
    report.InsertItem(NewScrRptItem(kind, kKind), report.GetItemCount());
  auto& one = dynamic_cast<CScrRpt1DStat&>(report.GetItem(3));
  for (std::size_t i = 0; i < CScrRpt1DStat::kCount; ++i) one.stats.SetShown(i, true);
  auto& two = dynamic_cast<CScrRpt2DStat&>(report.GetItem(4));
  for (std::size_t i = 0; i < CScrRpt2DStat::kCount; ++i) two.stats.SetShown(i, true);
  const double seconds = SecondsPerRun([&] {
    CReportModel model;
    report.AddToReport(model.AddReportTypeData(L"Report"), model, nullptr, &blocks, document.data.get(), nullptr,
                       false);
  });
  GetScrStepLibrary(kKind).SetRecordItems({});
  return seconds;
}

}  // namespace

/// A script test's data report with an item of each kind: 50,000 recorded rows over 5,000.
BENCH_FIGURE(report_rows) { return SecondsPerReport(50'000) / SecondsPerReport(5'000); }

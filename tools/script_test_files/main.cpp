// make_script_test_files HOME writes the example script test of a degas unit into the script folder of a home folder.

#include <QCoreApplication>
#include <array>
#include <filesystem>
#include <iostream>

#include "degas/steps/comment_step.h"
#include "degas/steps/dsg_step.h"
#include "degas/steps/dsg_step_library.h"
#include "degas/steps/record_steps.h"
#include "degas/steps/repeat_step.h"
#include "degas/steps/wait_step.h"
#include "foundation/storage/file_manager.h"
#include "foundation/storage/product_features.h"
#include "foundation/storage/subset_types.h"
#include "platform/file_system.h"
#include "script_reports/scr_rpt_1d_stat.h"
#include "script_reports/scr_rpt_2d_stat.h"
#include "script_reports/scr_rpt_data.h"
#include "script_reports/scr_rpt_graph.h"
#include "script_reports/scr_rpt_table.h"
#include "script_tests/document/scr_sample.h"
#include "script_tests/step_library.h"

namespace {

constexpr wchar_t kProduct[] = L"5917";
constexpr wchar_t kCreator[] = L"Drystage";
constexpr int kDegas = 1;

constexpr wchar_t kExample[] = L"scripts/Example Readings.DAV-529";
constexpr wchar_t kRecording[] = L"Store";
/// What the example records: the pressure and the temperature of the first heater.
constexpr std::uint16_t kPressure = 0;
constexpr std::uint16_t kHeater1 = 5;
constexpr int kReadings = 3;
constexpr int kSecondsApart = 10;

void Append(CScrAnlScript& script, std::unique_ptr<CScrAnlStep> step) {
  step->RegisterBlocks(script.GetBlockList());
  script.InsertStep(std::move(step), script.GetStepCount());
}

/// A comment, then three times: wait ten seconds and store the pressure and the first heater's temperature.
void AddSteps(CScrAnlScript& script) {
  const CScrStepLibrary& library = GetScrStepLibrary(kDegas);
  auto comment = std::make_unique<CScrDSGCommentStep>();
  comment->Text() = L"Three readings of the pressure and of heater 1, each after a wait of ten seconds.";
  Append(script, std::move(comment));

  auto repeat = std::make_unique<CScrDSGRepeatStart>();
  repeat->count.SetValue(kReadings);
  Append(script, std::move(repeat));
  auto wait = std::make_unique<CScrDSGWait>();
  wait->type = CScrDSGWait::EType::Seconds;
  wait->seconds.SetValue(kSecondsApart);
  Append(script, std::move(wait));
  auto store = std::make_unique<CScrDSGStoreRecording>();
  std::array<bool, CScrDSGStoreRecording::kChannels> channels{};
  channels[kPressure] = channels[kHeater1] = true;
  store->Data().SetSelection(kRecording, channels);
  Append(script, std::move(store));
  Append(script, library.CreateStep(dsg_step::RepeatStop));
}

/// A data report of the recording: a table of the time since the start, the pressure and the temperature; a graph of
/// both over that time; the statistics of the temperature; and the pressure's line over the time.
std::unique_ptr<CScrRpt> MakeReport() {
  auto report = std::make_unique<CScrRptData>(kDegas);
  report->title = L"Readings";
  report->recording = kRecording;
  auto table = std::make_unique<CScrRptTable>(kDegas);
  table->name = L"Pressure and heater 1";
  table->kinds.fill(CScrRptTable::None);
  table->columns.fill(CScrRptTable::kNoColumn);
  table->kinds[0] = CScrRptTable::SinceStart;
  table->kinds[1] = CScrRptTable::Value;
  table->columns[1] = kPressure;
  table->kinds[2] = CScrRptTable::Value;
  table->columns[2] = kHeater1;
  report->InsertItem(std::move(table), 0);

  auto graph = std::make_unique<CScrRptGraph>(kDegas);
  graph->name = L"Pressure and heater 1 over the time";
  graph->xKind = CScrRptGraph::XSinceStart;
  graph->columns[1] = kPressure;
  graph->columns[2] = kHeater1;
  graph->enabled[2] = true;
  graph->markers = true;
  report->InsertItem(std::move(graph), 1);

  auto temperature = std::make_unique<CScrRpt1DStat>(kDegas);
  temperature->title = L"Heater 1";
  temperature->choice.column = kHeater1;
  for (const std::size_t i : {CScrRpt1DStat::Mean, CScrRpt1DStat::StdDev, CScrRpt1DStat::Minimum,
                              CScrRpt1DStat::Maximum, CScrRpt1DStat::Elapsed})
    temperature->stats.SetShown(i, true);
  report->InsertItem(std::move(temperature), 2);

  auto drift = std::make_unique<CScrRpt2DStat>(kDegas);
  drift->title = L"Pressure over the time";
  drift->choice.xMode = CScr2DComboBoxData::Elapsed;
  drift->choice.yColumn = kPressure;
  // The slope, the intercept, the correlation and the least and largest pressure.
  for (const std::size_t i : {0, 1, 3, 9, 10}) drift->stats.SetShown(i, true);
  report->InsertItem(std::move(drift), 3);
  return report;
}

bool WriteExample(CFileManager& manager, const CStr& home) {
  const CFileSpec path = home + kExample;
  path.Delete();
  if (!MakeFolders(path.GetDriveDirectory().Str())) return false;
  CScrSample test(kDegas, &manager, path, EAccessMode::Edit, /*report=*/false);
  if (!test.IsValid()) return false;
  CScrSampleInfo& information = test.GetScrSampleInfo();
  information.SetFieldValue(1, L"Example readings");
  information.SetExtraText1(
      L"Three readings of the pressure and of heater 1, each after a wait of ten seconds. Its count is the "
      L"number of readings.");
  information.count = kReadings;
  AddSteps(test.GetAnalysisCond().GetScript());
  test.GetReportOptions().GetReportList().Insert(MakeReport(), 0);
  return test.Save();
}

}  // namespace

int main(int argc, char** argv) {
  const QCoreApplication application(argc, argv);
  if (argc != 2) {
    std::cerr << "usage: make_script_test_files HOME\n";
    return 2;
  }
  const CStr home = CStr::FromUtf8(std::filesystem::absolute(argv[1]).string()) + L"/";
  BuildProductFeatureTable(kProduct);
  CFileManager manager(kProduct, /*noCache=*/true);
  manager.SetCreatorName(subset_type::DegasScriptTest, kCreator);
  RegisterDegasStepLibrary();

  if (WriteExample(manager, home)) return 0;
  std::cerr << argv[1] << ": cannot write the example script test\n";
  return 1;
}

#include "gasads_reports/user_defined/gas_user_report.h"

#include <gmock/gmock.h>

#include <cmath>

#include "editor_owner.h"
#include "foundation/byte_stream.h"
#include "foundation/profile.h"
#include "gas_report_samples.h"
#include "gasads_reports/mp/mp_report_type.h"
#include "gasads_reports/report_options.h"
#include "gasads_reports/ui/interactive_report.h"
#include "python_reports/interpreter/awaited_job.h"
#include "python_reports/udr_report_items.h"
#include "python_reports/ui/udr_editor.h"
#include "python_reports/ui/udr_scripts_sub_editor.h"
#include "report_model/items/report_table_data.h"
#include "shell/file_subsystem.h"
#include "support/driver.h"
#include "support/environment.h"
#include "texts/python_reports.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/views/kqi_editor.h"

using namespace test;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

namespace {

MATCHER(NearlyEqual, "") { return std::abs(std::get<0>(arg) - std::get<1>(arg)) < 1e-9; }

/// The BET isotherm of Vm = 100 cm³/g STP and C = 100 at P/Po 0.05 to 0.30: 435.26 m²/g for 0.162 nm².
const std::vector<std::pair<double, double>> kBetPoints = {{0.05, 88.4564},  {0.10, 101.9368}, {0.15, 111.3379},
                                                           {0.20, 120.1923}, {0.25, 129.4498}, {0.30, 139.5998}};

class GasUserReport : public GasReportSamples {
 protected:
  GasUserReport() { options.AddSelected(report_id::GasUserDefined); }
  CGasUserDefReportType& User() { return Report<CGasUserDefReportType>(report_id::GasUserDefined); }

  /// Puts a script of this text into the slot and switches the slot on.
  void ChooseScript(int slot, const CStr& name, const CStr& text) {
    SUDRGasConfig& config = *User().GetState()->configs[slot];
    config.scriptId = User().GetState()->scripts->Add(name, text);
    config.enabled = true;
  }

  /// What a script of the slot is given of a run.
  CGasAdsPyScript Job(const GADList& run, const CPressureRange& range, int samples,
                      const RequestedReports& requested = {}) {
    return CGasAdsPyScript(std::make_shared<SUDROutput>(), L"", L"", requested, range, run, samples);
  }
};

TEST_F(GasUserReport, HandsTheScriptThePointsInItsRangeAndTheTurningPointOnce) {
  // Seven points up and five down, the top one shared: a table of 11.
  auto sample = MakeSample(L"Loop.SMP", {{0.02, 40},
                                         {0.05, 50},
                                         {0.10, 60},
                                         {0.20, 70},
                                         {0.30, 80},
                                         {0.50, 90},
                                         {0.95, 200},
                                         {0.50, 100},
                                         {0.30, 85},
                                         {0.20, 72},
                                         {0.10, 61}});
  CGasAdsReportGen run(*sample, options);
  const GAD& data = *run.GetAt(0);
  ASSERT_EQ(data.GetPressureTable().GetCount(), 11);
  ASSERT_EQ(data.GetPointCount(0), 7);
  ASSERT_EQ(data.GetPointCount(1), 5);
  const std::vector<double> expected{0.05, 0.10, 0.20, 0.30, 0.30, 0.20, 0.10};
  for (const CPressureRange& range : {CPressureRange(0.05, 0.30, true), CPressureRange(0.30, 0.05, true)}) {
    const CGasAdsPyScript job = Job(run, range, 1);
    const CGasAdsPyScript::SData& given = job.GetSamples().at(0);
    EXPECT_THAT(given.relativePressures, Pointwise(NearlyEqual(), expected));
    EXPECT_EQ(given.adsorptionCount, 4);
    EXPECT_THAT(given.absolutePressures,
                ElementsAre(DoubleNear(38, 1e-9), DoubleNear(76, 1e-9), DoubleNear(152, 1e-9), DoubleNear(228, 1e-9),
                            DoubleNear(228, 1e-9), DoubleNear(152, 1e-9), DoubleNear(76, 1e-9)));
    EXPECT_DOUBLE_EQ(given.quantities[4], 85);
  }

  // A point that the report excludes is never handed over; the count is of the points kept.
  // The sample of this test has no report options of its own: the run's list gives the exclusion bits.
  CPressureTable listed(&options.GetReportList());
  for (const CPressureData& point : data.GetPressureTable()) listed.AppendPoint(point);
  run.GetAt(0)->SetPressureTable(listed);
  ASSERT_GE(data.GetExclusionBit(report_id::GasUserDefined), 0);
  run.GetAt(0)->SetExclusions(true, report_id::GasUserDefined, {false, false, true});
  ASSERT_TRUE(data.GetExclusions(true, report_id::GasUserDefined).at(2));
  const CGasAdsPyScript job = Job(run, CPressureRange(0.05, 0.30, true), 1);
  const CGasAdsPyScript::SData& kept = job.GetSamples().at(0);
  EXPECT_THAT(kept.relativePressures, Pointwise(NearlyEqual(), std::vector{0.05, 0.20, 0.30, 0.30, 0.20, 0.10}));
  EXPECT_EQ(kept.adsorptionCount, 3);
  EXPECT_EQ(kept.texts.at("sample description"), L"Loop.SMP");
  EXPECT_DOUBLE_EQ(kept.numbers.at("sample mass"), 1);
}

TEST_F(GasUserReport, HandsOnTheResultsOfTheReportsThatTheScriptsName) {
  auto sample = MakeSample(L"Bet.SMP", kBetPoints, 1, 77.35);
  MakeSample(L"Second.SMP", kBetPoints);
  MakeSample(L"Third.SMP", kBetPoints);
  options.GetOverlays().SetNames({L"Second.SMP", L"Third.SMP"});
  CGasAdsReportGen run(*sample, options);
  ASSERT_EQ(run.GetCount(), 3);
  ASSERT_TRUE(Bet().Calculate(run, run.GetCount()));

  // Vm · N_A · 0.162 nm² / 22414 cm³ = 435.26 m²/g, with C = 100.
  const CGasAdsPyScript one = Job(run, CPressureRange(), 1, {{report_id::Bet, L"bet"}, {report_id::TPlot, L"tplot"}});
  ASSERT_EQ(one.GetReportResults().size(), 1U);
  const SScriptDataSeries& bet = one.GetReportResults()[0][0];
  EXPECT_EQ(bet.label, L"bet");
  ASSERT_EQ(bet.values.size(), 3U);
  EXPECT_NEAR(bet.values[0], 435.26, 435.26e-4);
  EXPECT_NEAR(bet.values[1], 100, 1e-2);
  EXPECT_NEAR(bet.values[2], 100, 1e-2);
  // A report that the list lacks gives only its name.
  EXPECT_EQ(one.GetReportResults()[0][1].label, L"tplot");
  EXPECT_TRUE(one.GetReportResults()[0][1].values.empty());

  // With the overlays, each data set has its own results.
  const CGasAdsPyScript all = Job(run, CPressureRange(), 3, {{report_id::Bet, L"bet"}});
  EXPECT_EQ(all.GetSamples().size(), 3U);
  EXPECT_EQ(all.GetReportResults().size(), 3U);
  EXPECT_EQ(all.GetReportResults()[2][0].values.size(), 3U);

  // A slot takes the overlays only when it asks for them.
  ChooseScript(0, L"one", L"pass");
  EXPECT_EQ(User().GetSampleCount(run, 0), 1);
  User().GetState()->configs[0]->useOverlays = true;
  EXPECT_EQ(User().GetSampleCount(run, 0), 3);
  User().GetState()->configs[0]->enabled = false;
  EXPECT_EQ(User().GetSampleCount(run, 0), 0);
}

// A report whose calculation failed at the sample stops there: the script gets none of the overlays' results of an
// earlier calculation, which the report still holds.
TEST_F(GasUserReport, HandsOnNoResultsOfAReportWhoseSampleFailed) {
  options.AddSelected(report_id::MpMethod);
  auto sample = MakeSample(L"Micro.SMP", MicroporousPoints());
  MakeSample(L"Second.SMP", MicroporousPoints());
  options.GetOverlays().SetNames({L"Second.SMP"});
  CGasAdsReportGen run(*sample, options);
  ASSERT_EQ(run.GetCount(), 2);
  auto& mp = Report<CMPMethod>(report_id::MpMethod);
  const RequestedReports requested{{report_id::MpMethod, L"mp"}};
  ASSERT_TRUE(mp.Calculate(run, 2));
  EXPECT_FALSE(Job(run, CPressureRange(), 2, requested).GetReportResults()[1][0].x.empty());

  // No point of the sample lies in its range.
  mp.GetPressureRange() = CPressureRange(0.95, 0.99, true);
  ASSERT_FALSE(mp.Calculate(run, 2));
  const CGasAdsPyScript job = Job(run, CPressureRange(), 2, requested);
  for (int set : {0, 1}) {
    EXPECT_EQ(job.GetReportResults()[set][0].label, L"mp");
    EXPECT_TRUE(job.GetReportResults()[set][0].x.empty()) << set;
  }
}

TEST_F(GasUserReport, RunsTheScriptsOfItsSlotsAsPages) {
  ASSERT_TRUE(CheckPythonPackages());
  auto sample = MakeSample(L"Bet.SMP", kBetPoints, 1, 77.35);
  ChooseScript(0, L"bet",
               LR"(import tvx
relative, quantities, count, warm, cold, mass, description = tvx.isotherm()
tvx.summary("Figures").add(None, ["points", "area"], [count, tvx.report('bet', 'surface area')])
)");
  ChooseScript(2, L"failing", L"import tvx\nraise ValueError('no')\n");
  User().GetState()->configs[2]->title = L"Pores";
  const auto report = RunReports(*sample);

  // The script that names "bet" has the BET report calculate first.
  ASSERT_EQ(User().GetRequestedReports().size(), 1U);
  EXPECT_EQ(User().GetRequestedReports()[0].first, report_id::Bet);
  const SUDROutput& first = *User().GetState()->outputs[0];
  ASSERT_EQ(first.GetCount(), 1);
  ASSERT_TRUE(first.items[0].summary);
  EXPECT_EQ(first.items[0].summary->title, L"User Report 1 : Figures");
  const auto& rows = first.items[0].summary->sections.at(0).rows;
  ASSERT_EQ(rows.size(), 2U);
  EXPECT_EQ(rows[0].second, L"6.0");  // The module shows its numbers as floats.
  EXPECT_NEAR(std::stod(rows[1].second.ToUtf8()), 435.26, 435.26e-4);
  // The failing script has its error page, under its own title.
  const SUDROutput& third = *User().GetState()->outputs[2];
  ASSERT_EQ(third.GetCount(), 1);
  EXPECT_TRUE(third.items[0].error);
  EXPECT_EQ(User().GetSubReportCount(), 2);
  const std::vector<std::string> pages = PageNames(*report);
  EXPECT_THAT(pages, testing::Contains(testing::HasSubstr("Figures"))) << testing::PrintToString(pages);

  // A script that names no report has none calculate.
  User().GetState()->scripts->SetText(User().GetState()->configs[0]->scriptId, L"import tvx\n");
  User().GetState()->configs[2]->enabled = false;
  RunReports(*sample);
  EXPECT_TRUE(User().GetRequestedReports().empty());
}

TEST_F(GasUserReport, EachFailingScriptShowsOnlyItsOwnErrors) {
  ASSERT_TRUE(CheckPythonPackages());
  auto sample = MakeSample(L"Bet.SMP", kBetPoints, 1, 77.35);
  ChooseScript(0, L"first", L"import tvx\nraise ValueError('first fault')\n");
  ChooseScript(2, L"second", L"import tvx\nraise KeyError('second fault')\n");
  // Made twice, as an open sample's report is, so that nothing of the former run stays either.
  for (int run = 0; run < 2; ++run) {
    const auto report = RunReports(*sample);
    const std::string first = TextOf(Page(*report, L"User Report 1 : Error Report"));
    const std::string second = TextOf(Page(*report, L"User Report 3 : Error Report"));
    EXPECT_THAT(first, testing::HasSubstr("first fault"));
    EXPECT_THAT(first, testing::Not(testing::HasSubstr("second fault")));
    EXPECT_THAT(second, testing::HasSubstr("second fault"));
    EXPECT_THAT(second, testing::Not(testing::HasSubstr("first fault")));
  }
}

/// Has the package check look for a module that no Python has, for as long as it lives.
class MissingPackage {
 public:
  MissingPackage() : kept_(RequiredPythonPackages()) { RequiredPythonPackages().push_back("tvx_absent_package"); }
  ~MissingPackage() { RequiredPythonPackages() = kept_; }
  MissingPackage(const MissingPackage&) = delete;
  MissingPackage& operator=(const MissingPackage&) = delete;

 private:
  const std::vector<std::string> kept_;
};

TEST_F(GasUserReport, WithoutThePackagesAnEnabledScriptGivesOnePageThatSaysSo) {
  auto sample = MakeSample(L"Bet.SMP", kBetPoints, 1, 77.35);
  {
    const MissingPackage missing;
    // Without an enabled script the interpreter is not asked, and nothing is said.
    RunReports(*sample);
    EXPECT_FALSE(User().GetState()->packagesMissing);
    EXPECT_EQ(User().GetSubReportCount(), 0);

    ChooseScript(0, L"one", L"import tvx\ntvx.summary('One').add(None, ['x'], [1])\n");
    ChooseScript(3, L"two", L"import tvx\ntvx.summary('Two').add(None, ['x'], [2])\n");
    ASSERT_FALSE(CheckPythonPackages());
    CGasAdsReportGen run(*sample, options);
    EXPECT_FALSE(User().CalculateData(run, run.GetCount()));
    const auto report = RunReports(*sample);
    EXPECT_TRUE(User().GetState()->packagesMissing);
    const std::string name = CStr(text::UserDefinedReports).ToUtf8();
    const std::vector<std::string> pages = PageNames(*report);
    EXPECT_EQ(std::ranges::count(pages, name), 1) << testing::PrintToString(pages);
    EXPECT_THAT(TextOf(*report->FindPage(CStr(text::UserDefinedReports))),
                testing::HasSubstr(CStr(text::PythonPackagesMissing).ToUtf8()));
    EXPECT_THAT(pages, testing::Not(testing::Contains(testing::HasSubstr("One"))));
  }
  // Once the packages are there, the scripts run again.
  ASSERT_TRUE(CheckPythonPackages());
  RunReports(*sample);
  EXPECT_FALSE(User().GetState()->packagesMissing);
  EXPECT_EQ(User().GetSubReportCount(), 2);
}

TEST_F(GasUserReport, NumbersTheImportedPoreDataFromOneInTheOrderOfTheOptions) {
  ASSERT_TRUE(CheckPythonPackages());
  auto sample = MakeSample(L"Bet.SMP", kBetPoints, 1, 77.35);
  CReportOptionsSubset sampleOptions(catalogue, nullptr);
  sampleOptions.GetImportedPoreData().push_back(CImportedPoreDataSet{{100, 50, 20}, {0.1, 0.2, 0.3}, L"Hg"});
  sampleOptions.GetImportedPoreData().push_back(CImportedPoreDataSet{{40, 30}, {0.5, 0.7}, L"Ar"});
  CGasAdsReportGen run(*sample, sampleOptions);
  const auto output = std::make_shared<SUDROutput>();
  // Number 3 is past the list: an empty distribution.
  const CStr script =
      LR"(import tvx
first, second, third = (tvx.imported_pore_data(n) for n in (1, 2, 3))
tvx.summary("Imported").add(None, ["first width", "second width", "second count", "third count"],
                            [first[0][0], second[0][0], len(second[0]), len(third[0])])
)";
  const auto job = std::make_shared<CGasAdsPyScript>(output, L"", script, RequestedReports{}, CPressureRange(), run, 1);
  ASSERT_EQ(job->GetImportedData().size(), 2U);
  job->Execute();
  ASSERT_EQ(output->GetCount(), 1);
  ASSERT_TRUE(output->items[0].summary) << (output->items[0].error ? output->items[0].error->combined.ToUtf8() : "");
  const auto& rows = output->items[0].summary->sections.at(0).rows;
  ASSERT_EQ(rows.size(), 4U);
  const std::vector<double> expected{100, 40, 2, 0};
  for (std::size_t row = 0; row < rows.size(); ++row)
    EXPECT_DOUBLE_EQ(std::stod(rows[row].second.ToUtf8()), expected[row]) << rows[row].first.ToUtf8();
}

TEST(GasUserReportPages, AGraphThatFollowsAnItemEndsHigher) {
  CReportModel model;
  CReportTypeData* page = model.AddReportTypeData(L"Graphs");
  auto graph = std::make_shared<SUDRGraph>();
  graph->title = L"Points";
  graph->curves.emplace_back().points = {{0.1, 1}, {0.2, 2}};
  const SUDROutputItem item{.graph = graph};
  CReportDataItemBase* first = AddOutputItem(item, page, model, nullptr);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetRect().bottom, 650);
  EXPECT_EQ(AddOutputItem(item, page, model, first)->GetRect().bottom, 630);
}

TEST_F(GasUserReport, NumbersItsUntitledSlotsAndListsTheSlotsThatAreOn) {
  CGasUserDefReportType& type = User();
  EXPECT_EQ(type.GetTitlePrefix(0), L"User Report 1 : ");
  EXPECT_EQ(type.GetTitlePrefix(4), L"User Report 5 : ");
  type.GetState()->configs[1]->title = L"Pores";
  EXPECT_EQ(type.GetTitlePrefix(1), L"Pores : ");

  ChooseScript(1, L"pore fit", L"pass");
  type.GetState()->configs[1]->useOverlays = true;
  CReportModel model;
  CReportTypeData* page = model.AddReportTypeData(L"Options");
  type.AddOptionsList(page, model, 0, nullptr, true);
  const QStringList rows = PageRows(*page);
  for (const char* row : {"User Report 1 : No", "User Report 2 : Yes", "Title: Pores", "Script: pore fit",
                          "Overlay sample: Yes", "User Report 5 : No"})
    EXPECT_TRUE(rows.contains(row)) << row << "\n" << rows.join('\n').toStdString();
  EXPECT_EQ(rows.filter("Script:").size(), 1);
}

TEST_F(GasUserReport, KeepsItsSlotsAndScriptsInItsRecord) {
  CGasUserDefReportType& type = User();
  ChooseScript(3, L"fit", L"import tvx\n");
  SUDRGasConfig& config = *type.GetState()->configs[3];
  config.useOverlays = true;
  config.title = L"Pores";
  config.range = CPressureRange(0.3, 0.05, true);
  config.interactiveSelected = true;

  // The base, then five slots of version 1, each with its range, then the script list.
  ByteWriter expected;
  type.CReportTypeBase::WriteData(expected);
  for (int slot = 0; slot < kUDRSlotCount; ++slot) {
    const bool on = slot == 3;
    expected.U8(1);
    expected.U32(on ? 1 : 0);
    expected.U16(on ? 1 : 0);
    expected.I32(on ? config.scriptId : 0);
    expected.Write(on ? CStr(L"Pores") : CStr(text::UntitledUserReport));
    expected.U8(2);  // The range: version, ends and flag.
    expected.F64(on ? 0.3 : 0);
    expected.F64(on ? 0.05 : 1);
    expected.U16(1);
  }
  expected.Write(*type.GetState()->scripts);
  Bytes record{1};
  record.insert(record.end(), expected.Data().begin(), expected.Data().end());
  ByteWriter written;
  ASSERT_TRUE(type.Write(written));
  EXPECT_EQ(written.Data(), record);

  type.SetDefaults();
  ByteReader in(record);
  ASSERT_TRUE(type.Read(in));
  const SUDRGasConfig& read = *type.GetState()->configs[3];
  EXPECT_TRUE(read.enabled && read.useOverlays);
  EXPECT_EQ(read.title, L"Pores");
  EXPECT_DOUBLE_EQ(read.range.GetFrom(), 0.3);
  EXPECT_FALSE(read.interactiveSelected);
  EXPECT_EQ(type.GetState()->scripts->GetText(read.scriptId), L"import tvx\n");
  EXPECT_FALSE(type.GetState()->configs[0]->enabled);
}

class GasUserReportEditor : public GasUserReport, public Driver {};

TEST_F(GasUserReportEditor, GreysTheRowsWithoutAScriptAndRestoresOnCancel) {
  CGasUserDefReportType& type = User();
  const int32_t fit = type.GetState()->scripts->Add(L"fit", L"import tvx\n");
  EditorOwner<CGasUserDefReportType> owner(&folders.manager, CFileSpec::InHome(L"options.SMP"), type);
  auto window = std::make_unique<CContainer>(&owner, false);
  ASSERT_TRUE(window->CreateAndShow());
  Settle();
  auto* editor = dynamic_cast<CKQIEditor*>(window->GetCurrentView());
  ASSERT_NE(editor, nullptr);
  Screenshot("gas_user_report_editor", window.get());
  const Hands form = In(editor);
  for (int row = 0; row < kUDRSlotCount; ++row) {
    EXPECT_FALSE(form.IsEnabled(CUDREditor::Title + row)) << row;
    EXPECT_FALSE(form.IsEnabled(CUDREditor::Overlays + row)) << row;
  }

  // Choosing the script switches the slot on and its row; the first entry, no script, off again.
  form.Choose(CUDREditor::Script + 1, 1);
  EXPECT_EQ(type.GetState()->configs[1]->scriptId, fit);
  EXPECT_TRUE(type.GetState()->configs[1]->enabled);
  EXPECT_TRUE(form.IsEnabled(CUDREditor::Title + 1));
  form.Enter(CUDREditor::Title + 1, "Pores");
  EXPECT_EQ(type.GetState()->configs[1]->title, L"Pores");
  form.Choose(CUDREditor::Script + 1, 0);
  EXPECT_FALSE(type.GetState()->configs[1]->enabled);
  EXPECT_FALSE(form.IsEnabled(CUDREditor::Title + 1));

  form.Choose(CUDREditor::Script + 3, 1);
  editor->RevertData();
  EXPECT_FALSE(type.GetState()->configs[3]->enabled);
  EXPECT_EQ(type.GetState()->configs[1]->title, CStr(text::UntitledUserReport));
}

TEST_F(GasUserReportEditor, DeletingAScriptEmptiesEveryRowThatUsedItAndARestrictedUserChangesNothing) {
  CGasUserDefReportType& type = User();
  type.GetState()->scripts->Add(L"fit", L"import tvx\n");
  type.GetState()->scripts->Add(L"other", L"import tvx\n");
  EditorOwner<CGasUserDefReportType> owner(&folders.manager, CFileSpec::InHome(L"options.SMP"), type);
  auto window = std::make_unique<CContainer>(&owner, false);
  ASSERT_TRUE(window->CreateAndShow());
  Settle();
  {
    const Hands form = In(window->GetCurrentView());
    form.Choose(CUDREditor::Script + 0, "fit");
    form.Choose(CUDREditor::Script + 2, "fit");
    form.Choose(CUDREditor::Script + 4, "other");
    ASSERT_EQ(form.Items(CUDRScriptsSubEditor::List).value(0), "fit");
    form.ClickCell(CUDRScriptsSubEditor::List, 0, 0);
    form.Press(CUDRScriptsSubEditor::Delete);
    for (const int row : {0, 2}) {
      EXPECT_EQ(form.Text(CUDREditor::Script + row), "None") << row;
      EXPECT_FALSE(form.IsEnabled(CUDREditor::Title + row)) << row;
      EXPECT_FALSE(type.GetState()->configs[row]->enabled) << row;
    }
    EXPECT_EQ(form.Text(CUDREditor::Script + 4), "other");
    EXPECT_THAT(form.Items(CUDREditor::Script + 1), ElementsAre("None", "other"));
  }
  window.reset();

  test::WriteFile(GetSettingsFile(), "[private]\nRestrictUser=1\n");
  CFileSubsystem files(L"5917");
  ASSERT_TRUE(files.IsUserRestricted());
  window = std::make_unique<CContainer>(&owner, false);
  ASSERT_TRUE(window->CreateAndShow());
  Settle();
  const Hands form = In(window->GetCurrentView());
  EXPECT_FALSE(form.IsEnabled(CUDREditor::Title + 4));
  for (int row = 0; row < kUDRSlotCount; ++row) EXPECT_FALSE(form.IsEnabled(CUDREditor::Script + row)) << row;
  for (const int id : {CUDRScriptsSubEditor::Add, CUDRScriptsSubEditor::Replace, CUDRScriptsSubEditor::Delete})
    EXPECT_FALSE(form.IsEnabled(id)) << id;
  window.reset();
  test::WriteFile(GetSettingsFile(), "[private]\nRestrictUser=0\n");
  files.ReadINIValues();
}

/// A document whose only editor is one interactive page of the report.
class UserPageOwner final : public CCoordSubset {
 public:
  UserPageOwner(CFileManager* manager, const CFileSpec& path) : CCoordSubset(manager, path, EAccessMode::Edit) {
    Load();
  }
  SubsetType GetTypeId() const override { return subset_type::GasAdsSample; }
  void SetDefaults() override {}
  bool ReadData(ByteReader& in) override { return in.Good(); }
  bool WriteData(ByteWriter& out) const override { return out.Good(); }
  bool Edit(CContainer* window) override { return type->OpenInteractivePage(window, *isotherm, dataSets, slot); }

  CGasUserDefReportType* type = nullptr;
  CReportType* isotherm = nullptr;
  std::shared_ptr<GADList> dataSets;
  int slot = 0;
};

TEST_F(GasUserReportEditor, AnInteractivePageRunsItsSlotForEachRangeAndLeavesTheOthers) {
  ASSERT_TRUE(CheckPythonPackages());
  auto sample = MakeSample(L"Bet.SMP", kBetPoints, 1, 77.35);
  ChooseScript(1, L"count",
               LR"(import tvx
relative, quantities, count, warm, cold, mass, description = tvx.isotherm()
tvx.graph("Points").add("", relative, quantities)
tvx.summary("Kept").add("In range", ["points"], [count])
)");
  ChooseScript(3, L"other", L"import tvx\ntvx.summary('Other').add(None, ['x'], [1])\n");
  CGasUserDefReportType& type = User();
  type.GetState()->configs[1]->range = CPressureRange(0, 1, true);
  UserPageOwner owner(&folders.manager, CFileSpec::InHome(L"page.SMP"));
  owner.type = &type;
  owner.isotherm = &Isotherm();
  owner.dataSets = std::make_shared<CGasAdsReportGen>(*sample, options);
  owner.slot = 1;
  auto window = std::make_unique<CContainer>(&owner, false);
  ASSERT_TRUE(window->CreateAndShow());
  window->resize(1200, 760);
  Settle();
  auto* page = dynamic_cast<CInteractiveReport*>(window->GetCurrentView());
  ASSERT_NE(page, nullptr);
  Screenshot("gas_user_report_page", window.get());
  EXPECT_EQ(type.GetEntryName(1), L"User Report 2");
  EXPECT_TRUE(type.GetState()->configs[1]->interactiveSelected);
  const auto kept = [&] { return type.GetState()->outputs[1]->items.at(1).summary->sections.at(0).rows.at(0).second; };
  EXPECT_EQ(kept(), L"6");
  EXPECT_TRUE(type.GetState()->outputs[3]->items.empty());  // The page runs its own slot alone.
  // The values beside the graph are headed by the name of the script's section.
  const auto valuesTitle = [&] {
    for (const auto& item : page->GetReportModel().GetPages().front()->GetItems()) {
      if (const auto* table = dynamic_cast<const CReportTableData*>(item.get())) return table->GetTitle();
    }
    return CStr();
  };
  EXPECT_EQ(valuesTitle(), L"In range");

  // A range of three points: the slot's script runs again, and the range is the slot's.
  page->OnRangeSelection(CInteractive::BottomRight, true, 0.12, 0.27, {});
  EXPECT_EQ(kept(), L"3");
  EXPECT_DOUBLE_EQ(type.GetState()->configs[1]->range.GetFrom(), 0.12);
  window.reset();
  EXPECT_FALSE(type.GetState()->configs[1]->interactiveSelected);

  // A report runs every slot.
  RunReports(*sample);
  EXPECT_FALSE(type.GetState()->outputs[3]->items.empty());
}

}  // namespace

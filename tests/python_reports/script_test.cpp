#include <gmock/gmock.h>
#include <pthread.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>

#include "foundation/events/time_one_shot.h"
#include "foundation/profile.h"
#include "platform/posted_calls.h"
#include "python_reports/script_file.h"
#include "python_reports/udr_script.h"
#include "python_reports/udr_scripts.h"
#include "report_model/report_wait.h"
#include "report_model/script_data_series.h"
#include "support/environment.h"

using namespace NPython;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Has the results of two other reports, as a gas-adsorption sample would.
class TestScript final : public CUDRScript {
 public:
  using CUDRScript::CUDRScript;

 private:
  CStr GetDataType() const override { return L"Test"; }
  bool FillParams(const CPyDict& params) override {
    SScriptDataSeries bet(L"BET");
    bet.values = {43.5, 100, 10};
    const CPyDict reports;
    reports.SetItem("bet", MakePoreDataList(bet));
    reports.SetItem("dft", MakePoreDataList({std::array{1.0, 2.0}, std::array{0.5, 0.25}, L"Pores"}));
    params.SetItem("ReportData", CPyDict({{CPyInt(0), reports}}));
    return true;
  }
};

SUDROutput RunScript(const CStr& text) {
  const auto output = std::make_shared<SUDROutput>();
  std::make_shared<TestScript>(output, L"A : ", L"import tvx\r\n" + text)->Execute();
  return *output;
}

std::string ErrorOf(const SUDROutput& output) {
  return output.GetCount() == 1 && output.items[0].error ? output.items[0].error->combined.ToUtf8() : "";
}

/// Lets the time limit pass as soon as the script has made its marker file, and so is running.
SUDROutput RunPastTheLimit(const CStr& text, int seconds) {
  const CFileSpec marker = test::HomeFile(L"running.txt");
  marker.Delete();
  PostedCalls posted;
  const std::function<void()> watch = [&] {
    marker.Exists() ? test::Clock().Jump(std::chrono::seconds(seconds)) : posted.Post(watch);
  };
  posted.Post(watch);
  return RunScript(L"open('" + marker.GetPath() + L"', 'w').close(); " + text);
}

}  // namespace

TEST(Script, DeclaresGraphsTablesAndSummaries) {
  ASSERT_TRUE(CheckPythonPackages());
  const SUDROutput output = RunScript(
      LR"(# coding: latin-1
import numpy as np
print("ignored", np.float64(1) / 0)
tvx.summary("µ 𝒫").add(None, ["a", "b\\nc"], [np.float32(1.5), tvx.report("bet", "Surface Area")])
tvx.table().addtable("").addcolumn("w", tvx.report("dft", "incremental distribution")[0]).addcolumn(0, ["x", "y"])
tvx.graph("G", xlinear=False).add("", [[1, 2]], (3, 4), color="#4169e1", marker="O", graphtype="Points").addyy("yy", 1, 2)
tvx.graph("Empty")
tvx._graph[0]["graph"].append("malformed")
)");
  ASSERT_EQ(output.GetCount(), 3) << ErrorOf(output);

  const SUDRGraph& graph = *output.items[0].graph;
  EXPECT_EQ(graph.title, L"A : G");
  EXPECT_TRUE(!graph.xLinear && graph.yLinear && graph.HasYYCurve());
  ASSERT_EQ(graph.curves.size(), 2u);
  EXPECT_EQ(graph.curves[0].name, L"Data Set 1");
  EXPECT_THAT(graph.curves[0].points, ElementsAre(CKQPoint(1, 3), CKQPoint(2, 4)));
  EXPECT_EQ(graph.curves[0].color, 0xE16941);
  EXPECT_EQ(graph.curves[0].marker, 1);
  EXPECT_EQ(graph.curves[0].graphType, EGraphType::Points);

  EXPECT_THAT(output.items[1].table->tables[0].columns,
              ElementsAre(ElementsAre(L"w", L"1.0", L"2.0"), ElementsAre(L"Column 2", L"x", L"y")));
  EXPECT_EQ(output.items[2].summary->title, L"A : µ 𝒫");
  EXPECT_THAT(output.items[2].summary->sections[0].rows,
              ElementsAre(testing::Pair(L"a", L"1.5"), testing::Pair(L"b\nc", L"43.5")));
}

TEST(Script, AFailureLeavesOneErrorWithItsLineAndTheNextScriptRuns) {
  const std::pair<const wchar_t*, const char*> kCases[] = {
      {L"def (", "SyntaxError"},
      {L"tvx.summary().add('s', 1, 1); 1 / 0", "ZeroDivisionError"},
      {L"import sys; sys.exit()", "SystemExit"},
      {L"input()", "EOFError"},
      {L"tvx.graph(); [tvx.graph.add('', 1, 1) for _ in range(10)]", "Graphical reports are limited to 9 data sets."},
      {L"tvx.graph().add('', range(8001), range(8001))", "limited to 8000 values."},
      {L"tvx.graph().add('', 1, 1, color='#12345')", "Graph color must be"},
      {L"tvx.table().addcolumn('', 1)", "create a table before adding table columns."},
      {L"tvx.overlay(9)", "(overlay_number=?, press_type='rel')"},
      {L"tvx.chem_overlay(1, 'Repeat')", "(branch='repeat') was not expected in tvx.chem_isotherm"},
  };
  for (const auto& [script, complaint] : kCases)
    EXPECT_THAT(ErrorOf(RunScript(script)), AllOf(HasSubstr(complaint), HasSubstr("line 2")));

  EXPECT_EQ(ErrorOf(RunScript(L"import sys; print('a'); sys.stderr.write('b'); kept = 7")), "a\nb");
  EXPECT_EQ(RunScript(L"assert kept == 7 and not tvx._summary").GetCount(), 0);
}

TEST(Script, OneThatNeverEndsIsStoppedAtTheLimit) {
  ASSERT_TRUE(WriteProfileIntAt(GetSettingsFile(), EProfileSection::Public, L"ScriptTimeLimit", 5));
  for (const wchar_t* script : {L"import time; time.sleep(1e6)",
                                L"\nwhile True:\n try:\n  while True: print('x')\n except BaseException: pass"})
    EXPECT_THAT(ErrorOf(RunPastTheLimit(script, 5)), HasSubstr("had not ended after 5 s"));
  EXPECT_EQ(RunScript(L"tvx.summary().add('s', 1, 1)").items.at(0).error, nullptr);
}

TEST(Script, WhileOneRunsTimersAreServedAndOtherReportsWait) {
  std::string events;
  const CFileSpec release = test::HomeFile(L"release.txt");
  CTimeOneShot poll([&] {
    events += "poll ";
    RunWhenNoReportWaits([&] { events += "report"; });
    test::WriteFile(release, "");
  });
  poll.Start(1000);
  const CStr script = L"import os\nwhile not os.path.exists('" + release.GetPath() + L"'): pass";
  EXPECT_EQ(ErrorOf(RunPastTheLimit(script, 1)), "");
  EXPECT_EQ(events, "poll ");
  test::RunPostedCalls();
  EXPECT_EQ(events, "poll report");
}

TEST(Script, WithoutAnInterpreterThereIsAnErrorAndNoCrash) {
  // In a process of its own, which starts anew: an interpreter that another test has started stays for good.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto withoutInterpreter = [] {
    SetPythonBaseFolder(test::HomeFile(L"absent").GetPath());
    std::cerr << (CheckPythonPackages() ? "packages found" : "no packages") << "; " << ErrorOf(RunScript(L""));
    std::exit(0);
  };
  EXPECT_EXIT(withoutInterpreter(), testing::ExitedWithCode(0), "no packages; .*could not be started");
}

TEST(Script, WithoutAThreadForTheInterpreterThereIsAnErrorAtOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto withoutThread = [] {
    alarm(30);  // A job that nobody takes would wait for good: the signal ends the process, which fails the test.
    // No thread can have a stack of a petabyte, so the interpreter's cannot be made.
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, std::size_t{1} << 50);
    pthread_setattr_default_np(&attributes);
    const bool found = CheckPythonPackages();
    const std::string error = ErrorOf(RunScript(L"tvx.summary().add('s', 1, 1)"));
    std::cerr << (found ? "packages found" : "no packages") << "; " << error;
    std::exit(0);
  };
  EXPECT_EXIT(withoutThread(), testing::ExitedWithCode(0), "no packages; .*could not be started");
}

TEST(PyManager, SkipsAJobThatWasCancelledWhileItWaited) {
  struct Job final : CAwaitedJob {
    explicit Job(std::function<void()> work) : work(std::move(work)) {}
    bool Run() override { return work(), true; }
    std::function<void()> work;
  };
  NThread::CSemaphore go;
  std::string order;
  const auto first = std::make_shared<Job>([&] { go.Wait(), order += '1'; });
  const auto second = std::make_shared<Job>([&] { order += '2'; });
  const auto third = std::make_shared<Job>([&] { order += '3'; });
  for (const auto& job : {first, second, third}) CPyManager::Instance().Post(job);
  CPyManager::Instance().Cancel(second);
  go.Release();
  EXPECT_EQ(third->WaitForCompletion(), CAwaitedJob::EOutcome::Succeeded);
  EXPECT_EQ(order, "13");
}

TEST(ScriptOutput, PagesOfTheSameTitleAreToldApart) {
  const std::array outputs{std::make_shared<SUDROutput>(), std::make_shared<SUDROutput>()};
  outputs[0]->AddGraph({L"T"});
  outputs[0]->AddTable({L"T"});
  outputs[1]->AddGraph({L"T"});
  outputs[1]->AddSummary({L"U"});
  std::vector<CStr> headers;
  for (int n = 0; n < CountOutputItems(outputs); ++n) headers.push_back(MakeOutputItemHeader(outputs, n));
  EXPECT_THAT(headers, ElementsAre(L"T (Graph 1)", L"T (Table)", L"T (Graph 2)", L"U"));
}

TEST(ScriptList, ReadsVersionOneAndNeverGivesAnIdTwice) {
  const std::string entry = "03000000 E0 0100 04000000 6E00 0000 E0 0100 08000000 2700 7800 2700 0000";
  CUDRScripts scripts(1);
  ASSERT_TRUE(test::ReadAll(scripts, test::Hex("01 01000000 05000000" + entry)));
  EXPECT_EQ(test::BytesOf(scripts), test::Hex("02 01000000 05000000" + entry + "01000000"));
  EXPECT_TRUE(scripts.TextMentionsReport(3, L"x"));

  EXPECT_EQ(scripts.Add(L"", L""), CUDRScripts::kNone);
  EXPECT_TRUE(scripts.Remove(3));
  EXPECT_EQ(scripts.Add(L"", L"\"x\" y"), 5);
  EXPECT_TRUE(scripts.TextMentionsReport(5, L"x") && !scripts.TextMentionsReport(5, L"y"));
  EXPECT_FALSE(test::ReadAll(scripts, test::Hex("02 FFFFFF7F 05000000")));
}

TEST(ScriptFile, IsReadByItsEncoding) {
  using enum SScriptFile::EResult;
  const std::tuple<const char*, SScriptFile::EResult, CStr> kCases[] = {
      {"61 0A 62 0D 63 0D0A", Read, L"a\r\nb\r\nc\r\n"},
      {"B5", Read, L"µ"},
      {"EFBBBF C2B5", ReadButNotAscii, L"µ"},
      {"FFFE 6100", Read, L"a"},
      {"EFBBBF", NoText, L""},
      {"FEFF 0061", BigEndian, L""},
  };
  const CFileSpec path = test::HomeFile(L"fit.py");
  EXPECT_EQ(ReadScriptFile(path).result, Unreadable);
  for (const auto& [bytes, result, text] : kCases) {
    test::WriteFile(path, test::Hex(bytes));
    EXPECT_EQ(ReadScriptFile(path).result, result) << bytes;
    EXPECT_EQ(ReadScriptFile(path).text, text) << bytes;
  }
}

#include "chemisorption_method/tasks/ordane_analysis_task.h"
#include "chemisorption_method/tasks/task_rules.h"
#include "conditions_fixture.h"
#include "foundation/storage/subset_file.h"
#include "report_model/export_opts.h"
#include "report_model/items/report_table_data.h"
#include "report_model/report_model.h"
#include "report_model/report_std_table.h"
#include "report_model/report_type_data.h"
#include "texts/chem_conditions.h"
#include "texts/chem_tasks.h"

using namespace test;
using testing::ElementsAre;

namespace {

using Conditions = ConditionsFixture;
using Numbers = std::vector<double>;
using U16 = std::uint16_t;
using I16 = std::int16_t;

Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

/// The fields at the widths of their types.
Bytes Fields(const auto&... fields) {
  ByteWriter out;
  out.Write(fields...);
  return out.Take();
}

Bytes Record(std::uint8_t version, const auto&... fields) { return Fields(version, fields...); }

Bytes OldText(const CStr& text, size_t width) {
  ByteWriter out;
  out.FixedNarrow(text, width);
  return out.Take();
}

Bytes OldGas(const CStr& name, const CStr& key) { return OldText(name, 41) + OldText(key, 4); }

/// The start of a task at -196 degrees and 2 degrees a minute.
Bytes Task(int version, const CStr& gasKey = L"O2") {
  return Record(version) + OldGas(L"Old gas", gasKey) + (version < 6 ? Hex("FFFF") : Bytes()) +
         (version == 1 ? Hex("3CFF") : Fields(-196.0)) + Fields(2.0);
}

/// Two bands, up to 100 and 900 mmHg.
Bytes EquilibrationTable(U16 count) {
  return Fields(U16{7}, Padding{6}, 100.0, U16{9}, Padding{6}, 900.0, Padding{128}, count);
}

Bytes OldAnalysisTail() {
  COrdanePressureTable targets;
  targets.Add(CPressureData(380, 0, 0, 0));
  return Record(4, U16{1}, 11.0, 12.0, 13.0, 14.0, 2.0) + Record(2, U16{10}, 0.5, U16{20}) + BytesOf(targets);
}

Numbers ValuesOf(const CEvacuationOptions& e) {
  return {e.rate.GetValue(),
          e.pressure.GetValue(),
          e.vacuumLevel.GetValue(),
          e.vacuumSetPoint.GetValue(),
          static_cast<double>(e.GetWholeMinutes()),
          static_cast<double>(e.fastEvacuation)};
}
Numbers ValuesOf(const EvacuationTask& task) {
  EXPECT_EQ(task.evacuation.GetTimeUnit(), EEvacuationTimeUnit::Minutes);
  return ValuesOf(task.evacuation);
}
Numbers ValuesOf(const LeakTask& task) { return {task.limit.GetValue()}; }
Numbers ValuesOf(const SoakTask& task) { return {task.duration.GetValue(), task.minimumPressure.GetValue()}; }
Numbers ValuesOf(const FlowTask& task) {
  return {task.duration.GetValue(), task.flowRate.GetValue(), static_cast<double>(task.flowOption)};
}
Numbers ValuesOf(const CFreeSpaceOptions& f) {
  return {f.estimated.warm.GetValue(), f.estimated.cold.GetValue(), f.GetFirstFreeSpace().GetValue(),
          f.GetSecondFreeSpace().GetValue(), f.evacuationTime.GetValue()};
}
Numbers ValuesOf(const COrdaneAnalysisTask& task) {
  return {task.relativeTolerance.GetValue(),
          task.absoluteTolerance.GetValue(),
          task.evacuation.time,
          task.maxVolumeIncrement.GetValue(),
          static_cast<double>(task.equilibration.GetCount()),
          static_cast<double>(task.equilibration.GetEntries()[0].interval)};
}

template <class T>
Numbers Read(const Bytes& bytes) {
  T record(nullptr);
  EXPECT_TRUE(ReadAll(record, bytes));
  if constexpr (std::derived_from<T, CTaskBase>) {
    EXPECT_EQ(record.gas.key, L"O2");
    EXPECT_EQ(record.GetTemperature(), -196);
    EXPECT_EQ(record.heatingRate.GetValue(), 2);
  }
  return ValuesOf(record);
}

TEST_F(Conditions, EveryOlderVersionOfATaskOrOptionReads) {
  const struct {
    const char* name;
    Numbers (*read)(const Bytes&);
    Bytes bytes;
    Numbers expected;
  } cases[] = {
      {"evacuation 1", Read<EvacuationTask>, Task(1) + Fields(U16{1}, 7.0, U16{45}), {5, 7, 0.01, 10, 45, 1}},
      {"evacuation 2", Read<EvacuationTask>, Task(2) + Fields(U16{1}, 7.0, U16{45}, 80.0), {5, 7, 0.08, 80, 45, 1}},
      {"evacuation 3", Read<EvacuationTask>, Task(3) + Fields(7.0, U16{45}, 80.0, 9.0), {9, 7, 0.08, 80, 45, 0}},
      {"options 1", Read<EvacuationTask>, Task(4) + Record(1, 9.0, 7.0, 50.0, U16{45}), {9, 7, 0.05, 50, 45, 0}},
      {"options 2",
       Read<EvacuationTask>,
       Task(5) + Record(2, 9.0, 7.0, 50.0, U16{45}, U16{1}),
       {9, 7, 0.05, 50, 45, 1}},
      {"options 3", Read<EvacuationTask>, Task(6) + Record(3, 9.0, 7.0, 50.0, 1.5, U16{0}), {9, 7, 0.05, 50, 90, 0}},
      {"options 4",
       Read<EvacuationTask>,
       Task(6) + Record(4, 9.0, 7.0, 0.02, 4.1, U16{1}, U16{1}),
       {9, 7, 0.02, 20, 246, 1}},
      {"leak 1", Read<LeakTask>, Task(1) + Fields(I16{5}), {0.005}},
      {"leak 2", Read<LeakTask>, Task(2) + Fields(6.0), {0.006}},
      {"leak 3", Read<LeakTask>, Task(3) + Fields(0.007), {0.007}},
      {"soak 1", Read<SoakTask>, Task(1) + Fields(I16{300}), {60, 300}},
      {"soak 3", Read<SoakTask>, Task(3) + Fields(U16{90}, 300.0), {90, 300}},
      {"soak 4", Read<SoakTask>, Task(4) + Fields(90.0, 300.0), {90, 300}},
      {"flow 2", Read<FlowTask>, Task(2) + Fields(U16{90}), {90, 50, 0}},
      {"flow 4", Read<FlowTask>, Task(4) + Fields(U16{90}, 30.0), {90, 30, 0}},
      {"flow 5", Read<FlowTask>, Task(5) + Fields(90.0, 30.0, U16{1}), {90, 30, 1}},
      {"free space 1", Read<CFreeSpaceOptions>, Record(1, U16{1}, 11.0, 13.0, U16{3}, 4.0), {11, 20, 13, 20, 0.1}},
      {"free space 2",
       Read<CFreeSpaceOptions>,
       Record(2, U16{0}, 11.0, 13.0, 1.0, U16{90}, 2.0, 3.0),
       {11, 20, 11, 20, 1.5}},
      {"free space 3",
       Read<CFreeSpaceOptions>,
       Record(3, U16{1}, 11.0, 13.0) + Record(2, 9.0, 7.0, 50.0, U16{30}, U16{0}),
       {11, 20, 13, 20, 0.5}},
      {"free space 4", Read<CFreeSpaceOptions>, Record(4, U16{1}, 11.0, 12.0, 13.0, 14.0, 2.0), {11, 12, 13, 14, 2}},
      {"analysis 1",
       Read<COrdaneAnalysisTask>,
       Task(1) + Fields(U16{8}, 2.0, 3.0, U16{1}, U16{0}, 7.0, U16{45}) + OldAnalysisTail(),
       {2, 3, 45, 25, 1, 8}},
      {"analysis 2",
       Read<COrdaneAnalysisTask>,
       Task(2) + Fields(U16{8}, 2.0, 3.0, U16{1}, U16{0}, 7.0, U16{45}, 80.0) + OldAnalysisTail(),
       {2, 3, 45, 25, 1, 8}},
      {"analysis 3",
       Read<COrdaneAnalysisTask>,
       Task(3) + Fields(U16{8}, 2.0, 3.0, U16{1}, 7.0, U16{45}, 80.0, 9.0, U16{1}, 4.0) + EquilibrationTable(2) +
           OldAnalysisTail(),
       {2, 3, 45, 4, 2, 7}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THAT(c.read(c.bytes), testing::Pointwise(testing::DoubleNear(1e-12), c.expected));
  }
}

TEST_F(Conditions, AnOlderMethodIsConverted) {
  const auto taskList = [](const CStr& analysisGas) {
    return Record(1, U16{4}) + Fields(U16{1}) + Task(3) + Fields(7.0, U16{45}, 80.0, 9.0) +  // Evacuation.
           Fields(U16{3}) + Task(2) + Fields(U16{90}) +                                      // Flow.
           Fields(U16{5}) + Task(4, analysisGas) + Fields(2.0, 3.0, U16{1}) +                // Analysis.
           Record(2, 9.0, 7.0, 50.0, U16{90}, U16{0}) + Fields(U16{1}, 4.0) + EquilibrationTable(2) +
           OldAnalysisTail() + Fields(U16{2}) + Task(3) + Fields(0.007);  // Leak test.
  };
  const Bytes gases = OldGas(L"", L"He") + OldGas(L"", L"");
  const auto c = Open(L"old.ANC");

  ASSERT_TRUE(
      ReadAll(*c, Record(4, CStr(L"Old"), U16{1}, U16{0}, U16{0}, U16{1}, 35.0, 17.0) + gases + taskList(L"CO")));
  EXPECT_EQ(c->description, L"Old");
  EXPECT_TRUE(c->termination.coolSample && !c->termination.backfill && !c->preparation.backfill);
  EXPECT_EQ(c->GetLegacyManualFreeSpace()->GetValue(), 17);
  EXPECT_EQ(c->adsorptive.Name, L"Carbon Monoxide");
  EXPECT_EQ(c->preparation.backfillGas.Name, L"Helium");
  EXPECT_EQ(Outline(c->preparation.tasks), L"Evac Flow:O2");
  EXPECT_THAT(ValuesOf(c->preparation.evacuation), ElementsAre(9, 7, 0.08, 80, 45, 0));
  EXPECT_EQ(c->pressureTable.GetAt(0)[CPressureData::RelativePressure], 0.38);
  EXPECT_EQ(c->repeatEvacuationTime.GetValue(), 1.5);
  EXPECT_EQ(c->freeSpace.GetFirstFreeSpace().GetValue(), 13);
  EXPECT_EQ(c->temperature.externalTemperature.GetValue(), -196);
  EXPECT_EQ(c->dosing.absoluteTolerance.GetValue(), 3);
  EXPECT_EQ(c->dosing.maxVolumeIncrement.GetValue(), 4);
  EXPECT_EQ(c->GetDoseIncrement().GetValue(), 0.5);
  EXPECT_EQ(c->GetEquilibrationInterval().GetValue(), 7);

  ASSERT_TRUE(ReadAll(
      *c, Record(1) + OldText(L"Oldest", 41) + Fields(U16{0}, U16{1}, I16{35}, 17.0) + gases + taskList(L"XY")));
  EXPECT_EQ(c->description, L"Oldest");
  EXPECT_TRUE(c->preparation.backfill);
  EXPECT_EQ(c->taskTemperature.GetValue(), 35);
  EXPECT_EQ(c->temperature.furnaceTemperature.GetValue(), -196);
  EXPECT_EQ(c->adsorptive.Name + c->adsorptive.Formula, L"Old gasXY");

  ASSERT_TRUE(ReadAll(*c, Record(3, CStr(L"None"), U16{0}, U16{1}, 35.0, 17.0) + gases + Record(1, U16{0})));
  EXPECT_TRUE(c->pressureTable.IsDefaultTable());
}

TEST_F(Conditions, NewConditionsAreWrittenInTheStoredLayout) {
  const auto c = Open(L"new.ANC");
  c->description = L"A";
  c->preparation.tasks.AddNew<LeakTask>();
  const Bytes leak = Fields(U16{2}) + Record(6, GasDescription(L"Hydrogen", L"H2"), 50.0, 10.0, 0.004);
  Bytes bands;
  for (int i = 0; i < 10; ++i) bands = bands + Fields(U16{5}, Padding{6}, 900.0);

  EXPECT_EQ(BytesOf(*c), Record(5, CStr(L"A"), 0.5, COrdanePressureTable(), U16{1}, 1.0) + Record(1, U16{1}) +
                             Record(4, 5.0, 5.0, 0.05, 0.1, U16{1}, U16{0}) + Fields(U16{1}) + Record(1, U16{1}) +
                             leak + Record(4, U16{0}, 20.0, 20.0, 20.0, 20.0, 1.0) +
                             Record(1, U16{0}, 50.0, 10.0, 50.0) +
                             Record(1, 5.0, 5.0, U16{0}, 25.0, U16{0}, 1.0, 10.0, 0.0, 999.0) + Record(1) + bands +
                             Fields(U16{1}) + Record(1, U16{1}, U16{0}) + Fields(GasDescription(), 50.0));
}

TEST_F(Conditions, RecordsThatMakeNoSenseAreRefused) {
  CEquilibrationOptions equilibration(nullptr);
  EXPECT_TRUE(ReadAll(equilibration, Record(1) + EquilibrationTable(2)));
  for (const U16 count : {0, 11}) {
    EXPECT_FALSE(ReadAll(equilibration, Record(1) + EquilibrationTable(count)));
    EXPECT_EQ(equilibration.GetCount(), 1);
  }

  const Bytes leak = Fields(U16{2}) + Task(6) + Fields(0.007);
  for (const Bytes& second : {Fields(U16{9}) + Task(6), Fields(U16{2}) + Task(7) + Fields(0.007), Fields(U16{2})}) {
    TaskList tasks(&CPreparationOptions::GetPrototypes());
    const Bytes bytes = Record(1, U16{2}) + leak + second;
    ByteReader in(bytes);
    EXPECT_FALSE(tasks.Read(in) || in.Good());
    EXPECT_EQ(tasks.GetCount(), 0);
  }
}

TEST_F(Conditions, TravelWithTheirGasesAndSurviveAFileThatCannotBeRead) {
  auto saved = Open(L"saved.ANC");
  EXPECT_EQ(saved->adsorptive.Name, L"Hydrogen");
  saved->description = L"Saved";
  saved->adsorptive.Name = L"Analysis";
  saved->preparation.SetBackfillGasFromKey(L"He");
  saved->termination.backfillGas.Name = L"End";
  saved->preparation.tasks.AddNew<SoakTask>()->minimumPressure.SetValue(200);
  ASSERT_TRUE(saved->Save());
  EXPECT_EQ(saved->GetSubsetFile()->GetAttribute(attribute::Description), L"Saved");
  const Bytes record = BytesOf(*saved);
  const CFileSpec path = saved->GetFileSpec();
  saved.reset();

  const auto expectSaved = [&](const CAnalysisConditions& c) {
    EXPECT_EQ(BytesOf(c), record);
    EXPECT_EQ(c.adsorptive.Name + c.preparation.backfillGas.Name + c.termination.backfillGas.Name,
              L"AnalysisHeliumEnd");
  };
  expectSaved(*Open(L"saved.ANC"));
  const auto other = Open(L"other.ANC");
  EXPECT_TRUE(other->ImportFrom(path));
  expectSaved(*other);

  EXPECT_FALSE(other->ImportFrom(folders.AddFile(L"params/empty.ANC", L"Nothing")));
  EXPECT_FALSE(messages.Shown().empty());
  expectSaved(*other);
}

TEST_F(Conditions, EvacuationsThatAreNeededCannotBeDeleted) {
  TaskList tasks;
  tasks.AddNew<FlowTask>();
  tasks.AddNew<EvacuationTask>();
  tasks.AddNew<SoakTask>()->gas = {L"Oxygen", L"O2"};
  tasks.AddNew<EvacuationTask>();
  tasks.AddNew<EvacuationTask>();
  tasks.AddNew<LeakTask>();
  EXPECT_EQ(GetReasonToKeepTask(tasks, 1), CStr(text::EvacuationNeededBetweenGases));
  EXPECT_EQ(GetReasonToKeepTask(tasks, 4), L"");
  tasks.RemoveAt(4);
  EXPECT_TRUE(MatchesText(GetReasonToKeepTask(tasks, 3), text::EvacuationNeededBeforeTask));

  EXPECT_EQ(FindMissingLeakEvacuation(tasks, 4), std::nullopt);
  tasks.AddNew<LeakTask>();
  EXPECT_EQ(FindMissingLeakEvacuation(tasks, 4), 5);
  EXPECT_EQ(FindMissingLeakEvacuation(tasks, 5), 5);
}

TEST_F(Conditions, TasksGiveTheAnalyzerAndTheReportsTheirValues) {
  const auto c = Open(L"new.ANC");
  TaskList& tasks = c->preparation.tasks;
  EXPECT_EQ(tasks.AddNew<LeakTask>()->GetInstrumentLeakRate(), 4);
  EXPECT_EQ(LeakTask(nullptr).GetInstrumentLeakRate(), 0.004);
  EXPECT_EQ(CEvacuationOptions(c->preparation.evacuation, DPreAnalysisEvacTime(2), nullptr).GetWholeMinutes(), 120u);
  tasks.AddNew<FlowTask>();
  c->temperature.furnaceTemperature.SetValue(35);
  EXPECT_DOUBLE_EQ(c->temperature.GetAnalysisTemperatureKelvin(), 308.15);

  CReportModel model;
  CReportTypeData* page = model.AddReportTypeData(L"Options");
  c->AddToReport(page, model, {}, nullptr);
  CStr report;
  for (const auto& item : page->GetItems()) {
    const auto& table = dynamic_cast<const CReportTableData&>(*item);
    report += L"\n[" + table.GetTitle() + L"]";
    // A sheet shows each number under a heading, the bands' numbers too.
    if (table.GetTitle() == CStr(text::EquilibrationSectionTitle)) {
      for (int column = 0; column < table.GetColumnCount(); ++column)
        EXPECT_FALSE(table.GetColumn(column)->title.IsEmpty()) << column;
    }
    for (int row = 0; row < table.GetRowCount(); ++row) {
      for (int column = 0; column < table.GetColumnCount(); ++column)
        report += L" " + table.GetColumn(column)->GetCellText(row).Trim();
    }
  }
  for (const char* expected :
       {"Repeat analysis: Yes Evacuation before the repeat: 1.00 h", "Evacuation time: 0.10 h\n[Task 1: Leak Test]",
        "[Task 2: Flow] Gas: Hydrogen Flow rate: 50.0",
        "Measured Evacuation time: 1.00 h Estimated free space: 20.0000",
        "[Equilibration] 1 900.000 5\n[Termination] Backfill at the end: Yes Cool the sample: No"})
    EXPECT_THAT(report.ToUtf8(), testing::HasSubstr(expected));

  CReportStdTable table(page, nullptr, {}, 8, kReportLeft, kReportRight, model);
  for (int column = 0; column < 8; ++column) table.AddColumn(column, {})->SetFixedDecimals(0);
  tasks.GetAt(1)->AddTableRow(table);
  const auto cell = [&](int column) { return table.GetColumnInfo(column)->GetCellText(0).Trim(); };
  EXPECT_THAT((std::array{cell(2), cell(4), cell(5), cell(6), cell(7)}), ElementsAre(L"H2", L"10", L"60", L"", L"50"));
}

}  // namespace

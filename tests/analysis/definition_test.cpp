#include "analysis/definition/gas_property_block.h"
#include "analysis/definition/port_definition_builder.h"
#include "analysis/samples/step_list.h"
#include "chemisorption_method/conditions_fixture.h"
#include "foundation/byte_stream.h"
#include "instrument/config/inst_config_5917.h"
#include "texts/analysis_setup.h"

namespace {

/// Z is 0.5 + row / 100 + column / 10,000, at 100, 200 ... mmHg and 250.1, 255.1 ... K.
CAdsorptiveProperties Gas(int rows, int columns) {
  CDoubleArray pressures(rows), temperatures(columns);
  CDoubleMatrix table(rows, columns);
  for (int row = 0; row < rows; ++row) {
    pressures[row] = 100 * (row + 1);
    for (int column = 0; column < columns; ++column) {
      temperatures[column] = 250.1 + 5 * column;
      table(row, column) = 0.5 + row / 100.0 + column / 10'000.0;
    }
  }
  CAdsorptiveProperties gas;
  gas.SetTable(pressures, temperatures, table);
  return gas;
}

class Definition : public test::ConditionsFixture {
 protected:
  Definition() {
    for (int index = 0; const wchar_t* gas : {L"N2", L"h2", L"", L"He", L"O2", L"CO"}) config.SetGasName(index++, gas);
    method->adsorptive.Name = L"Hydrogen";
    method->adsorptive.Formula = L"H2";
    method->adsorptive.Properties.SetRecord(Gas(2, 30));
    method->preparation.backfillGas.Formula = L"N2";
    method->temperature.furnaceTemperature.SetValue(35);
  }

  void AddTarget(double pressure, double increment = 0) {
    CPressureData row(pressure, pressure / 1000, 0, 0);
    row.pressureIncrement.Value() = increment / 1000;
    method->pressureTable.Add(row);
  }

  CInstConfig5917 config{1};
  std::unique_ptr<CAnalysisConditions> method = Open(L"a.ANC");
  std::unique_ptr<SAnalysisDefinition> definition = std::make_unique<SAnalysisDefinition>();
  SPortDefinition& port = definition->ports[2];
  CStr lines;
};

TEST_F(Definition, IsExactToTheByte) {
  CPreparationOptions& preparation = method->preparation;
  preparation.evacuation.rate.Value() = 5;
  preparation.evacuation.pressure.Value() = 6;
  preparation.evacuation.SetVacuumLevel(0.007);
  preparation.evacuation.time = 0.25;
  const auto heat = [](CTaskBase* task, double celsius, const wchar_t* gas) {
    task->temperature.Value() = celsius;
    task->heatingRate.Value() = 8;
    task->gas = GasDescription(L"Some gas", gas);
  };
  auto* flow = preparation.tasks.AddNew<FlowTask>();
  heat(flow, 400, L"O2");
  flow->duration.Value() = 30.9;
  flow->flowRate.Value() = 50;
  auto* leak = preparation.tasks.AddNew<LeakTask>();
  heat(leak, 100, L"O2");
  leak->limit.Value() = 0.012;
  auto* soak = preparation.tasks.AddNew<SoakTask>();
  heat(soak, 200, L"CO");
  soak->duration.Value() = 45;
  soak->minimumPressure.Value() = 700;
  method->finalEvacuationTime.Value() = 4.1;
  method->repeatEvacuationTime.Value() = 1.51;
  method->temperature.heatingRate.Value() = 9;
  method->termination.coolSample = true;
  method->termination.backfill = false;
  method->freeSpace.type = EFreespaceType::Entered;
  method->freeSpace.entered.warm.Value() = 17.5;
  method->freeSpace.evacuationTime.Value() = 2;
  method->dosing.relativeTolerance.Value() = 3;
  method->dosing.absoluteTolerance.Value() = 4;
  method->dosing.maxVolumeIncrement.Value() = 1.5;
  method->dosing.useDoseIncrement = true;
  method->dosing.doseIncrement.Value() = 2.5;
  method->equilibration.SetEntries({{20, 150}, {30, 900}});
  AddTarget(100);
  AddTarget(200, 50);
  port.sampleMass = 0.75;
  ASSERT_TRUE(BuildPortDefinition(*method, port, config, lines)) << lines;

  Bytes expected(370'272);
  const auto put = [&](int offset, auto... values) {
    std::uint8_t* at = &expected[2 * 61'712 + offset];
    ((std::memcpy(at, &values, sizeof values), at += sizeof values), ...);
  };
  put(0, 1, 6, 2, 0.75f, 1, 1, 1, 0);
  put(32, 1, 90, 5.f, 6.f, 7.f);
  put(56, 0, 5, 17.5f);
  put(72, 1, 120, 5.f, 6.f, 7.f);
  put(96, 3, 0, 100.f, 0, 150.f, 0, 200.f);
  put(8104, 3.f, 4.f, 0, 1.5f, 1, 2.5f);
  put(8128, 2, 0, 20, 150.f, 30, 900.f);
  put(8220, 1);
  put(8224, 1, 0, 273.15f, static_cast<float>(DHeatingRate().GetValue()), 0, 15, 5.f, 6.f, 7.f);
  put(8264, 3, 0, 673.15f, 8.f, 6, 30, 50.f);
  put(8304, 2, 0, 373.15f, 8.f, 12.f);
  put(8344, 4, 0, 473.15f, 8.f, 7, 45, 700.f);
  put(8384, 1, 0, 308.15f, 9.f, 0, 246, 5.f, 6.f, 7.f);
  put(8424, 5, 0, 308.15f, 9.f, 3, 1);
  put(9504, 2, 12, 100.0, 200.0);
  // 308.15 K lies above column 11, so the window begins at column 8.
  for (int column = 8; column < 20; ++column) {
    put(11'512 + 8 * (column - 8), double{static_cast<float>(250.1 + 5 * column)});
    put(11'608 + 8 * (column - 8), 0.5 + column / 10'000.0);
    put(11'704 + 8 * (column - 8), 0.5 + 0.01 + column / 10'000.0);
  }
  const Bytes sent = wire::Encode(*definition);
  ASSERT_EQ(sent.size(), expected.size());
  const auto difference = std::ranges::mismatch(sent, expected).in1;
  EXPECT_TRUE(difference == sent.end()) << "at " << difference - sent.begin() - 2 * 61'712;
}

TEST_F(Definition, CutsTasksAndPressuresToWhatTheAnalyzerTakes) {
  for (int task = 0; task < 40; ++task) method->preparation.tasks.AddNew<FlowTask>()->gas.kalrez = true;
  AddTarget(120, 0.1);
  ASSERT_TRUE(BuildPortDefinition(*method, port, config, lines)) << lines;
  EXPECT_EQ(port.taskCount, 32);
  EXPECT_EQ(port.tasks[30].kind, EWireTask::Flow);
  EXPECT_EQ(port.tasks[31].kind, EWireTask::Analysis);
  EXPECT_EQ(port.targetCount, 1000);
  EXPECT_FLOAT_EQ(port.targets[999].pressure, 100);
  EXPECT_GT(port.freeSpaceGas.rowCount, 0) << "The free space is measured, with the shipped helium";
  EXPECT_TRUE(test::MatchesText(lines, text::FlowGasAttacksSeals));
  EXPECT_EQ(std::ranges::count(lines, L'\n'), 1);

  method->preparation.useTasks = false;
  AddTarget(130, -1);
  EXPECT_FALSE(BuildPortDefinition(*method, port, config, lines));
  EXPECT_EQ(port.taskCount, 3);
}

TEST_F(Definition, RefusesPropertyTablesThatDoNotCoverTheAnalysis) {
  CAdsorptiveProperties condensing = Gas(2, 30);
  CDoubleMatrix table = condensing.GetTable();
  table(1, 8) = CAdsorptiveProperties::kMissing;
  condensing.SetTable(CDoubleArray(condensing.GetPressures()), CDoubleArray(condensing.GetTemperatures()), table);
  EXPECT_TRUE(BuildGasPropertyBlock(port.analysisGas, L"Gas", condensing, 35, 199, lines));

  for (const auto& [gas, reason] : {std::pair{CAdsorptiveProperties(), text::GasTableMissing},
                                    {Gas(251, 30), text::GasTableTooLong},
                                    {Gas(2, 2), text::GasTableTooNarrow},
                                    {condensing, text::GasTableHasGaps}}) {
    lines.Empty();
    EXPECT_FALSE(BuildGasPropertyBlock(port.analysisGas, L"Gas", gas, 35, 200, lines));
    EXPECT_TRUE(test::MatchesText(lines, reason)) << lines;
    EXPECT_EQ(port.analysisGas.rowCount + port.analysisGas.columnCount, 0);
  }
}

TEST_F(Definition, PreparationsMustAgreeAsFarAsTheOperatorSeesThem) {
  const auto compare = [&](const std::function<void(TaskList&)>& change) {
    TaskList reference, other;
    for (TaskList* tasks : {&reference, &other}) {
      tasks->AddNew<EvacuationTask>();
      tasks->AddNew<FlowTask>();
      tasks->AddNew<SoakTask>();
    }
    change(other);
    CStr errors;
    const bool same = CAnalysisStepData::CompareProtocols(reference, other, errors);
    EXPECT_EQ(same, errors.IsEmpty());
    return errors;
  };
  const auto vacuum = [](TaskList& tasks) -> double& {
    return static_cast<EvacuationTask*>(tasks.GetAt(0))->evacuation.vacuumLevel.Value();
  };
  EXPECT_EQ(compare([&](TaskList& tasks) { vacuum(tasks) += 1e-12; }), L"");
  const std::pair<std::function<void(TaskList&)>, TextId> cases[] = {
      {[](TaskList& tasks) { tasks.RemoveAt(2); }, text::TaskCountsDiffer},
      {[](TaskList& tasks) { tasks.RemoveAt(2), tasks.AddNew<LeakTask>(); }, text::TaskKindsDiffer},
      {[&](TaskList& tasks) { vacuum(tasks) *= 2; }, text::EvacuationsDiffer},
      {[](TaskList& tasks) { tasks.GetAt(1)->gas.name = L"Other"; }, text::TaskGasesDiffer},
      {[](TaskList& tasks) { static_cast<FlowTask*>(tasks.GetAt(1))->duration.Value() += 1; }, text::FlowsDiffer},
      {[](TaskList& tasks) { static_cast<SoakTask*>(tasks.GetAt(2))->duration.Value() += 1; }, text::SoaksDiffer},
  };
  for (const auto& [change, reason] : cases) EXPECT_TRUE(test::MatchesText(compare(change), reason));
}

TEST_F(Definition, AStepRecordHasItsLayoutAndDropsFilesThatAreGone) {
  const CFileSpec present = folders.AddFile(L"samples/a.SMP", L"A");
  ByteWriter out;
  out.Raw(Bytes{1, 7, 0, 1, 1, 0});
  out.Write(CFileSpec(), present, present.WithFileName(L"gone.SMP"), CFileSpec(), CFileSpec(), CFileSpec());
  for (const int flagged : {1, 2, 5}) {
    for (int index = 0; index < 6; ++index) out.I16(index == flagged);
  }
  CAnalysisStepData step;
  ByteReader in(out.Data());
  ASSERT_TRUE(step.Read(in));
  EXPECT_EQ(in.Remaining(), 0);
  EXPECT_EQ(step.GetStepNumber(), 7);
  EXPECT_TRUE(step.IsReady() && step.IsFirstUse(1) && step.IsLastUse(2) && step.IsLastUseWithOption(5));
  EXPECT_EQ(step.GetPortFile(1), present);
  EXPECT_TRUE(step.GetPortFile(2).IsEmpty());
}

}  // namespace

#include <cmath>

#include "link/channels/comm_startup_fe.h"
#include "link/channels/scr_comm_transport.h"
#include "link/script/script_5917.h"
#include "link/simulator/demo_physical_5917.h"
#include "link_fixtures.h"
#include "units/value_types.h"

namespace {

using test::RunPostedCalls;
using testing::FloatNear;

/// Brings a unit from its boot block into its application.
struct Booter final : CCommStartupFE {
  using CCommStartupFE::CCommStartupFE;
  void OnLinkConnected() override { ReqBootBlock(); }
  void OnBootBlockConnected() override { StartUpload(test::HomeFile(L"unit.BIN"), kApplicationImageKind); }
  void OnUploadProgress(std::uint32_t offset, std::uint32_t length) override { blocks.emplace_back(offset, length); }
  void OnUploadDone(std::uint8_t, EUploadResult result) override {
    if (result == EUploadResult::Success) ReqApplication();
  }
  void OnApplicationConnected() override {
    ReqStatus();
    Req11();
  }
  void OnLongStatus(const SLongStatus& status) override { longStatus = status; }
  void OnStatusBlock(const SStatusBlock& status) override { statusBlock = status; }
  void OnReply12(const SFaultRecord&) override { lastReply = 12; }
  void OnReply15(std::uint32_t) override { lastReply = 15; }

  std::vector<std::pair<int, int>> blocks;
  SLongStatus longStatus;
  SStatusBlock statusBlock;
  int lastReply = 0;
};

struct Demo : testing::Test {
  void Start(std::initializer_list<int> ports) {
    const auto definition = std::make_unique<SAnalysisDefinition>();
    for (const int port : ports) definition->ports[port] = ShortAnalysis();
    operation.SendAnalysisDefinition(*definition);
    operation.StartBatch();
    RunPostedCalls();
  }
  PerPort<SPortStatus> Poll() {
    operation.ReqStatus(requester);
    test::Clock().Advance(1000);
    return requester.statuses.back().ports;
  }
  SManualStatusRecord PollManual() {
    manual.ReqManualState(requester);
    RunPostedCalls();
    return requester.manual.back();
  }
  SManualStatusRecord Command(const std::function<void(CScrScript5917&)>& build) {
    CScrScript5917 command(1024);
    build(command);
    manual.SendScript(command);
    return PollManual();
  }
  const SCalRecord& Calibration() {
    RunPostedCalls();
    init.ReqCalibration(requester, 2);
    RunPostedCalls();
    return requester.calibration.record;
  }
  bool Reaches(EScriptState state) {
    return test::Clock().AdvanceUntil([&] { return scripts.GetValue4() == state; }, std::chrono::seconds(30));
  }
  CRecordBlock FirstBlock() {
    struct Sink final : CScrDataNotify {
      using CScrDataNotify::CScrDataNotify;
      void OnBlock(const CRecordBlock& received) override { block = received; }
      CRecordBlock block;
    } sink(&scripts);
    scripts.ReqBlock(0, 0, sink);
    RunPostedCalls();
    return sink.block;
  }

  CDemoPhysical5917 physical;
  CCommDataLink link{physical};
  CComInitFE init{link};
  CComManualFE manual{link};
  CComOperFE operation{link};
  CScrCommTransport scripts{link, EChannel::Script};
  CScrScript5917 script{2048};
  Requester requester;
};

TEST_F(Demo, TakesAFirmwareImageAndReportsItsCrc) {
  // Leading zeros leave this CRC at 0, so the file has the check value of its last nine bytes.
  test::WriteFile(test::HomeFile(L"unit.BIN"), std::string(49'991, '\0') + "123456789");
  Booter booter(link);
  booter.Restart();
  RunPostedCalls();
  EXPECT_THAT(booter.blocks, ElementsAre(std::pair{0, 31'744}, std::pair{31'744, 18'256}));
  EXPECT_TRUE(booter.longStatus.status.runsApplication);
  EXPECT_EQ(booter.longStatus.status.imageCrc, 0x31C3u);
  EXPECT_EQ(booter.longStatus.status.applicationVersion.Get(), "Demo Application");
  EXPECT_EQ(booter.lastReply, 15);
}

TEST(OlderController, FetchesOnlyTheVersionText) {
  test::WriteFile(test::HomeFile(L"unit.BIN"), Bytes(8) + Hex("0001E003") + Bytes(500));
  LocalLink link;
  CSimulateStartup unit(link.unit);
  Booter booter(link.program);
  booter.Restart();
  RunPostedCalls();
  EXPECT_THAT(booter.blocks, ElementsAre(std::pair{8, 4}, std::pair{256, 32}));
  EXPECT_TRUE(booter.statusBlock.runsApplication);
  EXPECT_EQ(booter.statusBlock.inventory.boards[14].baseAddress, 0xA5A5A5CFu);
  EXPECT_EQ(booter.lastReply, 12);
}

TEST_F(Demo, ComesCalibratedAndSaysSo) {
  init.ReqTables(requester);
  const SCalRecord record = Calibration();
  const SInstCalSummary& summary = requester.tables;
  constexpr CalDate kFirstOfMarch2024 = 1'709'283'600;
  EXPECT_EQ(record.volume.systemVolume, 19.07F);
  EXPECT_EQ(record.volume.date, kFirstOfMarch2024);
  EXPECT_EQ(record.portTables[5].y[10], 760);
  EXPECT_EQ(record.secondTransducers[kManifoldPosition].value2, 7.6F);
  EXPECT_EQ(record.temperaturePoints[2].value2, 673.15F);
  EXPECT_EQ(record.furnace.date, kFirstOfMarch2024);
  EXPECT_EQ(summary.transducers1000[0].value, 760);
  EXPECT_EQ(summary.transducers10[3].valueDate, kFirstOfMarch2024);
  EXPECT_EQ(summary.servo.value, 760);
  EXPECT_EQ(summary.temperatures[kManifoldPosition].value, 295.15F);
}

TEST_F(Demo, ComesWithPointsThatItsCalibrationDialogsTake) {
  // Each point that a service user sets by hand opens in its dialog as the unit holds it, and could have been set so.
  const SCalRecord record = Calibration();
  const auto within = [](const auto& value) { return value.IsInRange(); };
  EXPECT_TRUE(within(DCalVacLowPoint(record.vacuumGauge.value1))) << record.vacuumGauge.value1;
  EXPECT_TRUE(within(DCalVacHighPoint(record.vacuumGauge.value2))) << record.vacuumGauge.value2;
  for (std::uint32_t port = 0; port < kAnalyzerPorts; ++port) {
    EXPECT_TRUE(within(DCalTempLowPoint(record.temperaturePoints[port].value1))) << port;
    EXPECT_TRUE(within(DCalTempHighPoint(record.temperaturePoints[port].value2))) << port;
    EXPECT_TRUE(within(DCalScale1000(record.portTables[port].y[10]))) << port;
    EXPECT_TRUE(within(DFurnaceResistance(record.furnace.resistance[port]))) << port;
  }
  for (std::uint32_t position = 0; position < kSensorPositions; ++position) {
    EXPECT_TRUE(within(DCalTempOffset(record.temperatureOffsets[position].value))) << position;
    EXPECT_TRUE(within(DCalScale10(record.secondTransducers[position].value2))) << position;
  }
  EXPECT_TRUE(within(DCalScale1000(record.manifoldTransducer.value2)));
  EXPECT_TRUE(within(DFurnaceVoltage(record.furnace.voltage)));
  EXPECT_TRUE(within(DSysVolume(record.volume.systemVolume)));
}

TEST_F(Demo, KeepsAndChangesItsCalibration) {
  init.ReqUpdateCalibration(requester, {.volume = {34, 77}});
  init.ReqTables(requester);
  init.StartNormalOperation(requester);
  EXPECT_EQ(Calibration().volume.date, 77);
  EXPECT_EQ(requester.calibration.requestCode, 2u);
  EXPECT_THAT(requester.events, ElementsAre("stored", "tables", "normal"));

  operation.SendVacuumGaugePoint(requester, {ECalPoint::High, 2, 5});
  operation.SendTemperaturePoint(requester, {1, ECalPoint::Low, 300, 6});
  operation.SendTemperaturePoint(requester, {1, ECalPoint::High, 400, 7});
  operation.SendTemperatureOffset(requester, {7, 1, 8});
  operation.SendPressureScale1000(requester, {{{true}}, 760, 9});
  operation.SendFurnacePower({.voltage = 28, .date = 10});
  const SCalRecord record = Calibration();
  EXPECT_THAT(requester.results, ElementsAre(true, true, true, false, true));
  EXPECT_EQ(record.vacuumGauge.raw2, 33'941);
  EXPECT_EQ(record.temperaturePoints[1].raw1, 2'009'309);
  EXPECT_EQ(record.temperaturePoints[1].raw2, 2'679'412);
  EXPECT_EQ(record.portTables[0].x[5], 380);
  EXPECT_EQ(record.portTables[1].date, 0);
  EXPECT_EQ(record.furnace.date, 10);

  operation.ResetPressure(requester);
  EXPECT_EQ(Calibration().vacuumGauge.date2, 0);
  EXPECT_EQ(Calibration().servo.d, 15'550);
}

TEST_F(Demo, ObeysManualCommands) {
  EXPECT_EQ(std::ranges::count(PollManual().valveOpen, true), 0) << "all closed at first";
  SManualStatusRecord state = Command([](CScrScript5917& s) {
    s.AddValveLists({.open = {0, 18, 44}, .close = {44}});
    s.AddCommand2({.port = 2, .targetTemperature = 400, .heatingRate = 10});
    s.AddSetpoint(1, 25);
    s.AddCommand0({.mode = 0, .target = 500, .apply = true});
    s.AddElevator(3, EElevatorMove::Lower);
  });
  EXPECT_EQ(std::ranges::count(state.valveOpen, true), 2);
  EXPECT_EQ(state.furnaceTarget[2], 400);
  EXPECT_EQ(state.flow[1], 24.5);
  EXPECT_EQ(std::tuple(state.servoRunning, state.servoMode, state.servoTarget), std::tuple(true, 0, 500));

  for (int poll = 2; poll <= 5; ++poll) EXPECT_EQ(PollManual().elevatorPosition[3], EElevatorPosition::Lowering);
  EXPECT_EQ(PollManual().elevatorPosition[3], EElevatorPosition::Lowered);

  state = Command([](CScrScript5917& s) { s.AddCommand0({.mode = 1, .target = 500, .apply = false}); });
  EXPECT_EQ(std::tuple(state.servoRunning, state.servoMode, state.servoTarget), std::tuple(false, 1, 500));

  state = Command([](CScrScript5917& s) {
    s.AddCommand0({.close = true, .mode = 1, .apply = true});
    s.AddElevator(3, EElevatorMove::Raise);
    s.AddElevator(3, EElevatorMove::Stop);
  });
  EXPECT_EQ(std::tuple(state.servoRunning, state.servoMode, state.servoTarget), std::tuple(false, 1, 0));
  EXPECT_EQ(state.elevatorPosition[3], EElevatorPosition::Between);
}

// The manifold of 19.07 cm³ starts evacuated to 0.0012 mmHg, the ports of 8 cm³ backfilled to 760 - 0.3 i mmHg, the gas
// line of 5 cm³ and the flow line of 4 cm³ at the inlets' 800 mmHg. Each poll a pumped volume keeps 0.15 of its gas,
// and a filled one goes 0.6 of the way to its source.
TEST_F(Demo, ItsPressuresFollowItsValvesAndEachTransducerStaysInItsRange) {
  const auto valves = [&](CValveList open, CValveList close) {
    Command([&](CScrScript5917& s) { s.AddValveLists({.open = open, .close = close}); });
  };
  const auto after = [&](int polls) {
    for (int poll = 1; poll < polls; ++poll) PollManual();
    return PollManual();
  };
  const auto inRange = [](const SManualStatusRecord& state) {
    for (std::uint32_t position = 0; position < kSensorPositions; ++position) {
      if (state.lowRangePressure.value[position] > 10 || state.highRangePressure.value[position] > 1000) return false;
    }
    return true;
  };
  SManualStatusRecord state = PollManual();
  EXPECT_TRUE(inRange(state));
  EXPECT_FLOAT_EQ(state.highRangePressure.value[1], 759.7F);
  EXPECT_FLOAT_EQ(state.lowRangePressure.value[1], 10);
  EXPECT_FLOAT_EQ(state.lowRangePressure.value[kManifoldPosition], 0.0012F);
  EXPECT_FLOAT_EQ(state.vacuumLevel, 1.2F);

  // Port 1 shares its gas with the manifold, and both are pumped down.
  valves({0}, {});
  state = after(1);
  EXPECT_NEAR(state.highRangePressure.value[0], (8 * 760 + 19.07 * 0.0012) / 27.07, 1e-3);
  EXPECT_EQ(state.highRangePressure.value[0], state.highRangePressure.value[kManifoldPosition]);
  valves({6}, {});
  state = after(10);
  EXPECT_FLOAT_EQ(state.lowRangePressure.value[0], 0.0012F);
  EXPECT_TRUE(inRange(state));

  // Through valve 8 and the running servo valve, the gas line fills the manifold and port 1 up to the target.
  valves({7, 23}, {6});
  Command([](CScrScript5917& s) { s.AddCommand0({.mode = 1, .target = 500, .apply = true}); });
  state = after(20);
  EXPECT_NEAR(state.highRangePressure.value[0], 500, 0.01);
  EXPECT_NEAR(state.highRangePressure.value[6], 500, 0.01);
  EXPECT_NEAR(state.vacuumLevel, 500'000, 10);

  // Port 2 joins them: the three share their gas.
  valves({1}, {7});
  state = after(1);
  const double shared = (27.07 * 500 + 8 * 759.7) / 35.07;
  EXPECT_NEAR(state.highRangePressure.value[1], shared, 0.01);
  EXPECT_NEAR(state.highRangePressure.value[kManifoldPosition], shared, 0.01);
  EXPECT_FLOAT_EQ(state.highRangePressure.value[2], 759.4F) << "closed off";
  EXPECT_TRUE(inRange(state));
}

TEST_F(Demo, RunsAnAnalysisOneStageForEachPollAndSaysWhichWithWhatGas) {
  constexpr std::uint32_t kHydrogen = 3;
  const auto definition = std::make_unique<SAnalysisDefinition>();
  SPortDefinition& port = definition->ports[0] = ShortAnalysis();
  port.tasks[2].SetDetails(SAnalysisTaskDetails{.gasInlet = kHydrogen, .evacuateFirst = true});
  operation.SendAnalysisDefinition(*definition);
  operation.StartBatch();
  RunPostedCalls();

  struct SStage {
    int phase;
    std::uint32_t gas;
    int first, second, point;
    bool operator==(const SStage&) const = default;
  };
  std::vector<SStage> stages;
  SPortStatus status;
  while ((status = Poll()[0]).state == EPortRunState::Running) {
    stages.push_back({status.phase, status.gasInlet, static_cast<int>(status.firstSeriesCount),
                      static_cast<int>(status.secondSeriesCount), status.pointNumber});
    ASSERT_LT(stages.size(), 20u);
  }
  // Evacuation, leak test, three points, the evacuation between the isotherms, three points of the repeat.
  const std::vector<SStage> expected{{2, 0, 0, 0, 0},          {3, 0, 0, 0, 0},          {8, kHydrogen, 1, 0, 1},
                                     {8, kHydrogen, 2, 0, 2},  {8, kHydrogen, 3, 0, 3},  {9, 0, 3, 0, 3},
                                     {10, kHydrogen, 3, 1, 1}, {10, kHydrogen, 3, 2, 2}, {10, kHydrogen, 3, 3, 3}};
  EXPECT_EQ(stages, expected);
  EXPECT_EQ(status.state, EPortRunState::Finished);
  EXPECT_EQ(std::tuple(status.phase, status.percentDone, status.pointTotal), std::tuple(11, 100, 3));
  EXPECT_EQ(status.taskNumber, 3);

  operation.ReqFirstSeries(requester, 0);
  operation.ReqSecondSeries(requester, 0);
  operation.ReqSecondPoint(requester, 0, 2);
  operation.ReqFreeSpace(requester, 0);
  operation.ReqTaskEvents(requester, 0);
  operation.ReqLeakTests(requester, 0);
  RunPostedCalls();
  EXPECT_EQ(requester.first.count, 3u);
  EXPECT_EQ(requester.second.count, 3u);
  EXPECT_FLOAT_EQ(requester.point.point.pressure, 400.1F);
  EXPECT_EQ(requester.freeSpace.freeSpace, 25);
  EXPECT_NE(requester.freeSpace.code, 0u);
  EXPECT_EQ(requester.tasks.count, 2u);
  EXPECT_EQ(requester.tasks.items[1].kind, EWireTask::LeakTest);
  EXPECT_EQ(requester.leaks.count, 1u);
  EXPECT_EQ(wire::Encode(requester.leaks.items[0]), Hex("00000000 00000000 01000000 01000000 9A99993F 0000003F"));

  // The program has taken the results: the port is idle, and shows no reading of the run any more.
  operation.ResetPort(0);
  status = Poll()[0];
  EXPECT_EQ(status.state, EPortRunState::Idle);
  EXPECT_EQ(status.firstSeriesCount, 0u);
  EXPECT_FALSE(status.readingsValid);
  EXPECT_FALSE(status.countersValid);
}

TEST_F(Demo, NamesInEachTaskEventTheGasThatFlowedAndTheMinuteOfItsFreeSpace) {
  constexpr std::uint32_t kHelium = 2, kHydrogen = 3, kOxygen = 4;
  const auto definition = std::make_unique<SAnalysisDefinition>();
  SPortDefinition& port = definition->ports[0] = ShortAnalysis();
  port.taskCount = 4;
  port.measureFreeSpace = true;
  port.freeSpaceGasInlet = kHelium;
  port.tasks[1].SetDetails(SFlowTaskDetails{.gasInlet = kHydrogen, .duration = 30, .flowRate = 50});
  port.tasks[2].SetDetails(SSoakTaskDetails{.gasInlet = kOxygen, .duration = 10});
  port.tasks[3].SetDetails(SAnalysisTaskDetails{.gasInlet = kHydrogen});
  operation.SendAnalysisDefinition(*definition);
  operation.StartBatch();
  RunPostedCalls();
  Poll();
  Poll();
  test::Clock().Advance(150'000);  // The flow takes two and a half minutes.
  for (int polls = 0; Poll()[0].state == EPortRunState::Running; ++polls) ASSERT_LT(polls, 20);

  operation.ReqTaskEvents(requester, 0);
  operation.ReqFreeSpace(requester, 0);
  RunPostedCalls();
  ASSERT_EQ(requester.tasks.count, 3u);  // The analysis itself is no task event.
  std::vector<std::uint32_t> gases;
  for (std::uint32_t index = 0; index < requester.tasks.count; ++index)
    gases.push_back(requester.tasks.items[index].gasInlet);
  EXPECT_EQ(gases, (std::vector<std::uint32_t>{gas_inlet::kNone, kHydrogen, kOxygen}));
  // Measured two and a half minutes into the run: whole minutes, as the listing prints them.
  EXPECT_EQ(requester.freeSpace.code, 2u);
}

// What the simulated sample takes up, written out: strong sites of 0.30 cm³/g that are half full at 2 mmHg, and weak
// ones that take 1.5e-4 cm³/g for each mmHg, and only those in the repeat. The quantity dosed adds the gas in the free
// space of 25 cm³: 19 cm³ at the manifold's 298.15 K, smaller by 0.35 · ((90 - P) / 90)³ below 90 mmHg, and 6 cm³ at
// the sample's temperature, 1 cm³ at temperature T and pressure P holding P / 760 · 273.15 / (T · z) cm³ STP.
TEST_F(Demo, DosesWhatItsSampleTakesUpByTheGramAndWhatFillsTheFreeSpace) {
  constexpr double kMass = 0.25;
  constexpr double kSampleTemperature = 328.15;
  const auto z = [](double pressure) { return 1 + 0.006 * pressure / 1000; };  // The table below, linear in P.
  const auto firstUptake = [](double p) { return 0.30 * 0.5 * p / (1 + 0.5 * p) + 1.5e-4 * p; };
  const auto repeatUptake = [](double p) { return 1.5e-4 * p; };
  const auto freeSpaceGas = [&](double p) {
    const double warm = 19 - (p < 90 ? 0.35 * std::pow((90 - p) / 90, 3) : 0);
    return p / 760 * 273.15 / z(p) * (warm / 298.15 + 6 / kSampleTemperature);
  };

  const auto definition = std::make_unique<SAnalysisDefinition>();
  SPortDefinition& port = definition->ports[1] = ShortAnalysis();
  port.sampleMass = kMass;
  port.targets[0].pressure = 30;
  port.tasks[2].temperature = kSampleTemperature;
  port.analysisGas = {.rowCount = 2, .columnCount = 2, .pressures = {0, 1000}, .temperatures = {250, 400}};
  port.analysisGas.values[0] = {1, 1};
  port.analysisGas.values[1] = {1.006, 1.006};
  operation.SendAnalysisDefinition(*definition);
  operation.StartBatch();
  RunPostedCalls();
  SPortStatus status;
  std::vector<double> perGramShown;
  while ((status = Poll()[1]).state == EPortRunState::Running) {
    if (status.phase == 8 || status.phase == 10) perGramShown.push_back(status.quantity / kMass);
  }
  operation.ReqFirstSeries(requester, 1);
  operation.ReqSecondSeries(requester, 1);
  RunPostedCalls();

  // Port 2 measures 1 mmHg above the targets, and the repeat 0.1 mmHg higher still.
  const double first[] = {31, 201, 401};
  const double repeat[] = {31.1, 201.1, 401.1};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const SMeasuredPoint& a = requester.first.items[i];
    const SMeasuredPoint& b = requester.second.items[i];
    EXPECT_FLOAT_EQ(a.pressure, first[i]);
    EXPECT_FLOAT_EQ(a.sampleTemperature, kSampleTemperature);
    EXPECT_NEAR(a.quantityDosed, kMass * firstUptake(first[i]) + freeSpaceGas(first[i]), 2e-6 * a.quantityDosed);
    EXPECT_NEAR(b.quantityDosed, kMass * repeatUptake(repeat[i]) + freeSpaceGas(repeat[i]), 2e-6 * b.quantityDosed);
    EXPECT_NEAR(perGramShown[i], firstUptake(first[i]), 1e-6);
    EXPECT_NEAR(perGramShown[3 + i], repeatUptake(repeat[i]), 1e-6);
  }
}

TEST_F(Demo, SkipsSuspendsResumesAndCancelsSinglePorts) {
  Start({0, 1, 2});
  operation.SkipOperation({{true}});
  operation.SuspendOperation({{false, true, true}});
  PerPort<SPortStatus> ports = Poll();
  EXPECT_EQ(ports[0].leakTestCount, 1u);
  EXPECT_EQ(ports[1].taskNumber, 0);

  operation.ResumeOperation({{false, true}});
  operation.CancelOperation({{false, false, true}});
  ports = Poll();
  EXPECT_EQ(ports[1].taskNumber, 1);
  EXPECT_EQ(ports[2].state, EPortRunState::Aborted);
  EXPECT_FALSE(ports[2].suspended);
  EXPECT_EQ(ports[3].state, EPortRunState::Idle);
}

TEST_F(Demo, RunsAScriptAtOneRecordASecond) {
  script.AddRecordDataHeader(1);
  script.AddRecordDataItem(0, 2);
  script.AddStepNumber(4);
  script.AddRepeatStart(3);
  script.AddRecordList(0, std::array<std::uint16_t, 2>{1, 2});
  script.AddRepeatStop();
  scripts.RunScript(5, script);
  ASSERT_TRUE(Reaches(EScriptState::Finished));
  EXPECT_EQ(scripts.GetWord6(), 4);
  const CRecordBlock block = FirstBlock();
  ASSERT_EQ(block.RecordCount(), 3u);
  EXPECT_EQ(block.Time(2) - block.Time(1), 2000u);
  EXPECT_TRUE(block.IsComplete());

  scripts.StopScript();
  EXPECT_TRUE(Reaches(EScriptState::Idle));
  EXPECT_EQ(scripts.GetWord6(), 0);
}

TEST_F(Demo, CalibratesVolumeAndServoByScript) {
  script.AddRecordDataHeader(1);
  script.AddRecordDataItem(0, 2);
  script.AddVolumeCalibration({.referenceVolume = 25, .repeatCount = 3});
  script.AddServoCalibration(2);
  scripts.RunScript(CScrCommTransport::kNoStepCount, script);
  ASSERT_TRUE(Reaches(EScriptState::Finished));
  const CRecordBlock block = FirstBlock();
  ASSERT_EQ(block.RecordCount(), 3u);
  EXPECT_EQ(std::pair(block.Values(2)[0], block.Values(2)[1]), std::pair(27.F, 14.5F));
  EXPECT_EQ(Calibration().servo.date, kCalibratedJustNow);
}

TEST_F(Demo, ZeroesAndMatchesOnlyTheSelectedTransducersAndDatesThemNow) {
  constexpr CalDate kFactory = 1'709'283'600;  // 1 March 2024, as the unit came.
  SPortMask portAndManifold;
  portAndManifold.selected[0] = portAndManifold.selected[kManifoldPosition] = true;
  SPortMask port3;
  port3.selected[3] = true;
  script.AddZeroCalibration({.highRange = portAndManifold, .lowRange = port3});
  // The manifold is never matched, whatever the record asks.
  script.AddMatchCalibration({.highRange = portAndManifold, .lowRange = portAndManifold});
  scripts.RunScript(CScrCommTransport::kNoStepCount, script);
  ASSERT_TRUE(Reaches(EScriptState::Finished));
  const SCalRecord record = Calibration();

  // Zero: the high-range transducers read 4096 counts and 17 more at each further position; the low-range ones half.
  EXPECT_EQ(std::tuple(record.portPoints[0].raw, record.portPoints[0].value, record.portPoints[0].date),
            std::tuple(4096, 0.F, kCalibratedJustNow));
  EXPECT_EQ(std::tuple(record.manifoldTransducer.raw1, record.manifoldTransducer.date1),
            std::tuple(4096 + 6 * 17, kCalibratedJustNow));
  EXPECT_EQ(std::tuple(record.secondTransducers[3].raw1, record.secondTransducers[3].date1),
            std::tuple((4096 + 3 * 17) / 2, kCalibratedJustNow));
  EXPECT_EQ(record.portPoints[3].date, kFactory);
  EXPECT_EQ(record.secondTransducers[0].date1, kFactory);

  // Match: the spans stay those of the pressure scales; the low range reads 32000 counts there.
  EXPECT_EQ(std::tuple(record.portTables[0].x[5], record.portTables[0].y[10], record.portTables[0].date),
            std::tuple(380.F, 760.F, kCalibratedJustNow));
  EXPECT_EQ(std::tuple(record.secondTransducers[0].raw2, record.secondTransducers[0].value2,
                       record.secondTransducers[0].date2),
            std::tuple(32000, 7.6F, kCalibratedJustNow));
  EXPECT_EQ(record.manifoldTransducer.date2, kFactory);
  EXPECT_EQ(record.secondTransducers[kManifoldPosition].date2, kFactory);
  EXPECT_EQ(record.portTables[3].date, kFactory);
  EXPECT_EQ(record.secondTransducers[3].date2, kFactory);
}

TEST_F(Demo, MatchesAResetSpanAtTheFactorySpan) {
  SPortMask all;
  all.selected.fill(true);
  operation.ResetPressureScale1000(requester, all);
  operation.ResetPressureScale10(requester, all);
  script.AddMatchCalibration({.highRange = all, .lowRange = all});
  scripts.RunScript(CScrCommTransport::kNoStepCount, script);
  ASSERT_TRUE(Reaches(EScriptState::Finished));
  const SCalRecord record = Calibration();
  EXPECT_EQ(std::pair(record.portTables[5].y[10], record.portTables[5].date), std::pair(760.F, kCalibratedJustNow));
  EXPECT_EQ(std::pair(record.secondTransducers[5].value2, record.secondTransducers[5].date2),
            std::pair(7.6F, kCalibratedJustNow));
}

TEST_F(Demo, ItsControllersTakeTheirFullScalesAndItsFurnacesTheirMode) {
  EXPECT_EQ(PollManual().flowFullScale[0], 200) << "until the program sends its own";
  SManualStatusRecord state = Command([](CScrScript5917& s) {
    s.AddCommand5({50, 100, 100, 100, 100, 150.5F});
    s.AddCommand2({.port = 0, .targetTemperature = 400, .heatingRate = 10, .controlTemperature = true});
    s.AddCommand2({.port = 2, .off = true});
    s.AddCommand2({.port = 5, .powerPercent = 30});
  });
  EXPECT_THAT(state.flowFullScale, ElementsAre(50, 100, 100, 100, 100, 150.5F));
  EXPECT_EQ(std::tuple(state.furnaceMode[0], state.furnaceTarget[0], state.furnaceRate[0]),
            std::tuple(EFurnaceMode::Temperature, 400.F, 10.F));
  EXPECT_EQ(std::pair(state.furnaceMode[2], state.furnacePowerPercent[2]), std::pair(EFurnaceMode::Off, 0.F));
  EXPECT_EQ(std::pair(state.furnaceMode[5], state.furnacePowerPercent[5]), std::pair(EFurnaceMode::Power, 30.F));
  EXPECT_EQ(state.furnaceMode[1], EFurnaceMode::Power) << "as the unit came";
}

TEST_F(Demo, HoldsAScriptWhileSuspendedOrWaitingAndCancelsIt) {
  script.AddStepNumber(1);
  script.AddStepNumber(2);
  scripts.RunScript(2, script);
  scripts.SuspendScript();
  EXPECT_FALSE(Reaches(EScriptState::Finished));
  scripts.CancelScript();
  EXPECT_TRUE(Reaches(EScriptState::Cancelled));
  scripts.StopScript();

  scripts.RunScript(2, script);
  RunPostedCalls();
  physical.Analyzer().Scripts().Wait(0, 1);
  EXPECT_FALSE(Reaches(EScriptState::Finished));
  scripts.ContinueWait();
  RunPostedCalls();
  EXPECT_EQ(scripts.GetWord6(), 1);
  EXPECT_TRUE(Reaches(EScriptState::Finished));
}

}  // namespace

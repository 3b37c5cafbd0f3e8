#include "degas/channels/port_program.h"
#include "degas/script/script_dsg.h"
#include "degas/simulator/scr_sim_dsg.h"
#include "degas_fixtures.h"
#include "link/channels/scr_comm_transport.h"
#include "samples/degas/degas_cond.h"

namespace {

using Steps = std::vector<EDSGStep>;
using enum EDSGStep;

/// The program's channels to a simulated degas unit.
struct SimulatedUnit : testing::Test {
  /// Polls once, as the unit's instrument object does.
  SDSGUnitStatus Poll() {
    operation.RequestStatus(requester);
    test::RunPostedCalls();
    return requester.statuses.back();
  }
  /// The step of a port at each of `count` two-second ticks, the present one first.
  Steps Watch(std::uint32_t port, int count) {
    Steps steps;
    for (int tick = 0; tick < count; ++tick) {
      steps.push_back(Poll().ports[port].step);
      test::Clock().Advance(CSimulateDSGOperation::kTickMs);
    }
    return steps;
  }
  void Send(auto send) {
    send();
    test::RunPostedCalls();
  }
  /// A degas program of these conditions for one port.
  void SendProgram(std::uint32_t port, const SDegasValues& conditions) {
    SDegasProgram program;
    program.list.Add(port);
    program.programs[0] = MakePortProgram(conditions);
    Send([&] { operation.SendDegasProgram(program); });
  }
  /// Opens the vacuum line, closes the backfill and waits a minute, by when the manifold is at a vacuum.
  void Evacuate() {
    CScrScriptDSG script(1024);
    script.AddSetValves({.open = {6}, .close = {8}});
    manual.SendScript(script);
    test::RunPostedCalls();
    test::Clock().Advance(std::chrono::seconds(60));
  }
  /// The manual state that the unit reports now.
  SDSGManualState Manual() {
    test::RunPostedCalls();
    manual.RequestManualState(requester);
    test::RunPostedCalls();
    return requester.manualStates.back();
  }

  LocalLink link;
  CScrSimDSG unit{link.unit};
  CComDSGOpFE operation{link.program};
  CComDSGManFE manual{link.program};
  DegasRequester requester;
};

TEST_F(SimulatedUnit, ItsCalibrationStartsFromTheFactoryAndTakesAReferenceVacuum) {
  operation.RequestConfiguration(degas_read_reason::Calibration, requester);
  test::RunPostedCalls();
  ASSERT_EQ(requester.configurations.size(), 1u);
  const Bytes block = wire::Encode(requester.configurations[0]);
  EXPECT_EQ(Slice(block, 8, 8), Hex("8fc2754c 4379a436")) << "64424508 and 1000 / 204010948";
  EXPECT_EQ(requester.configurations[0].readReason, degas_read_reason::Calibration);

  Evacuate();
  operation.SendVacuumLevel({0.05F, 1'700'000'000}, requester);
  operation.RequestConfiguration(degas_read_reason::Initialisation, requester);
  test::RunPostedCalls();
  EXPECT_THAT(requester.events, ElementsAre("configuration", "done 1", "configuration"));
  const SDSGCalGroup& vacuum = requester.configurations[1].calibration.group2;
  EXPECT_EQ(vacuum.time1, 1'700'000'000);
  EXPECT_EQ(vacuum.time2, 1'700'000'000);
  EXPECT_EQ(vacuum.value1b, 0.05F);
  EXPECT_EQ(vacuum.value2b, 0.05F);
  // The gauge's counts where it reads 0.0499 mmHg, log-linear between 0.001 mmHg at 252329328 and 760 mmHg at
  // 7717519.5: 252329328 + log10(49.9) / log10(760000) x (7717519.5 - 252329328) = 181697018.5.
  EXPECT_NEAR(vacuum.value1a, 181697018.5, 32);
  EXPECT_EQ(vacuum.value2a, vacuum.value1a);
}

TEST_F(SimulatedUnit, ADegasProgramWalksThroughItsStepsATickEach) {
  SDegasValues conditions;
  conditions.backfill = true;
  conditions.backfillType = SDegasValues::EBackfillType::Wait;
  conditions.evacuationTime.SetValue(30);
  CDegasTableEntry second;
  second.soakTemp.SetValue(300);
  ASSERT_TRUE(conditions.steps.InsertAt(second, 1));
  SDegasProgram program;
  program.list.Add(1);
  program.list.Add(4);
  program.programs[0] = program.programs[1] = MakePortProgram(conditions);
  Send([&] { operation.SendDegasProgram(program); });
  test::Clock().Advance(CSimulateDSGOperation::kTickMs);

  const Steps kDegas{Starting, BackfillPrepare, Evacuating, ReachingVacuum, EvacuationHold,   Ramping,
                     Soaking,  Ramping,         Soaking,    Cooling,        AwaitingBackfill, AwaitingBackfill};
  EXPECT_EQ(Watch(1, 12), kDegas);
  const SDSGUnitStatus waiting = Poll();
  EXPECT_EQ(waiting.ports[4].step, AwaitingBackfill) << "both ports go at once";
  EXPECT_EQ(waiting.ports[0].step, Idle);

  // The Backfill button of the status view moves it on.
  Send([&] { operation.SendPortSkip(1); });
  EXPECT_EQ(Watch(1, 3), (Steps{AwaitingBackfill, BackfillingPort, Completed}));
  Send([&] { operation.SendPortRunEnded(1); });
  EXPECT_EQ(Watch(1, 2), (Steps{Completed, Idle}));
}

TEST_F(SimulatedUnit, AStepShowsTheValuesOfTheProgram) {
  SDegasValues conditions;
  conditions.evacuationRate.SetValue(5);
  conditions.unrestrictedPressure.SetValue(7);
  conditions.evacuationTime.SetValue(30);
  conditions.backfill = false;
  conditions.steps.GetAt(0).soakTemp.SetValue(150.6);
  conditions.steps.GetAt(0).qwRampRate.SetValue(10);
  SendProgram(0, conditions);
  std::vector<SDSGPortStatus> shown;
  for (int tick = 0; tick < 7; ++tick) {
    test::Clock().Advance(CSimulateDSGOperation::kTickMs);
    shown.push_back(Poll().ports[0]);
  }
  EXPECT_EQ(shown[1].step, NoBackfillPrepare);
  EXPECT_EQ(shown[2].values, (std::array{5.0F, 7.0F, 0.0F, 0.0F}));
  EXPECT_EQ(shown[4].values, (std::array{1800.0F, 0.0F, 0.0F, 0.0F})) << "30 minutes in seconds";
  EXPECT_EQ(shown[5].values, (std::array{1.0F, 1.0F, 10.0F, 151.0F})) << "150.6 °C, to the nearest degree";
  EXPECT_EQ(shown[6].values, (std::array{1.0F, 1.0F, 151.0F, 0.0F}));
}

TEST_F(SimulatedUnit, TheValvesAndTheMantleFollowTheStepsOfADegasRun) {
  SDegasValues conditions;
  conditions.backfill = true;
  conditions.backfillType = SDegasValues::EBackfillType::Wait;
  conditions.steps.GetAt(0).soakTemp.SetValue(150);
  conditions.steps.GetAt(0).qwRampRate.SetValue(10);
  SendProgram(2, conditions);
  // The state of the unit as each step begins.
  const auto at = [&](EDSGStep step) {
    const bool reached =
        test::Clock().AdvanceUntil([&] { return Poll().ports[2].step == step; }, std::chrono::seconds(60));
    EXPECT_TRUE(reached) << static_cast<int>(step);
    return Manual();
  };
  const SDSGManualState evacuating = at(Evacuating);
  EXPECT_TRUE(evacuating.valve6Open && evacuating.ports[2].valveOpen);
  EXPECT_FALSE(evacuating.valve8Open || evacuating.valve7Open);
  EXPECT_FALSE(evacuating.ports[1].valveOpen || evacuating.ports[3].valveOpen) << "the other ports stay shut";
  const SDSGManualState reaching = at(ReachingVacuum);
  // 52 cm³ pumped at 10 cm³/s for the 2 s of a tick: 760 exp(-20 / 52) = 517.3 mmHg, on the way down.
  EXPECT_NEAR(reaching.pressure, 517.3, 0.5);
  // The evacuation holds at the vacuum that it was to reach, as the status says.
  EXPECT_FLOAT_EQ(at(EvacuationHold).vacuum, static_cast<float>(conditions.vacuumLevel.GetValue()));
  const SDSGManualState ramping = at(Ramping);
  EXPECT_TRUE(ramping.ports[2].heaterOn);
  EXPECT_EQ(ramping.ports[2].targetTemperature, 150.0F);
  EXPECT_EQ(ramping.ports[2].rampRate, 10.0F);
  EXPECT_FALSE(ramping.ports[1].heaterOn);
  const SDSGManualState soaking = at(Soaking);
  EXPECT_TRUE(soaking.ports[2].heaterOn);
  EXPECT_EQ(soaking.ports[2].heaterTemperature, 150.0F) << "ramped to the soak temperature";
  EXPECT_FALSE(at(Cooling).ports[2].heaterOn);
  const SDSGManualState waiting = at(AwaitingBackfill);
  EXPECT_TRUE(waiting.valve6Open && waiting.ports[2].valveOpen) << "still under vacuum";

  Send([&] { operation.SendPortSkip(2); });
  const SDSGManualState backfilling = at(BackfillingPort);
  EXPECT_TRUE(backfilling.valve8Open && backfilling.ports[2].valveOpen);
  EXPECT_FALSE(backfilling.valve6Open);
  const SDSGManualState completed = at(Completed);
  EXPECT_FALSE(completed.ports[2].valveOpen || completed.ports[2].heaterOn);
  // Let up through the backfill, 200 cm³/s into 52 cm³, for the two seconds of a tick.
  EXPECT_NEAR(completed.pressure, 760, 0.5) << "backfilled";
}

TEST_F(SimulatedUnit, ACheckHoldsAPortThatCountsTheTicks) {
  Send([&] { operation.SendPortCheck(2); });
  std::vector<float> counts;
  for (int tick = 0; tick < 3; ++tick) {
    test::Clock().Advance(CSimulateDSGOperation::kTickMs);
    const SDSGPortStatus port = Poll().ports[2];
    EXPECT_EQ(port.step, Checking);
    EXPECT_LE(std::abs(port.values[1]), 1.0F * static_cast<float>(tick + 1));
    counts.push_back(port.values[0]);
  }
  EXPECT_THAT(counts, ElementsAre(0, 1, 2));
  Send([&] { operation.SendPortSkip(2); });  // Nothing follows, so the check stays.
  EXPECT_EQ(Watch(2, 2), (Steps{Checking, Checking}));
  Send([&] { operation.SendPortCancel(2); });
  test::Clock().Advance(CSimulateDSGOperation::kTickMs);
  EXPECT_EQ(Watch(2, 2), (Steps{Cancelled, Cancelled}));
}

TEST_F(SimulatedUnit, EvacuationAndBackfillHaveShortPrograms) {
  SEvacuateRequest evacuate{.evacuationRate = 5, .unrestrictedEvacuation = 5, .vacuumLevel = 0.01F};
  evacuate.list.Add(0);
  evacuate.list.Add(3);
  SBackfillRequest backfill{.targetPressure = 760};
  backfill.list.Add(5);
  Send([&] {
    operation.SendEvacuate(evacuate);
    operation.SendBackfill(backfill);
  });
  test::Clock().Advance(CSimulateDSGOperation::kTickMs);
  EXPECT_EQ(Watch(3, 5), (Steps{Idle, Starting, Evacuating, ReachingVacuum, Completed}));
  EXPECT_EQ(unit.Operation().Steps(0), unit.Operation().Steps(3));
  EXPECT_EQ(Poll().ports[5].step, Completed);
}

TEST_F(SimulatedUnit, RequestsOfTheWrongSizeAreIgnored) {
  LocalLink other;
  CScrSimDSG unitOnOther{other.unit};
  Mailbox program{other.program, EChannel::DegasOperation};
  program.Queue(degas_operation::PortCheck, Bytes(3));
  program.Queue(degas_operation::ReqStatus, Bytes(1));
  program.Queue(degas_operation::PortCheck, Hex("07000000"));  // No such port.
  program.Queue(degas_operation::ReqStatus);
  test::RunPostedCalls();
  test::Clock().Advance(CSimulateDSGOperation::kTickMs);
  ASSERT_EQ(program.messages.size(), 1u);
  EXPECT_EQ(program.messages[0].second, Bytes(152));
}

TEST_F(SimulatedUnit, SingleCommandsChangeItsManualState) {
  const SDSGManualState first = Manual();
  EXPECT_TRUE(first.valve8Open);
  EXPECT_FALSE(first.valve6Open);
  EXPECT_EQ(first.pressure, 760.0F) << "backfilled";
  // An idle mantle is off, at the room's temperature.
  EXPECT_FALSE(first.ports[3].heaterOn);
  EXPECT_EQ(first.ports[3].heaterTemperature, 22.0F);

  CScrScriptDSG script(1024);
  script.AddSetValves({.open = {2, 6}, .close = {8}});
  script.AddSetServo(500, false);
  script.AddSetHeater(120, 5, true, 4);
  script.AddSetHeater(0, 0, false, 1);
  manual.SendScript(script);
  const SDSGManualState state = Manual();
  EXPECT_TRUE(state.ports[2].valveOpen);
  EXPECT_TRUE(state.valve6Open);
  EXPECT_FALSE(state.valve8Open);
  EXPECT_FALSE(state.servoEnabled);
  EXPECT_EQ(state.servoSetpoint, 500.0F);
  EXPECT_EQ(state.ports[4].targetTemperature, 120.0F);
  EXPECT_EQ(state.ports[4].rampRate, 5.0F);
  EXPECT_FALSE(state.ports[1].heaterOn);
  EXPECT_EQ(state.ports[1].targetTemperature, 22.0F) << "a heater that is switched off keeps its target";
}

TEST_F(SimulatedUnit, ItsManifoldEmptiesThroughTheVacuumValveAndItsMantlesHeatAlongTheirRamps) {
  CScrScriptDSG script(1024);
  script.AddSetValves({.open = {6}, .close = {8}});
  script.AddSetHeater(120, 5, true, 0);
  manual.SendScript(script);
  test::RunPostedCalls();
  // The manifold alone, 40 cm³, pumped at 10 cm³/s: p(t) = 0.001 + 759.999 exp(-t / 4 s).
  const std::pair<int, double> expected[] = {{4, 279.59}, {20, 5.1219}, {60, 0.0012319}};
  int elapsed = 0;
  for (const auto& [seconds, pressure] : expected) {
    test::Clock().Advance(std::chrono::seconds(seconds - elapsed));
    elapsed = seconds;
    EXPECT_NEAR(Manual().vacuum, pressure, pressure * 1e-3) << seconds;
  }
  // At 5 °C a minute from 22 °C, the mantle is at 27 °C after one minute and at its 120 °C after 19.6 minutes.
  const auto heater = [&] { return Manual().ports[0].heaterTemperature; };
  EXPECT_FLOAT_EQ(Manual().ports[0].heaterTemperature, 27.0F);
  test::Clock().Advance(std::chrono::minutes(20));
  EXPECT_FLOAT_EQ(heater(), 120.0F);

  // An open tube shares its gas: 12 cm³ at 760 mmHg into 40 cm³ at a vacuum gives 175.4 mmHg, which falls again.
  CScrScriptDSG share(1024);
  share.AddSetValves({.open = {0}, .close = {6}});
  manual.SendScript(share);
  EXPECT_NEAR(Manual().pressure, 760.0 * 12 / 52, 0.01);
  CScrScriptDSG backfill(1024);
  backfill.AddSetValves({.open = {8}});
  manual.SendScript(backfill);
  test::Clock().Advance(std::chrono::seconds(10));
  EXPECT_NEAR(Manual().pressure, 760.0, 0.01) << "backfilled";
}

TEST_F(SimulatedUnit, ZeroesAndTakesAVacuumLevelOnlyAtAVacuum) {
  // With the manifold backfilled the unit refuses both: the zero's script ends cancelled, the vacuum level is false.
  CScrCommTransport scripts{link.program, EChannel::DegasScript};
  const auto zero = [&] {
    CScrScriptDSG script(64);
    script.AddZeroCalibration();
    const auto reaches = [&](auto done) { return test::Clock().AdvanceUntil(done, std::chrono::seconds(10)); };
    scripts.StopScript();
    EXPECT_TRUE(reaches([&] { return scripts.GetValue4() == EScriptState::Idle; }));
    EXPECT_TRUE(scripts.RunScript(CScrCommTransport::kNoStepCount, script));
    EXPECT_TRUE(reaches([&] {
      return scripts.GetValue4() == EScriptState::Cancelled || scripts.GetValue4() == EScriptState::Finished;
    }));
    return scripts.GetValue4();
  };
  const SDSGUnitConfig before = unit.Operation().Configuration();
  EXPECT_EQ(zero(), EScriptState::Cancelled);
  operation.SendVacuumLevel({0.05F, 1'700'000'000}, requester);
  test::RunPostedCalls();
  EXPECT_EQ(requester.events.back(), "done 0");
  EXPECT_EQ(wire::Encode(unit.Operation().Configuration()), wire::Encode(before));

  Evacuate();
  EXPECT_EQ(zero(), EScriptState::Finished);
  EXPECT_EQ(unit.Operation().Configuration().calibration.group1.time1, -1) << "zeroed, at a time for the program";
  operation.SendVacuumLevel({0.05F, 1'700'000'000}, requester);
  test::RunPostedCalls();
  EXPECT_EQ(requester.events.back(), "done 1");
  EXPECT_EQ(unit.Operation().Configuration().calibration.group2.value1b, 0.05F);
}

}  // namespace

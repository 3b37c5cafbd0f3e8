#include "degas/channels/manual_records.h"
#include "degas/channels/port_program.h"
#include "link/link_fixtures.h"
#include "samples/degas/degas_cond.h"

namespace {

/// Ramp 10, evacuation rate 5, target 149.9 °C, unrestricted from 5, vacuum 0.01, 30 minutes, two steps and a backfill
/// that waits for the operator.
SDegasValues TwoStepConditions() {
  SDegasValues conditions;
  conditions.evacuationRampRate.SetValue(10);
  conditions.evacuationRate.SetValue(5);
  conditions.evacuationTarget.SetValue(149.9);
  conditions.unrestrictedPressure.SetValue(5);
  conditions.vacuumLevel.SetValue(0.01);
  conditions.evacuationTime.SetValue(30);
  conditions.holdPressure.SetValue(100);
  conditions.backfill = true;
  conditions.backfillType = SDegasValues::EBackfillType::Wait;
  CDegasTableEntry first;
  first.qwRampRate.SetValue(10);
  first.soakTemp.SetValue(150.6);
  first.soakTime.SetValue(60);
  CDegasTableEntry second;
  second.qwRampRate.SetValue(5);
  second.soakTemp.SetValue(300);
  second.soakTime.SetValue(120);
  conditions.steps.GetAt(0) = first;
  EXPECT_TRUE(conditions.steps.InsertAt(second, 1));
  return conditions;
}

TEST(DegasRecords, ADegasProgramForOnePortHasItsBytes) {
  SDegasProgram program;
  program.list.Add(1);
  program.programs[0] = MakePortProgram(TwoStepConditions());
  const Bytes bytes = wire::Encode(program);
  ASSERT_EQ(bytes.size(), 704u);
  EXPECT_EQ(Slice(bytes, 0, 32), Hex("01000000 00000000 01000000") + Bytes(20));
  EXPECT_EQ(Slice(bytes, 32, 40), Hex("00002041 0000a040 96000000 0000a040 0ad7233c 1e000000 02000000 64000000"
                                      "01000000 01000000"));
  EXPECT_EQ(Slice(bytes, 72, 24), Hex("00002041 0000a040") + Bytes(16));   // 10.0 and 5.0
  EXPECT_EQ(Slice(bytes, 96, 24), Hex("97000000 2c010000") + Bytes(16));   // 150.6 and 300, rounded
  EXPECT_EQ(Slice(bytes, 120, 24), Hex("3c000000 78000000") + Bytes(16));  // 60 and 120
  EXPECT_EQ(Slice(bytes, 144, 560), Bytes(560));
}

TEST(DegasRecords, EvacuationAndBackfillRequestsHaveTheirBytes) {
  SEvacuateRequest evacuate{.evacuationRate = 5, .unrestrictedEvacuation = 5, .vacuumLevel = 0.01F};
  evacuate.list.Add(0);
  evacuate.list.Add(3);
  EXPECT_EQ(wire::Encode(evacuate),
            Hex("02000000 00000000 00000000 03000000") + Bytes(16) + Hex("0000a040 0000a040 0ad7233c 00000000"));

  SBackfillRequest backfill{.targetPressure = 760};
  backfill.list.Add(4);
  EXPECT_EQ(wire::Encode(backfill), Hex("00003e44 01000000 04000000") + Bytes(20));
}

TEST(DegasRecords, APortProgramTakesAtMostFiveStepsAndRoundsItsTemperatures) {
  SDegasValues conditions = TwoStepConditions();
  conditions.backfill = false;
  conditions.backfillType = SDegasValues::EBackfillType::Automatic;
  conditions.useQZRampRate = true;
  conditions.steps.GetAt(0).qzRampRate.SetValue(2.5);
  conditions.steps.GetAt(0).soakTemp.SetValue(99.99);
  conditions.steps.GetAt(1).soakTemp.SetValue(423 - 273.15);  // 423 K is 149.85 °C: heated at 150 °C, 423.15 K.
  conditions.evacuationTime.SetValue(30.9);
  conditions.holdPressure.SetValue(100.7);
  const SDegasPortProgram program = MakePortProgram(conditions);
  EXPECT_EQ(program.stepCount, 2);
  EXPECT_EQ(program.targetTemperature, 150) << "149.9 °C";
  EXPECT_EQ(program.soakTemperatures[1], 150);
  EXPECT_EQ(program.evacuationMinutes, 30) << "times and pressures are still truncated";
  EXPECT_EQ(program.holdPressure, 100);
  EXPECT_FALSE(program.backfill);
  EXPECT_FALSE(program.backfillWaits);
  EXPECT_EQ(program.stepRampRates[0], 2.5F) << "the ramp rate of the heater that the conditions choose";
  EXPECT_EQ(program.soakTemperatures[0], 100);
  EXPECT_EQ(program.soakMinutes[2], 0);
}

TEST(DegasRecords, TheUnitsRecordsReadFieldByField) {
  Bytes status(152);
  status[24 + 16] = 19;                                     // Port 1's step.
  std::ranges::copy(Hex("0000803f"), status.begin() + 24);  // and its first value, 1.0
  std::ranges::copy(Hex("07000000"), status.begin() + 144);
  SDSGUnitStatus unitStatus;
  ASSERT_TRUE(wire::Decode(status, unitStatus));
  EXPECT_EQ(unitStatus.ports[1].step, EDSGStep::Checking);
  EXPECT_EQ(unitStatus.ports[1].values[0], 1.0F);
  EXPECT_EQ(unitStatus.configStamp, 7u);
  EXPECT_FALSE(wire::Decode(ByteSpan(status).first(151), unitStatus));

  Bytes config(72);
  std::ranges::copy(Hex("ffffffff"), config.begin());       // group 1, time stamp 1
  std::ranges::copy(Hex("0000a040"), config.begin() + 56);  // group 3, value 1b
  std::ranges::copy(Hex("02000000"), config.begin() + 64);
  SDSGUnitConfig block;
  ASSERT_TRUE(wire::Decode(config, block));
  EXPECT_EQ(block.calibration.group1.time1, -1);
  EXPECT_EQ(block.calibration.group3.value1b, 5.0F);
  EXPECT_EQ(block.readReason, 2u);

  Bytes manual(192);
  manual[0] = 1;                                                          // valve 8
  manual[20] = 1;                                                         // stop
  manual[44] = 1;                                                         // indicator 2
  manual[48 + 2 * 24 + 8] = 1;                                            // port 2 selected
  std::ranges::copy(Hex("00008c43"), manual.begin() + 48 + 5 * 24 + 20);  // port 5 ramps at 280
  SDSGManualState state;
  ASSERT_TRUE(wire::Decode(manual, state));
  EXPECT_TRUE(state.valve8Open);
  EXPECT_TRUE(state.stopFlag);
  EXPECT_FALSE(state.startFlag);
  EXPECT_TRUE(state.indicators[2]);
  EXPECT_TRUE(state.ports[2].selected);
  EXPECT_EQ(state.ports[5].rampRate, 280.0F);
}

}  // namespace

#include "link/records/record_block.h"
#include "link/records/startup_records.h"
#include "link/records/unit_log_record.h"
#include "link/script/rec_block_set.h"
#include "link/script/script_5917.h"
#include "link_fixtures.h"

namespace {

/// Checks that the field which `set` makes 1 is the only one that changes, and that it starts at `offset`.
template <class Record>
void ExpectAt(std::size_t offset, const char* bytesOfOne, void (*set)(Record&)) {
  const auto record = std::make_unique<Record>();
  Bytes expected = wire::Encode(*record);
  std::ranges::copy(Hex(bytesOfOne), expected.begin() + offset);
  set(*record);
  EXPECT_TRUE(wire::Encode(*record) == expected) << "at " << offset;

  const auto decoded = std::make_unique<Record>();
  EXPECT_TRUE(wire::Decode(expected, *decoded) && wire::Encode(*decoded) == expected) << "at " << offset;
}

constexpr auto kInteger = "01";
constexpr auto kFloat = "0000803F";
constexpr auto kDouble = "000000000000F03F";

#define EXPECT_AT(Record, offset, kind, field) ExpectAt<Record>(offset, kind, [](Record& r) { r.field = 1; })

TEST(WireRecords, AnalysisDefinitionOffsets) {
  EXPECT_AT(SAnalysisDefinition, 5 * 61'712 + 12, kFloat, ports[5].sampleMass);
  EXPECT_AT(SPortDefinition, 28, kInteger, backfillAtEnd);
  EXPECT_AT(SPortDefinition, 48, kFloat, preAnalysisEvacuation.vacuumLevel);
  EXPECT_AT(SPortDefinition, 64, kFloat, freeSpace);
  EXPECT_AT(SPortDefinition, 76, kInteger, freeSpaceEvacuation.minutes);
  EXPECT_AT(SPortDefinition, 96, kInteger, targetCount);
  EXPECT_AT(SPortDefinition, 112, kFloat, targets[1].pressure);
  EXPECT_AT(SPortDefinition, 8124, kFloat, dosing.doseIncrement);
  EXPECT_AT(SPortDefinition, 8140, kFloat, equilibration[0].upperPressure);
  EXPECT_AT(SPortDefinition, 8220, kInteger, evacuateBeforeAnalysis);
  EXPECT_AT(SPortDefinition, 8224 + 40 + 12, kFloat, tasks[1].heatingRate);
  EXPECT_AT(SPortDefinition, 9504 + 2008, kDouble, analysisGas.temperatures[0]);
  EXPECT_AT(SPortDefinition, 35'608 + 2104 + (12 * 2 + 3) * 8, kDouble, freeSpaceGas.values[2][3]);

  STaskRecord task;
  task.SetDetails(SEvacuationTaskDetails{.minutes = 30, .vacuumLevel = 1});
  EXPECT_EQ(wire::Encode(task),
            Hex("01000000 00000000 00000000 00000000 00000000 1E000000 00000000 00000000 0000803F 00000000"));
}

TEST(WireRecords, ReplyOffsets) {
  EXPECT_AT(SAnalyzerStatus, 112 + 16, kInteger, ports[1].suspended);
  EXPECT_AT(SAnalyzerStatus, 44, kFloat, ports[0].quantity);
  EXPECT_AT(SAnalyzerStatus, 60, kInteger, ports[0].secondSeriesCount);
  EXPECT_AT(SAnalyzerStatus, 76, kInteger, ports[0].freeSpaceCode);
  EXPECT_AT(SAnalyzerStatus, 680, kFloat, unitMessage.values[0]);
  EXPECT_AT(SPointSeries, 8 + 32 + 20, kInteger, items[1].option);
  EXPECT_AT(STaskEvent, 16, kInteger, duration);
  EXPECT_AT(STaskEvent, 28, kFloat, pressure);
  EXPECT_AT(SLeakTestRecord, 12, kInteger, time);
  EXPECT_AT(SLeakTestRecord, 20, kFloat, rateLimit);
  EXPECT_AT(SManualStatusRecord, 96 + 24, kFloat, lowRangePressure.second[kManifoldPosition]);
  EXPECT_AT(SManualStatusRecord, 264, kFloat, furnaceTarget[0]);
  EXPECT_AT(SManualStatusRecord, 456, kFloat, flow[0]);
  EXPECT_AT(SManualStatusRecord, 480 + 44 * 4, kInteger, valveOpen[44]);
  EXPECT_AT(SManualStatusRecord, 668, kInteger, servoMode);
  EXPECT_AT(SManualStatusRecord, 680, kFloat, vacuumLevel);
  EXPECT_AT(SCalRecord, 120 + 96, kInteger, portTables[0].date);
  EXPECT_AT(SCalRecord, 912 + 4, kFloat, temperatureOffsets[0].value);
  EXPECT_AT(SCalRecord, 1492, kFloat, vacuumGauge.value2);
  EXPECT_AT(SInstCalSummary, 272, kFloat, temperatures[kManifoldPosition].value);
  EXPECT_AT(SStatusBlock, 1, kInteger, runsApplication);
  EXPECT_AT(SStatusBlock, 5, kInteger, selfTestValue);
  EXPECT_AT(SStatusBlock, 85, kInteger, network.netMask[0]);
  EXPECT_AT(SStatusBlock, 217 + 28, kInteger, inventory.boards[0].blockSize);
  ExpectAt<SLongStatus>(112, "41423132", [](auto& r) { r.inventory.backplane.serial = wire::Text<4>("AB12XYZ"); });
}

TEST(WireRecords, VariableRecordsRefuseLengthsThatTheBytesDoNotHold) {
  const auto log = DecodeUnitLog(Hex("1400 0700 E8030000 C800 8100 0100 0000 0000803F  0400 0800"));
  ASSERT_EQ(log.value().size(), 2u);
  EXPECT_EQ(log->front().timeMs, 1000u);
  EXPECT_EQ(log->front().messageCode, 200);
  EXPECT_THAT(log->front().values, ElementsAre(1));
  EXPECT_EQ(log->back().number, 8);
  for (const char* bad : {"0000 0700", "0800 0700", "0400 0700 01"}) EXPECT_FALSE(DecodeUnitLog(Hex(bad))) << bad;

  const Bytes block = Hex("0200 0100 0100 0500 0100 0000  0A000000 00000040");
  EXPECT_EQ(CRecordBlock::Decode(block).value().Values(0)[0], 2);
  EXPECT_EQ(CRecordBlock::Decode(block).value().Encode(), block);
  EXPECT_FALSE(CRecordBlock::Decode(Hex("0200 FFFF 0100 0500 FFFF 0000  0A000000 00000040")));
}

TEST(Script, RecordsHaveTheirBytes) {
  const std::array<std::uint16_t, 3> items{7, 8, 9};
  CScrScript5917 script(1024);
  script.AddScriptStart();
  script.AddStepNumber(2);
  script.AddDataBlock(3, 1, Hex("AABBCC"));
  script.AddTimedRecordList(1, 500, items);
  script.AddRecordList(1, items);
  script.AddElevator(3, EElevatorMove::Stop);
  script.AddServoCalibration(4);
  script.AddCommand0({.mode = 1, .target = 1, .apply = true});
  EXPECT_EQ(script.GetBytes(), Hex("F07F0000 00000000"
                                   "FD7F0000 08000000 0200 0000 00000000"
                                   "F57F0000 10000000 0300 0100 00000000 AABBCC0000000000"
                                   "FA7F0000 10000000 F4010000 0100 0300 0700 0800 0900 0000"
                                   "FC7F0000 10000000 0100 0300 00000000 0700 0800 0900 0000"
                                   "03000000 08000000 03000000 02000000"
                                   "09000000 08000000 04000000 00000000"
                                   "00000000 20000000 00000000 01000000 0000803F 00000000 00000000 01000000"
                                   "01000000 00000000"));

  CScrScript5917 valves(1024);
  valves.AddValveLists({.open = {7}});
  ASSERT_EQ(valves.GetBytes().size(), 560u);
  EXPECT_EQ(Slice(valves.GetBytes(), 0, 16), Hex("01000000 28020000 07000000 2D000000"));
  EXPECT_EQ(valves.GetBytes()[8 + 184], 45);
  EXPECT_EQ(valves.GetBytes()[8 + 368], 45);
}

TEST(Script, ARecordThatWouldFillTheBufferOverflows) {
  CScrScriptBase script(16);
  script.AddScriptStart();
  EXPECT_FALSE(script.HasOverflowed());
  script.AddRepeatStop();
  EXPECT_TRUE(script.HasOverflowed());
  EXPECT_EQ(script.GetBytes().size(), 8u);
}

TEST(RecordBlockSet, FillsBlocksAndOverwritesTheOldest) {
  CScrRecBlockSet set(7);
  set.Reset();
  set.SetStreamCount(3);  // Two blocks each.
  set.StartStream(1, 2);
  const auto add = [&](int count) {
    for (int i = 0; i < count; ++i) set.CommitRecord(1, std::array{1.F, 2.F});
  };
  add(84);
  EXPECT_EQ(set.GetStreamState(1), (SStreamState{0, 0, 84}));
  EXPECT_TRUE(set.CopyBlock(1, 0).IsComplete());

  test::Clock().Advance(1500);
  add(1);
  EXPECT_EQ(set.GetStreamState(1), (SStreamState{0, 1, 1}));
  EXPECT_EQ(set.CopyBlock(1, 1).Encode(), Hex("0100 0200 0000 0100 0100 0000 DC050000 0000803F 00000040"));

  add(84);
  set.CloseAll();
  add(1);
  EXPECT_EQ(set.GetStreamState(1), (SStreamState{1, 2, 1}));
  EXPECT_TRUE(set.CopyBlock(1, 2).IsComplete());
  EXPECT_EQ(set.CopyBlock(9, 0).RecordCount(), 0u);
}

}  // namespace

#include "analysis/run/analysis_progress.h"
#include "analysis/run/port_recorder.h"
#include "analysis/run/port_use.h"
#include "chemisorption_method/sample_fixture.h"
#include "foundation/storage/subset_types.h"
#include "instrument/config/inst_config_5917.h"

namespace {

using EResult = PortRecorder::EResult;
using test::Hex;

class Recording : public SampleFiles {
 protected:
  Recording() {
    unit.SetGasName(1, L"CO");
    EXPECT_TRUE(Open()->Save());
    recorder.emplace(Open(EAccessMode::Run), 2).Begin(unit);
  }

  const CollectedData& Data() const { return recorder->GetSample()->GetCollectedData(); }

  void ReceivePoints(std::uint32_t count) {
    SPointSeries reply{.count = count};
    for (std::uint32_t index = 0; index < count; ++index) reply.items[index] = {true, 10.0F * (index + 1), 1, 300, 350};
    recorder->Receive(EResult::FirstSeries, status,
                      [&](PortRecorder& to) { to.StorePoints(EResult::FirstSeries, reply); });
  }

  CInstConfig5917 unit{1};
  std::optional<PortRecorder> recorder;
  SPortStatus status;
};

TEST_F(Recording, AddsOnlyNewPointsAndStopsAskingWhenNoneCome) {
  status.firstSeriesCount = 3;
  ReceivePoints(2);
  EXPECT_EQ(recorder->FindMissing(status), EResult::FirstSeries);
  ReceivePoints(1);
  EXPECT_EQ(recorder->FindMissing(status), std::nullopt);

  status.firstSeriesCount = 4;
  EXPECT_EQ(recorder->FindMissing(status), EResult::FirstSeries);
  ReceivePoints(4);
  EXPECT_THAT(Column(Data().GetFirstSeries(), CPressureData::AbsolutePressure), Near({10, 20, 30, 40}));
  EXPECT_EQ(Data().GetFirstSeries().GetSampleTemperature(3), 350);
  EXPECT_EQ(Data().GetFirstSeries().GetManifoldTemperature(3), 300);
}

TEST_F(Recording, AsksOnceMoreWhenThePortHasEnded) {
  status.firstSeriesCount = 1;
  ReceivePoints(0);
  EXPECT_EQ(recorder->FindMissing(status), std::nullopt);
  status.state = EPortRunState::Finished;
  EXPECT_EQ(recorder->FindMissing(status), EResult::FirstSeries);
  ReceivePoints(0);
  EXPECT_EQ(recorder->FindMissing(status), std::nullopt);
}

TEST_F(Recording, PutsEventsAndLeakTestsIntoTheirFields) {
  STaskEvents events{.count = 2};
  events.items[0] = {EWireTask::Soak, 0, 3, 7, 45, 373.15F, 363.15F, 500};
  events.items[1] = {EWireTask::Analysis, 1, gas_inlet::kDefault};
  recorder->StoreEvents(events, unit);
  const CExperimentEvent& soak = Data().GetExperimentLog()[0];
  EXPECT_EQ(std::tuple(soak.number, soak.kind, soak.detailText, soak.time, soak.value, soak.pressure),
            std::tuple(1, EExperimentStep::Soak, CStr(L"CO"), 7, 45, 500.0));
  EXPECT_NEAR(soak.firstTemperature, 100, 1e-3);
  EXPECT_NEAR(soak.secondTemperature, 90, 1e-3);
  const CExperimentEvent& other = Data().GetExperimentLog()[1];
  EXPECT_EQ(std::tuple(other.number, other.kind, other.detailText), std::tuple(2, EExperimentStep::Other, CStr()));

  SLeakTests tests{.count = 2};
  tests.items[0] = {.result = ELeakOutcome::Failed, .time = 5, .measuredRate = 6, .rateLimit = 2};
  tests.items[1].result = ELeakOutcome{9};
  recorder->StoreLeakTests(tests);
  const CLeakTestEntry& failed = Data().GetLeakTests()[0];
  EXPECT_EQ(failed.GetResult(), ELeakResult::Failed);
  EXPECT_DOUBLE_EQ(failed.GetSecondRate().GetValue() / failed.GetFirstRate().GetValue(), 3);
  EXPECT_EQ(Data().GetLeakTests()[1].GetResult(), ELeakResult::Unfinished);
}

TEST_F(Recording, ASampleThatEndsWithoutPointsAwaitsAnAnalysisAgain) {
  ASSERT_TRUE(recorder->Save());
  EXPECT_EQ(Open(EAccessMode::Read)->GetTypeWord(), sample_status::Analyzing);
  recorder->End(false);
  ASSERT_TRUE(recorder->Save());
  recorder.reset();
  EXPECT_EQ(Open(EAccessMode::Read)->GetTypeWord(), sample_status::NoAnalysis);
}

TEST_F(Recording, AnEndedSampleIsStoredAsCompleteOrCancelledWithTheBitOfComplete) {
  // The status words as files carry them: 1 complete, 257 cancelled, 8 not analysed.
  for (const auto& [cancelled, points, stored] : {std::tuple{false, 2U, 1}, {true, 2U, 257}, {true, 0U, 8}}) {
    SCOPED_TRACE(stored);
    recorder.reset();
    recorder.emplace(Open(EAccessMode::Run), 2).Begin(unit);
    ReceivePoints(points);
    recorder->End(cancelled);
    ASSERT_TRUE(recorder->Save());
    recorder.reset();
    EXPECT_EQ(Open(EAccessMode::Read)->GetTypeWord(), stored);
  }
  EXPECT_TRUE(sample_status::IsComplete(257) && sample_status::EndedOnPort(257));
  EXPECT_FALSE(sample_status::EndedOnPort(sample_status::Interrupted));
}

class Steps : public SampleFiles {};

TEST_F(Steps, KnowWhereTheyAreFirstLastAndLastToHeat) {
  AnalysisSteps steps;
  for (const wchar_t* name : {L"a.SMP", L"b.SMP", L"c.SMP"}) {
    std::shared_ptr sample = Open(EAccessMode::Edit, name);
    if (steps.size() == 2) sample->GetAnalysisConditions().temperature.controlType = ETemperatureControlType::External;
    steps.emplace_back(std::make_shared<CAnalysisStepData>())->SetPortSample(1, sample);
  }
  const auto flags = [&] {
    std::string text;
    for (const auto& step : steps)
      text += {step->IsFirstUse(1) ? 'F' : '-', step->IsLastUseWithOption(1) ? 'H' : '-',
               step->IsLastUse(1) ? 'L' : '-', ' '};
    return text;
  };

  const SPortUse use = AssignUseFlags(steps);
  EXPECT_EQ(flags(), "F-- -H- --L ");
  EXPECT_EQ(use.inUse, (PerPort<bool>{false, true}));
  EXPECT_EQ(use.usesFurnace, use.inUse);
  EXPECT_EQ(FindUsedPorts({}, steps), PerPort<bool>{});

  // After a restart, the flags of the steps that wait still tell that an earlier one has used the port.
  steps.erase(steps.begin());
  AssignUseFlags(steps, FindUsedPorts({}, steps));
  EXPECT_EQ(flags(), "-H- --L ");
}

TEST_F(Steps, TheStoredProgressHasItsLayout) {
  AnalysisProgress progress(test::HomeFile(L"unit.sst"), subset_type::SequenceWizard);
  const Bytes destination = test::BytesOf(CReportDest());
  const auto step = [](int number) {
    CAnalysisStepData data;
    data.SetStepNumber(number);
    return test::BytesOf(data);
  };
  const auto record = [&](std::string_view layout, const Bytes& owed) {
    Bytes bytes;
    for (const Bytes& field :
         {Hex("01"), Hex(layout), Hex("0300 0100 0200"), destination, destination, Hex("0000 0100 0000 0000 0000 0000"),
          Hex("0100"), step(2), step(1), owed, Hex("0100 01")})
      bytes.insert(bytes.end(), field.begin(), field.end());
    return bytes;
  };
  const auto expectFields = [&] {
    EXPECT_EQ(std::tuple(progress.state, progress.startedSteps, progress.totalSteps), std::tuple(3, 1, 2));
    EXPECT_EQ(progress.abortedPorts, (PerPort<bool>{false, true}));
    EXPECT_EQ(progress.steps.at(0)->GetStepNumber(), 2);
    EXPECT_EQ(progress.currentStep->GetStepNumber(), 1);
    EXPECT_EQ(progress.runState, Hex("0100 01"));
  };

  // The layout before the owed reports owes none, and is written again in the present one.
  ASSERT_TRUE(test::ReadAll(progress, record("02", {})));
  expectFields();
  EXPECT_TRUE(progress.owedReports.empty());
  EXPECT_EQ(test::BytesOf(progress), record("03", Hex("0000")));

  // The data list of "/s/b", analysed on port 2.
  const Bytes owed = Hex("0100 E0 0100 0A000000 2F00 7300 2F00 6200 0000 0100 0100");
  ASSERT_TRUE(test::ReadAll(progress, record("03", owed)));
  expectFields();
  using SOwed = AnalysisProgress::SOwedReports;
  EXPECT_EQ(progress.owedReports, (std::vector<SOwed>{{L"/s/b", 1, SOwed::EKind::DataList}}));
  EXPECT_EQ(test::BytesOf(progress), record("03", owed));
}

}  // namespace

#pragma once

#include "degas/script/script_dsg.h"
#include "link/records/record_block.h"
#include "script_tests/collected_data.h"
#include "script_tests/document/scr_analysis_cond.h"
#include "script_tests/document/scr_sample.h"
#include "script_tests/run/scr_anl_mon.h"
#include "script_tests/ui/service/service_test_wizard.h"

namespace test {

/// Whether the service test's run has ended, its page showing its buttons again.
inline bool HasRunEnded(const CServiceTestWizard& wizard) {
  const CServiceTestAnalysisState* run = wizard.GetRunState();
  return run && run->IsComplete();
}

/// The run of a script test as the service-test analysis runs it, keeping what it was told.
class TestRun final : public CScrAnlMon {
 public:
  using CScrAnlMon::CScrAnlMon;

  CStr GetPromptCaption() override { return L"Test run"; }
  CStr GetWaitPromptText(std::uint8_t, std::uint16_t number) override {
    return GetDocument()->GetAnalysisCond().GetScript().GetWaitPromptText(number);
  }
  std::unique_ptr<CScrScriptBase> CreateScript(std::size_t capacity) override {
    return std::make_unique<CScrScriptDSG>(capacity);
  }
  void BuildScript(CScrScriptBase& script) override {
    GetDocument()->GetAnalysisCond().GetScript().BuildCommands(script);
    built = script.GetBytes().size();
  }
  std::uint16_t GetStepCount() override { return GetDocument()->GetAnalysisCond().GetScript().GetStepCount(); }
  void OnRecordingFinished() override { events.push_back("recording finished"); }
  void OnRecordingStarted() override { events.push_back("recording started"); }
  void DescribeRunSource() override {}
  void OnDataBlock(const CRecordBlock& block, std::uint16_t) override {
    GetDocument()->GetScrCollectedData().AddRecordBlock(block);
    ++blocks;
  }
  void OnLogFinished() override { events.push_back("log finished"); }
  void OnLogStarted() override { events.push_back("log started"); }
  void OnRunComplete() override { ++completions; }

  std::vector<std::string> events;
  std::size_t built = 0;
  int blocks = 0;
  int completions = 0;
};

}  // namespace test

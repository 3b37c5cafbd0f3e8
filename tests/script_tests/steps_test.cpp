#include <gtest/gtest.h>

#include "support/environment.h"
#include "test_library.h"

namespace {

using test::Hex;
using test::ScriptLibrary;

/// A step kind that overrides nothing but what every kind must.
class PlainStep final : public CScrAnlStep {
 public:
  void SetDefaults() override {}
  bool ReadData(ByteReader& in) override { return in.Good(); }
  bool WriteData(ByteWriter& out) const override { return out.Good(); }
  std::uint16_t GetTypeId() const override { return 0; }
  std::unique_ptr<CScrAnlStep> Clone() const override { return std::make_unique<PlainStep>(); }
  void AppendCommands(CScrScriptBase&, std::uint16_t, CScrRecordBlockList&) const override {}
  CStr GetKindName() const override { return L"Plain"; }
};

TEST(StepLibrary, AnyKindButTheDegasUnitsIsTheEmptyAnalyzerLibrary) {
  CScrStepLibrary& analyzer = GetScrStepLibrary(0);
  EXPECT_EQ(&GetScrStepLibrary(5), &analyzer);
  EXPECT_NE(&GetScrStepLibrary(1), &analyzer);
  EXPECT_EQ(analyzer.GetKind(), 0);
  EXPECT_EQ(analyzer.GetStepCount(), 0);
  EXPECT_TRUE(analyzer.GetName().IsEmpty());
  EXPECT_EQ(analyzer.GetVersion(), 0);
  EXPECT_EQ(analyzer.GetPrototype(0), nullptr);
  EXPECT_EQ(analyzer.FindDoIfPrototype(), nullptr);
  EXPECT_EQ(analyzer.GetConditionName(0), L"");
  EXPECT_EQ(analyzer.GetScriptPattern(), L"*.DAV");
  EXPECT_EQ(analyzer.GetDocumentTypeId(), 1050);
  const CScrStepLibrary& degas = GetScrStepLibrary(1);
  EXPECT_EQ(degas.GetScriptPattern(), L"*.DAV-529");
  EXPECT_EQ(degas.GetConditionsPattern(), L"*.SAC-529");
  EXPECT_EQ(degas.GetReportOptionsPattern(), L"*.SRO-529");
  EXPECT_EQ(degas.GetDocumentTypeId(), 1620);
  EXPECT_EQ(analyzer.GetConditionsPattern(), L"*.SAC");
  EXPECT_EQ(analyzer.GetReportOptionsPattern(), L"*.SRO");
}

TEST(StepLibrary, RegistersItsFileTypesAndClonesByTypeId) {
  std::vector<int> registered;
  SetScriptTestFileTypesRegistrar([&](int kind) { registered.push_back(kind); });
  {
    const ScriptLibrary library;
    EXPECT_EQ(registered, std::vector<int>{1});
    const CScrStepLibrary& degas = ScriptLibrary::Library();
    EXPECT_EQ(degas.GetName(), L"Testlib");
    EXPECT_EQ(degas.GetVersion(), 3);
    ASSERT_EQ(degas.GetStepCount(), 5);

    const auto stop = degas.CreateStep(test::RecordStop);
    ASSERT_NE(stop, nullptr);
    EXPECT_EQ(stop->GetTypeId(), test::RecordStop);
    EXPECT_TRUE(stop->IsRecordStop() && stop->IsBlockStop() && !stop->IsBlockStart());
    EXPECT_NE(stop.get(), degas.GetPrototype(test::RecordStop));
    EXPECT_EQ(degas.CreateStep(5), nullptr);
  }
  SetScriptTestFileTypesRegistrar({});
  // The prototypes go when the main window closes.
  EXPECT_EQ(ScriptLibrary::Library().GetStepCount(), 0);
}

TEST(StepLibrary, NamesTheConditionsInTheOrderOfTheirNumbers) {
  CScrStepLibrary library(1);
  library.SetConditionNames({{7, text::DoIfStopName}, {2, text::RepeatStopName}, {4, text::RecordStopName}});
  std::vector<CStr> names{L"before"};
  library.GetConditionNames(names);
  EXPECT_EQ(names, (std::vector<CStr>{L"before", CStr(text::RepeatStopName), CStr(text::RecordStopName),
                                      CStr(text::DoIfStopName)}));
  EXPECT_EQ(library.GetConditionName(1), CStr(text::RecordStopName));
  EXPECT_EQ(library.GetConditionName(3), L"");
}

TEST(StepBase, AnswersNothingOfItsOwn) {
  PlainStep step;
  EXPECT_FALSE(step.IsRecordStart() || step.IsRecordStop() || step.IsRepeatStart() || step.IsRepeatStop() ||
               step.IsDoIfStart() || step.IsDoIfStop());
  EXPECT_EQ(step.CreateMatchingStop(), nullptr);
  EXPECT_EQ(step.GetWaitPromptCount(), 0);
  EXPECT_EQ(step.GetWaitPromptText(0), L"");
  EXPECT_EQ(step.GetDataPromptText(3), L"");
  EXPECT_EQ(step.CreateDataPrompt(0, L"", nullptr), nullptr);
  EXPECT_FALSE(step.GetDurationSeconds(nullptr) || step.GetDurationMinutes(nullptr));
  EXPECT_FALSE(step.HasEditor());
  EXPECT_FALSE(step.Edit(nullptr, true, nullptr, true));
  EXPECT_TRUE(step.CanInsertAt({}, 0));
  EXPECT_EQ(step.GetBlockName(), L"");
  // Each text falls back on the one before it.
  EXPECT_EQ(step.GetListingText(), L"Plain");
  EXPECT_EQ(step.GetDescription(), L"Plain");
  EXPECT_EQ(step.GetReportText(), L"Plain");
}

TEST(StopSteps, StoreTheirVersionAloneAndAppendTheirStop) {
  struct Case {
    std::unique_ptr<CScrAnlStep> step;
    const char* command;
    TextId name;
  };
  Case cases[] = {{NewScrAnlRecordStop(2), "fb7f0000 00000000", text::RecordStopName},
                  {NewScrAnlRepeatStop(5), "f37f0000 00000000", text::RepeatStopName},
                  {NewScrAnlDoIfStop(9), "f77f0000 00000000", text::DoIfStopName}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    EXPECT_EQ(test::BytesOf(*c.step), Hex("01"));
    EXPECT_EQ(c.step->GetSize(), 1U);
    const Bytes stored = Hex("01 aa");
    ByteReader in(stored);
    EXPECT_TRUE(c.step->Read(in));
    EXPECT_EQ(in.Remaining(), 1U);  // Only its own byte.

    CScrScriptBase script(100);
    CScrRecordBlockList blocks(1);
    c.step->AppendCommands(script, 0, blocks);
    EXPECT_EQ(script.GetBytes(), Hex(c.command));
    EXPECT_EQ(c.step->GetListingText(), CStr(c.name));
    EXPECT_EQ(c.step->GetReportText(), CStr(c.name));
    EXPECT_FALSE(c.step->CanInsertAt({}, 0));
    EXPECT_FALSE(c.step->HasEditor());
    const auto copy = c.step->Clone();
    EXPECT_EQ(copy->GetTypeId(), c.step->GetTypeId());
    EXPECT_TRUE(c.step->IsBlockStop() && copy->IsBlockStop() && !copy->IsBlockStart());
  }
  EXPECT_EQ(cases[1].step->GetTypeId(), 5);
  EXPECT_TRUE(cases[2].step->IsDoIfStop());
}

}  // namespace

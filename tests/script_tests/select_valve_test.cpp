#include "script_tests/select_valve.h"

#include <gtest/gtest.h>

#include <QRadioButton>

#include "foundation/format.h"
#include "script_tests/document/scr_sample.h"
#include "script_tests/document/scr_sample_info.h"
#include "script_tests/run/scr_wait_prompt.h"
#include "support/captured_messages.h"
#include "support/data_folders.h"
#include "support/environment.h"
#include "test_library.h"
#include "ui_framework/forms.h"

namespace {

using namespace form;
using NScrSelectValve::SScrData;

enum Control { FirstValve = 300, PromptText = 320, Switch = 321 };

constexpr std::uint16_t kSelectType = 9;
constexpr int kDegas = 1;

const Template kEditorForm{17051, L"Select Valve",
                           Column{TextEdit{PromptText}, Check{Switch, L"&Switch"}, Check{FirstValve, L"Valve 1"},
                                  Check{FirstValve + 1, L"Valve 2"}, Check{FirstValve + 2, L"Valve 3"}, OkCancel{}}};
const Template kPromptForm{17052, L"%1%",
                           Column{Text{PromptText}, Radio{FirstValve, L"Valve 1"}, Radio{FirstValve + 1, L"Valve 2"},
                                  Radio{FirstValve + 2, L"Valve 3"}, OkCancel{}}};

/// Three valves, numbered 10, 20 and 30 and named "A", "B" and an empty name; the data stored as the flags, the switch
/// and the text.
class ThreeValves final : public NScrSelectValve::CConfig {
 public:
  ThreeValves() {
    for (int i = 0; i < 3; ++i) layout_.valves.push_back({static_cast<std::uint32_t>(10 * (i + 1)), FirstValve + i});
    layout_.editorTemplateId = kEditorForm;
    layout_.promptTemplateId = kPromptForm;
    layout_.promptTextId = PromptText;
    layout_.switchId = Switch;
  }

  std::uint16_t GetTypeId() const override { return kSelectType; }
  const NScrSelectValve::SLayout& GetLayout() const override { return layout_; }
  CStr GetValveName(std::uint32_t number) const override { return number == 10 ? L"A" : number == 20 ? L"B" : CStr(); }
  std::uint8_t GetVersion() const override { return 1; }
  bool ReadData(ByteReader& in, std::uint8_t, SScrData& data) const override {
    for (std::uint16_t& flag : data.offered) in.Read(flag);
    return in.Read(data.switched, data.prompt);
  }
  bool WriteData(ByteWriter& out, const SScrData& data) const override {
    for (const std::uint16_t flag : data.offered) out.Write(flag);
    return out.Write(data.switched, data.prompt);
  }
  void AppendCommands(CScrScriptBase& script, bool switched) const override { script.AddControl7FF1(switched); }

 private:
  NScrSelectValve::SLayout layout_;
};

class SelectValveTest : public testing::Test {
 protected:
  std::shared_ptr<CScrSample> Document(const CStr& label, const CStr& name = L"valve.DAV-529") {
    auto document = std::make_shared<CScrSample>(kDegas, &folders.manager, test::HomeFile(name), EAccessMode::Edit);
    document->GetScrSampleInfo().SetFieldValue(1, label);
    return document;
  }
  std::shared_ptr<CScrWaitPromptData> Prompt(const SScrData& data, const std::shared_ptr<CScrSample>& document) {
    return NScrSelectValve::ShowPrompt(config, data, L"Run", document);
  }
  QRadioButton* Button(QWidget& prompt, int valve) {
    return prompt.findChild<QRadioButton*>(QString::number(FirstValve + valve));
  }

  test::ScriptLibrary library;
  test::DataFolders folders;
  test::CapturedMessages messages;
  std::shared_ptr<ThreeValves> config = std::make_shared<ThreeValves>();
};

TEST_F(SelectValveTest, ANewStepOffersNoValveAndAsksInItsOwnWords) {
  NScrSelectValve::CStep step(config);
  EXPECT_EQ(step.Data().offered, (std::vector<std::uint16_t>{0, 0, 0}));
  EXPECT_EQ(step.Data().prompt, CStr(text::SelectValveDefaultPrompt));
  EXPECT_EQ(step.GetListingText(), CStr(text::SelectValveName));
  EXPECT_EQ(step.GetDescription(), CStr(LoadFormat(text::SelectValveDescription) % step.Data().prompt));
  EXPECT_EQ(step.GetDataPromptText(0), step.Data().prompt);
  step.Data().switched = 1;
  EXPECT_EQ(step.GetDescription(), CStr(text::SelectValveSwitched));
  EXPECT_EQ(step.GetReportText(), CStr(text::SelectValveSwitched));
}

TEST_F(SelectValveTest, ThePromptOffersOnlyTheOfferedValvesAndNamesTheChosenOneAtEveryMark) {
  const auto document = Document(L"Tube #, gas line #");
  const auto prompt = Prompt({{0, 1, 1}, 0, L"Which valve?"}, document);
  ASSERT_TRUE(prompt->isVisible());
  EXPECT_FALSE(prompt->isModal());
  EXPECT_EQ(prompt->windowTitle(), "Run");
  EXPECT_FALSE(Button(*prompt, 0)->isEnabled());
  EXPECT_TRUE(Button(*prompt, 1)->isEnabled());
  EXPECT_TRUE(Button(*prompt, 1)->isChecked());
  EXPECT_DOUBLE_EQ(prompt->GetValue(), 20.0);
  prompt->accept();
  EXPECT_EQ(document->GetScrSampleInfo().GetFieldValue(1), L"Tube B, gas line B");
  // The document went to its file.
  CScrSample reread(kDegas, &folders.manager, test::HomeFile(L"valve.DAV-529"), EAccessMode::Read);
  EXPECT_EQ(reread.GetScrSampleInfo().GetFieldValue(1), L"Tube B, gas line B");
}

TEST_F(SelectValveTest, AValveWithoutANameAndNoValveAtAllAreMarkedAsUnknown) {
  const auto unnamed = Document(L"#");
  const auto third = Prompt({{0, 0, 1}, 0, L"?"}, unnamed);
  EXPECT_DOUBLE_EQ(third->GetValue(), 30.0);
  third->accept();
  EXPECT_EQ(unnamed->GetScrSampleInfo().GetFieldValue(1), CStr(text::SelectValveUnnamed));

  const auto none = Document(L"#", L"none.DAV-529");
  const auto empty = Prompt({{0, 0, 0}, 0, L"?"}, none);
  for (int valve = 0; valve < 3; ++valve) EXPECT_FALSE(Button(*empty, valve)->isEnabled()) << valve;
  EXPECT_DOUBLE_EQ(empty->GetValue(), -1.0);
  empty->accept();
  EXPECT_EQ(none->GetScrSampleInfo().GetFieldValue(1), CStr(text::SelectValveUnnamed));
}

TEST_F(SelectValveTest, TheRecordIsTheConfigurationsAndSurvivesACopy) {
  NScrSelectValve::CStep step(config);
  step.Data() = {{1, 0, 1}, 0, L"Q"};
  const auto copy = step.Clone();
  EXPECT_EQ(dynamic_cast<NScrSelectValve::CStep&>(*copy).Data(), step.Data());
  EXPECT_EQ(test::BytesOf(step), test::Hex("01 0100 0000 0100 0000 e0 0100 04000000 5100 0000"));
}

}  // namespace

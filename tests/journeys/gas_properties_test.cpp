#include <gmock/gmock.h>

#include "chemisorption_reports/ui/isotherm_editor.h"
#include "samples/sample_log.h"
#include "shell/main_frame.h"
#include "support/analysis_journey.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/frames/container_bar.h"

// The gas's properties of a sample that the unit has measured, loaded again on its isotherm's page.

namespace {

class GasProperties : public AnalysisJourney {};

TEST_F(GasProperties, ALoadThatMovesTheMeasuredPointsIsLoggedWithItsFile) {
  Start();
  StartSamples({L"h2"});
  ASSERT_TRUE(RunToEnd());
  // Hydrogen's own file, but with a compressibility factor 0.1 higher wherever it reads 1.000…, as at the sample's
  // temperature: every point moves.
  std::string altered = test::ReadText(test::HomeFile(L"params/Hydrogen.FPI"));
  for (size_t at = 0; (at = altered.find("\t1.000", at)) != std::string::npos; at += 6)
    altered.replace(at, 6, "\t1.100");
  const CFileSpec alteredFile = test::HomeFile(L"params/Hydrogen altered.FPI");
  test::WriteFile(alteredFile, altered);

  OpenFile(SampleFile(L"h2"));
  Choose(ContainerBar::ModeSelector, "Isotherm");
  CContainer& window = *MainFrame().FindActiveChild();
  const CSampleLog& log = *dynamic_cast<COrdaneSample&>(*window.GetSubset()).GetSampleLog();
  const auto load = [&](const CFileSpec& file) {
    OnDialog([this, path = file.GetPath().ToQString()] { ChooseFile(path); });
    Press(IsothermEditor::LoadProperties);
  };
  const CFileSpec hydrogen = test::HomeFile(L"params/Hydrogen.FPI");
  load(hydrogen);
  // Properties that the sample holds already move nothing, and the log says nothing.
  const int lines = log.GetEntryCount();
  load(hydrogen);
  EXPECT_EQ(log.GetEntryCount(), lines);

  load(alteredFile);
  ASSERT_EQ(log.GetEntryCount(), lines + 1);
  EXPECT_THAT(log.GetEntry(lines).text.ToUtf8(), testing::HasSubstr(alteredFile.GetPath().ToUtf8()));
  Screenshot("isotherm_editor_altered_hydrogen", &MainFrame());
  Menu({"File", "Save"});
  EXPECT_FALSE(window.IsModified());
  const auto saved = ReadSample(L"h2");
  EXPECT_EQ(saved->GetSampleLog()->GetEntry(lines).text, log.GetEntry(lines).text);
  EXPECT_EQ(saved->GetCollectedData().GetAdsorptivePath(), alteredFile.GetPath());
}

}  // namespace

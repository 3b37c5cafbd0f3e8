#include <gmock/gmock.h>

#include <QLabel>
#include <sstream>

#include "adsorptives/ui/adsorptive_forms.h"
#include "chemisorption_method/conditions/analysis_conditions.h"
#include "chemisorption_reports/ui/isotherm_editor.h"
#include "gas_sample_journey.h"
#include "samples/sample_log.h"
#include "shell/main_frame.h"
#include "support/analysis_journey.h"
#include "support/captured_messages.h"
#include "texts/adsorptive_editors.h"
#include "texts/windows.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/frames/container_bar.h"

// The gas's properties of a sample that was measured, loaded again: on the isotherm's page of a chemisorption sample,
// and on the free-space form of a gas-adsorption sample.

namespace {

using testing::HasSubstr;

/// The analysis conditions' button that opens the adsorptive's properties.
constexpr int kAdsorptiveButton = 12672;

/// The constants that property files have given since their second layout.
constexpr const char* kConstantKeys[] = {"MW", "MFC", "Kalrez", "HSD", "Tcrit", "Pcrit", "Ttrip", "Ptrip"};

/// Loads of property files, with the message box that each opens answered.
template <class Base>
class PropertyLoads : public Base {
 protected:
  /// Loads a property file with the button `control`, and answers the message box that this opens with `button`;
  /// `LastAnswered` then gives its text.
  void LoadWith(int control, const CFileSpec& file, const QString& button) {
    this->OnDialog([this, path = file.GetPath().ToQString()] { this->ChooseFile(path); });
    if (!button.isEmpty()) {
      this->OnDialog([this, button] {
        answered_.clear();
        for (const QLabel* label : QApplication::activeModalWidget()->findChildren<QLabel*>())
          answered_ += label->text();
        this->Press(button);
      });
    }
    this->Press(control);
  }
  const QString& LastAnswered() const { return answered_; }

 private:
  QString answered_;
};

class GasProperties : public PropertyLoads<AnalysisJourney> {
 protected:
  static CFileSpec Param(const CStr& name) { return test::HomeFile(L"params/" + name); }

  /// A shipped property file as the first layout gave it, which this version still reads: no version line, none of
  /// the constants, and no sublimation pressures. It gives no molecular weight.
  static CFileSpec FirstLayout(const CStr& shipped, const CStr& name) {
    std::istringstream in(test::ReadText(Param(shipped)));
    std::string written;
    for (std::string line; std::getline(in, line);) {
      const std::string key = line.substr(0, line.find('\t'));
      if (key.starts_with("FPIv") || key == "psub" || std::ranges::count(kConstantKeys, key) > 0) continue;
      written += line + '\n';
    }
    test::WriteFile(Param(name), written);
    return Param(name);
  }

  /// A shipped property file with another molecular weight.
  static CFileSpec WithWeight(const CStr& shipped, const std::string& weight, const CStr& name) {
    std::string text = test::ReadText(Param(shipped));
    const std::size_t line = text.find("\nMW\t") + 4;
    text.replace(line, text.find('\n', line) - line, weight);
    test::WriteFile(Param(name), text);
    return Param(name);
  }

  static COrdaneSample& Shown() { return dynamic_cast<COrdaneSample&>(*MainFrame().FindActiveChild()->GetSubset()); }

  /// The quantities of both series, as the reports compute them from the sample's properties.
  static std::vector<double> Quantities() {
    CollectedData& collected = Shown().GetCollectedData();
    COrdanePressureTable first = collected.GetFirstSeries();
    COrdanePressureTable second = collected.GetSecondSeries();
    collected.RecalculateSeries(first, second, false);
    std::vector<double> values;
    for (const COrdanePressureTable* series : {&first, &second}) {
      for (const CPressureData& point : *series) values.push_back(point[CPressureData::QuantityAdsorbed]);
    }
    return values;
  }

  /// The shipped property files give the properties that the adsorptive files hold to 15 digits.
  static void ExpectNear(const std::vector<double>& now, const std::vector<double>& was) {
    ASSERT_EQ(now.size(), was.size());
    for (std::size_t i = 0; i < was.size(); ++i) EXPECT_NEAR(now[i], was[i], 1e-12) << i;
  }

  void Load(const CFileSpec& file, const QString& button = {}) {
    LoadWith(IsothermEditor::LoadProperties, file, button);
  }

  /// Analyses a new sample of that name, with its analysis adsorptive from a shipped adsorptive file, and opens it on
  /// its isotherm's page.
  void Analyse(const CStr& name, const CStr& adsorptive) {
    MakeSample(name, [&](COrdaneSample& sample) {
      ASSERT_TRUE(sample.GetAnalysisConditions().adsorptive.AssignFromFile(Param(adsorptive)));
    });
    StartSamples({name});
    ASSERT_TRUE(RunToEnd());
    Menu({"Options", "Presentation", "Advanced"});
    OpenFile(SampleFile(name));
    Choose(ContainerBar::ModeSelector, "Isotherm");
  }
};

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
  const CFileSpec hydrogen = test::HomeFile(L"params/Hydrogen.FPI");
  Load(hydrogen);
  // Properties that the sample holds already move nothing, and the log says nothing.
  const int lines = log.GetEntryCount();
  Load(hydrogen);
  EXPECT_EQ(log.GetEntryCount(), lines);

  Load(alteredFile);
  ASSERT_EQ(log.GetEntryCount(), lines + 1);
  EXPECT_THAT(log.GetEntry(lines).text.ToUtf8(), testing::HasSubstr(alteredFile.GetPath().ToUtf8()));
  Screenshot("isotherm_editor_altered_hydrogen", &MainFrame());
  Menu({"File", "Save"});
  EXPECT_FALSE(window.IsModified());
  const auto saved = ReadSample(L"h2");
  EXPECT_EQ(saved->GetSampleLog()->GetEntry(lines).text, log.GetEntry(lines).text);
  EXPECT_EQ(saved->GetCollectedData().GetAdsorptivePath(), alteredFile.GetPath());
}

// A file that gives no molecular weight may hold any gas's properties: carbon monoxide's here, on a hydrogen sample.
// It comes in only when the user says so, and an older file of the sample's own gas stays usable.
TEST_F(GasProperties, AFileWithoutAWeightComesIntoMeasuredPointsOnlyAfterAQuestion) {
  Start();
  Analyse(L"h2", L"Hydrogen.ADP");
  const CSampleLog& log = *Shown().GetSampleLog();
  const int lines = log.GetEntryCount();
  const std::vector<double> measured = Quantities();
  ASSERT_FALSE(measured.empty());

  for (const CFileSpec& file : {FirstLayout(L"Carbon Monoxide.FPI", L"old co.FPI"),
                                WithWeight(L"Carbon Monoxide.FPI", "0", L"co without weight.FPI")}) {
    SCOPED_TRACE(file.GetFileName().ToUtf8());
    Load(file, "No");
    const QString asked = LastAnswered();
    EXPECT_TRUE(test::MatchesText(CStr(asked), text::PropertiesOfUntoldGas)) << asked.toStdString();
    EXPECT_TRUE(asked.contains(file.GetPath().ToQString())) << asked.toStdString();
    EXPECT_TRUE(asked.contains("Hydrogen")) << asked.toStdString();
    EXPECT_EQ(Quantities(), measured);
    EXPECT_EQ(log.GetEntryCount(), lines);
    EXPECT_FALSE(MainFrame().FindActiveChild()->IsModified());
  }

  // Said yes to, carbon monoxide's properties move every point, and the log names the file.
  const CFileSpec withoutWeight = Param(L"co without weight.FPI");
  Load(withoutWeight, "Yes");
  const std::vector<double> moved = Quantities();
  ASSERT_EQ(moved.size(), measured.size());
  for (std::size_t i = 0; i < moved.size(); ++i) EXPECT_NE(moved[i], measured[i]) << i;
  ASSERT_EQ(log.GetEntryCount(), lines + 1);
  EXPECT_THAT(log.GetEntry(lines).text.ToUtf8(), HasSubstr(withoutWeight.GetPath().ToUtf8()));

  // Hydrogen's own file in the first layout, said yes to, gives the points back what they were measured with. The
  // hydrogen file with its weight is then judged by the adsorptive's, as the properties give none.
  Load(FirstLayout(L"Hydrogen.FPI", L"old h2.FPI"), "Yes");
  ExpectNear(Quantities(), measured);
  EXPECT_EQ(log.GetEntryCount(), lines + 2);
  Load(Param(L"Hydrogen.FPI"));
  ExpectNear(Quantities(), measured);
  EXPECT_EQ(Shown().GetCollectedData().GetAdsorptivePath(), Param(L"Hydrogen.FPI").GetPath());
  Load(Param(L"Carbon Monoxide.FPI"), "OK");
  EXPECT_TRUE(test::MatchesText(CStr(LastAnswered()), text::PropertiesOfOtherGas));
  ExpectNear(Quantities(), measured);
}

// Carbon monoxide (28.0101) and nitrogen (28.0134) agree to the two decimals that a weight is shown with, but not to
// the four that both files give. A weight typed into the adsorptive after the analysis, as hydrogen's 2.02, is not
// what the points were computed with, and lets no other gas in.
TEST_F(GasProperties, AFileIsJudgedByTheWeightThatThePointsWereComputedWith) {
  Start();
  Analyse(L"co", L"Carbon Monoxide.ADP");
  const CSampleLog& log = *Shown().GetSampleLog();
  const int lines = log.GetEntryCount();
  const std::vector<double> measured = Quantities();
  ASSERT_FALSE(measured.empty());

  Load(Param(L"Nitrogen.FPI"), "OK");
  EXPECT_TRUE(test::MatchesText(CStr(LastAnswered()), text::PropertiesOfOtherGas));
  for (const char* named : {"28.0134", "28.0101"}) EXPECT_TRUE(LastAnswered().contains(named)) << named;
  EXPECT_EQ(Quantities(), measured);

  Choose(ContainerBar::ModeSelector, "Advanced");
  SelectTab("Analysis Conditions");
  Press(kAdsorptiveButton);
  ASSERT_TRUE(IsEnabled(adsorptive_form::Weight));
  Enter(adsorptive_form::Weight, "2.02");
  EXPECT_EQ(Shown().GetAnalysisConditions().adsorptive.MolecularWeight.GetValue(), 2.02);
  Choose(ContainerBar::ModeSelector, "Isotherm");
  Load(Param(L"Hydrogen.FPI"), "OK");
  const QString refusal = LastAnswered();
  EXPECT_TRUE(test::MatchesText(CStr(refusal), text::PropertiesOfOtherGas)) << refusal.toStdString();
  for (const char* named : {"Hydrogen.FPI", "2.01588", "Carbon Monoxide", "28.0101"})
    EXPECT_TRUE(refusal.contains(named)) << named << " in " << refusal.toStdString();
  EXPECT_EQ(Quantities(), measured);
  EXPECT_EQ(log.GetEntryCount(), lines);

  Load(Param(L"Carbon Monoxide.FPI"));
  ExpectNear(Quantities(), measured);
  EXPECT_EQ(Shown().GetCollectedData().GetAdsorptivePath(), Param(L"Carbon Monoxide.FPI").GetPath());
  OnMessage(text::SaveChanges, "No");
  Menu({"File", "Close All"});
}

class FreeSpaceProperties : public PropertyLoads<GasSampleJourney> {
 protected:
  /// The quantities of the whole sample, as every report computes them.
  static std::vector<double> Quantities() {
    CGasAdsCollectedData& data = ShownGas()->GetGasCollectedData();
    const auto count = static_cast<std::size_t>(data.GetPressureTable().GetPointCount());
    std::vector<double> relative(count);
    std::vector<double> quantities(count);
    data.GetPointArrays(relative, quantities);
    return quantities;
  }

  void Load(const CFileSpec& file, const QString& button = {}) {
    LoadWith(IsothermPage::LoadPropertyFile, file, button);
  }
};

// A converted record is complete: the free-space form beside its isotherm still loads property files, but only of its
// gas, after a question for a file that gives no weight, and a load that moves the points is logged. A restricted user
// loads none.
TEST_F(FreeSpaceProperties, AConvertedSampleTakesOnlyItsOwnGasFileAndLogsTheLoad) {
  const CFileSpec file = ConvertMeasuredRecord(L"old nitrogen");
  Menu({"Options", "Presentation", "Advanced"});
  OpenFile(file);
  ASSERT_EQ(ShownGas()->GetTypeWord(), sample_status::Complete);
  EXPECT_EQ(ShownGas()->GetAdsorptive().Name, L"Nitrogen");
  Choose(ContainerBar::ModeSelector, "Isotherm");
  // The record gave no free space: those typed here, with the gas's non-ideality from its property data, take the
  // gas's compressibility from the ambient to the analysis temperature off each dose.
  Press(IsothermPage::ModeEntered);
  Enter(IsothermPage::WarmEntered, "8.0000");
  Enter(IsothermPage::ColdEntered, "20.0000");
  Load(test::HomeFile(L"params/Nitrogen.FPI"));
  const CSampleLog& log = *ShownGas()->GetSampleLog();
  const int lines = log.GetEntryCount();
  const std::vector<double> measured = Quantities();
  ASSERT_EQ(measured.size(), 4U);
  const auto param = [](const CStr& name) { return test::HomeFile(L"params/" + name); };

  for (const wchar_t* other : {L"Carbon Dioxide.FPI", L"Carbon Monoxide.FPI"}) {
    Load(param(other), "OK");
    EXPECT_TRUE(test::MatchesText(CStr(LastAnswered()), text::PropertiesOfOtherGas)) << LastAnswered().toStdString();
    EXPECT_TRUE(LastAnswered().contains("Nitrogen")) << LastAnswered().toStdString();
    EXPECT_EQ(Quantities(), measured);
  }
  // Nitrogen's table with every compressibility factor that reads 0.99… made 0.89…: every point moves.
  std::string altered = test::ReadText(param(L"Nitrogen.FPI"));
  for (size_t at = 0; (at = altered.find("\t0.99", at)) != std::string::npos; at += 5) altered.replace(at, 5, "\t0.89");
  const std::size_t weight = altered.find("\nMW\t") + 4;
  test::WriteFile(param(L"nitrogen altered.FPI"), altered);
  test::WriteFile(param(L"nitrogen altered no weight.FPI"),
                  altered.substr(0, weight) + "0" + altered.substr(altered.find('\n', weight)));
  Load(param(L"nitrogen altered no weight.FPI"), "No");
  EXPECT_TRUE(test::MatchesText(CStr(LastAnswered()), text::PropertiesOfUntoldGas)) << LastAnswered().toStdString();
  EXPECT_EQ(Quantities(), measured);
  EXPECT_EQ(log.GetEntryCount(), lines);

  Load(param(L"nitrogen altered.FPI"));
  const std::vector<double> moved = Quantities();
  for (std::size_t i = 0; i < moved.size(); ++i) EXPECT_NE(moved[i], measured[i]) << i;
  ASSERT_EQ(log.GetEntryCount(), lines + 1);
  EXPECT_THAT(log.GetEntry(lines).text.ToUtf8(), HasSubstr(param(L"nitrogen altered.FPI").GetPath().ToUtf8()));
  Menu({"File", "Save"});
  Menu({"File", "Close All"});

  OnDialog([&] {
    Type(1021, "sesame");
    Press("OK");
  });
  Menu({"Options", "Presentation", "Restricted"});
  OpenFile(file);
  Choose(ContainerBar::ModeSelector, "Isotherm");
  EXPECT_FALSE(IsEnabled(IsothermPage::LoadPropertyFile));
  EXPECT_EQ(Quantities(), moved);
}

}  // namespace

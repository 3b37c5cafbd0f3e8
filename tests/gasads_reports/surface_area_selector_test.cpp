// The export of a sample's adsorption branch as a thickness curve, and the choice of the surface area it divides by.

#include "gasads_reports/thickness/ui/surface_area_selector.h"

#include <gmock/gmock.h>

#include "gas_report_samples.h"
#include "gasads_reports/report_options.h"
#include "gasads_reports/thickness/user_defined_equation.h"
#include "platform/file_system.h"
#include "support/captured_messages.h"
#include "support/driver.h"
#include "texts/thickness_curves.h"
#include "texts/windows.h"
#include "ui_framework/forms.h"

using namespace test;
using Selector = SurfaceAreaSelector;

namespace {

/// The import example on 0.5 g: eight rising points and two falling ones.
///
/// The thickness of a point is q · 0.0015468 / A · 1e4 Å, q in cm³/g STP and A in m²/g. With the BET area of the six
/// points up to 0.29, 435.2577 m²/g (see the summary report's test), 0.1 gives 0.362259 nm and 0.95 gives 1.42150 nm;
/// with 250 m²/g, 101.9368 · 0.0015468 / 250 · 1e3 = 0.630703 nm.
const std::vector<std::pair<double, double>> kImportExample = {
    {0.06, 91.9738},  {0.10, 101.9368}, {0.15, 111.3379}, {0.20, 120.1923}, {0.25, 129.4498},
    {0.29, 137.4792}, {0.95, 400},      {0.99, 420},      {0.95, 410},      {0.50, 200}};

/// The same at 250 m²/g, line by line, worked out by hand as above.
const char kEnteredCurve[] =
    "0.06\t0.56906\r\n"
    "0.1\t0.630703\r\n"
    "0.15\t0.68887\r\n"
    "0.2\t0.743654\r\n"
    "0.25\t0.800932\r\n"
    "0.29\t0.850611\r\n"
    "0.95\t2.47488\r\n"
    "0.99\t2.59862\r\n";

/// Above the BET range; a Langmuir fit of the whole isotherm still works.
const std::vector<std::pair<double, double>> kHighPressures = {{0.6, 200}, {0.8, 250}, {0.9, 300}};

class SurfaceAreaSelectorTest : public GasReportSamples {
 protected:
  SurfaceAreaSelectorTest() {
    GetGasAdsSampleReportHooks().createReportOptions = [this](CGasAdsSample& sample) {
      return std::make_unique<CGasAdsReportOpt>(*sampleCatalogue, &sample);
    };
  }

  /// Saves the sample with its report options, and returns its file.
  CFileSpec Save(const std::vector<std::pair<double, double>>& points, double mass = 0.5,
                 std::uint16_t status = sample_status::Entered) {
    auto sample = MakeSample(L"Example.SMP", points, mass);
    sample->SetTypeWord(status);
    EXPECT_TRUE(sample->SaveTo({}));
    return sample->GetFileSpec();
  }

  /// Runs the selector on the saved sample; `answer` works it and must close it.
  bool Run(const CFileSpec& sample, const std::function<void()>& answer) {
    ui.OnDialog(Selector::kFormId, answer);
    Selector selector(nullptr, &folders.manager, sample, target);
    return selector.RunModal();
  }

  std::string Written() const {
    const std::optional<Bytes> bytes = ReadWholeFile(target.GetPath());
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("(none)");
  }

  static std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  CReportListBase* sampleCatalogue = &catalogue;
  CFileSpec target = CFileSpec::InHome(L"Reference.THK");
  Driver ui;
};

}  // namespace

TEST_F(SurfaceAreaSelectorTest, OpensOnTheBetAreaAndWritesTheAdsorptionBranchDividedByIt) {
  const CFileSpec sample = Save(kImportExample);
  ASSERT_TRUE(Run(sample, [&] {
    EXPECT_TRUE(ui.IsChecked(Selector::FirstAreaType));
    EXPECT_EQ(ui.Text(Selector::BetArea), "435.2577");
    EXPECT_TRUE(ui.IsEnabled(Selector::FirstAreaType + 1));  // The Langmuir fit of these points works too.
    EXPECT_NE(ui.Text(Selector::LangmuirArea), "--");
    EXPECT_FALSE(ui.IsEnabled(Selector::EnteredArea));
    Driver::Screenshot("surface_area_selector");
    ui.Press(form::OkButton);
  }));
  const std::vector<std::string> lines = Lines(Written());
  ASSERT_EQ(lines.size(), 8U) << Written();
  EXPECT_EQ(lines[1], "0.1\t0.362259\r");
  EXPECT_EQ(lines[6], "0.95\t1.4215\r");
}

TEST_F(SurfaceAreaSelectorTest, AnEnteredAreaGivesTheseBytesWhichTheTabulatedCurveReadsBack) {
  const CFileSpec sample = Save(kImportExample);
  ASSERT_TRUE(Run(sample, [&] {
    ui.Press(Selector::FirstAreaType + 2);
    EXPECT_TRUE(ui.IsEnabled(Selector::EnteredArea));
    EXPECT_FALSE(ui.IsEnabled(Selector::BetArea));
    ui.Enter(Selector::EnteredArea, "250");
    ui.Press(form::OkButton);
  }));
  EXPECT_EQ(Written(), kEnteredCurve);

  UserDefinedEquation curve;
  ASSERT_EQ(curve.TakeThicknessText(Written()), UserDefinedEquation::ETaken::Whole);
  ASSERT_EQ(curve.GetPoints().GetCount(), 8);
  EXPECT_DOUBLE_EQ(curve.GetPoints()[1].x, 0.1);
  EXPECT_NEAR(curve.GetPoints()[1].y, 6.30703, 1e-5);  // Å
}

TEST_F(SurfaceAreaSelectorTest, AChoiceThatTheSampleCannotGiveIsDisabledAndTheFirstThatItCanIsChosen) {
  // Report options without a Langmuir type, as a sample may hold.
  CReportListBase withoutLangmuir;
  for (const SGasCatalogueRow& row : GasAdsCatalogueRows()) {
    auto type = row.row.create(&folders.manager, CFileSpec(), EAccessMode::Read);
    if (type->GetOptionCode() != report_id::Langmuir) withoutLangmuir.Adopt(std::move(type));
  }
  struct Case {
    const char* what;
    const std::vector<std::pair<double, double>>& points;
    CReportListBase* reports;
    bool bet;
    bool langmuir;
    Selector::EAreaType chosen;
  };
  const Case cases[] = {
      {"both", kImportExample, &catalogue, true, true, Selector::EAreaType::Bet},
      {"no BET point", kHighPressures, &catalogue, false, true, Selector::EAreaType::Langmuir},
      {"no Langmuir type", kImportExample, &withoutLangmuir, true, false, Selector::EAreaType::Bet},
      {"neither", kHighPressures, &withoutLangmuir, false, false, Selector::EAreaType::Entered},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sampleCatalogue = c.reports;
    const CFileSpec sample = Save(c.points);
    EXPECT_FALSE(Run(sample, [&] {
      const int chosen = Selector::FirstAreaType + static_cast<int>(c.chosen);
      EXPECT_TRUE(ui.IsChecked(chosen));
      EXPECT_EQ(ui.IsEnabled(Selector::FirstAreaType), c.bet);
      EXPECT_EQ(ui.IsEnabled(Selector::FirstAreaType + 1), c.langmuir);
      EXPECT_EQ(ui.Text(Selector::BetArea) == "--", !c.bet);
      EXPECT_EQ(ui.Text(Selector::LangmuirArea) == "--", !c.langmuir);
      EXPECT_EQ(ui.IsEnabled(Selector::EnteredArea), c.chosen == Selector::EAreaType::Entered);
      if (!c.bet && !c.langmuir) Driver::Screenshot("surface_area_selector_entered");
      ui.Press(form::CancelButton);
    }));
  }
}

TEST_F(SurfaceAreaSelectorTest, RefusesWhatCannotBeExportedAndKeepsTheDialogOpen) {
  struct Case {
    const char* what;
    double mass;
    std::uint16_t status;
    CFileSpec target;
    TextId message;
  };
  const CFileSpec written = CFileSpec::InHome(L"Reference.THK");
  const Case cases[] = {
      {"no analysis yet", 0.5, sample_status::NoAnalysis, written, text::ThicknessExportNoIsotherm},
      {"no mass", 0, sample_status::Entered, written, text::ThicknessExportNoMass},
      {"a folder that is missing", 0.5, sample_status::Entered, CFileSpec::InHome(L"missing/Reference.THK"),
       text::SaveFailed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CapturedMessages messages;
    target = c.target;
    const CFileSpec sample = Save(kImportExample, c.mass, c.status);
    EXPECT_FALSE(Run(sample, [&] {
      ui.Press(Selector::FirstAreaType + 2);
      ui.Enter(Selector::EnteredArea, "250");
      ui.Press(form::OkButton);
      EXPECT_EQ(messages.Count(c.message), 1);
      ui.Press(form::CancelButton);
    }));
    EXPECT_FALSE(target.Exists());
  }
}

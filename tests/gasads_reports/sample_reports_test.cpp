// A gas-adsorption sample's report options, its reports and their editors.

#include "gasads_reports/sample_reports.h"

#include <gmock/gmock.h>

#include <sstream>

#include "adsorptives/gas_fixture.h"
#include "foundation/format.h"
#include "foundation/option_flags.h"
#include "gasads_reports/admin/admin_reports.h"
#include "gasads_reports/gas_ads_report_gen.h"
#include "gasads_reports/hk/hk_report_type.h"
#include "gasads_reports/params/hk_physical_params.h"
#include "gasads_reports/report_options.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "report_base_fixtures.h"
#include "report_model/items/report_text_data.h"
#include "report_model/report_fixtures.h"
#include "report_model/report_model.h"
#include "report_model/report_run.h"
#include "report_model/report_type_data.h"
#include "report_model/ui/report_options_editor.h"
#include "support/driver.h"
#include "texts/gas_isotherm.h"
#include "ui_framework/frames/container.h"

using namespace test;
using namespace report_id;
using testing::ElementsAre;

namespace {

enum Control {
  Reports = 1221,
  ImportedPoreData = 1218,
  ThermalTranspiration = 11160,
  Diameter = 11163,
  SimpleReportOptions = 11789,
  Adsorptive = 12670,
};

/// A report type whose validation checks fail when told to, and the validation report that checks some of them.
class CheckedReport final : public StandInGasReport {
 public:
  CheckedReport(CCoordSubset* parent, ReportId id) : StandInGasReport(parent, id, true) {}
  std::unique_ptr<CReportTypeBase> CreateInstance(CCoordSubset* parent) const override {
    return std::make_unique<CheckedReport>(parent, GetOptionCode());
  }
  // Clear of the types that a file keeps for itself.
  SubsetType GetTypeId() const override { return 5000 + GetOptionCode(); }
  bool SupportsValidation() const override { return GetOptionCode() != Langmuir; }
  bool FailsValidation(const GADList&) override { return fails; }
  CReportDataItemBase* AddValidationDetails(CReportTypeData* page, CReportModel&, int, const GADList&,
                                            CReportDataItemBase* previous) override {
    CReportTextData* line = page->AddTextItem();
    line->SetText(MakeFormat(L"Checks of %d") % GetOptionCode());
    line->LinkTo(previous, kReportTextGap);
    return line;
  }

  bool fails = true;
};

struct SampleCatalogue : CReportListBase {
  SampleCatalogue() {
    for (ReportId id : {Summary, Isotherm, Bet, Langmuir}) Adopt(std::make_unique<CheckedReport>(nullptr, id));
    Adopt(std::make_unique<CHorvathKawazoe>(nullptr));
    Adopt(std::make_unique<CValidationReportType>(nullptr));
  }
};

const char kIsotherm[] =
    "Relative Pressure, Quantity Adsorbed (cm3/g STP)\n"
    "0.00001, 20\n0.06, 91.9738\n0.10, 101.9368\n0.20, 120.1923\n0.29, 137.4792\n0.95, 400\n";

class SampleReports : public GasFixture {
 protected:
  SampleReports() {
    UseFeatures({EFeature::ThermalTranspiration});
    RegisterGasAdsSubsetCreators();
    RegisterGasAdsReports();
    SetOption(EOption::GasAdsReports);
    SetOption(EOption::MicroporeReports);
    // The catalogue that the file subsystem would keep.
    GetGasAdsSampleReportHooks().createReportOptions = [this](CGasAdsSample& sample) {
      return std::make_unique<CGasAdsReportOpt>(catalogue, &sample);
    };
  }
  ~SampleReports() override {
    ClearOption(EOption::GasAdsReports);
    ClearOption(EOption::MicroporeReports);
  }

  CFileSpec SamplePath(const CStr& name) const { return folders.samples.path.WithFileName(name); }
  std::unique_ptr<CGasAdsSample> MakeSample(const CStr& name) {
    auto made = std::make_unique<CGasAdsSample>(&folders.manager, SamplePath(name), EAccessMode::Edit);
    made->GetSampleInformation().Mass.SampleMass.Value() = 0.5;
    made->GetAnalysisCond().poAndT.enteredPo.Value() = 760;
    std::istringstream in(kIsotherm);
    made->GetGasCollectedData().ImportIsothermText(in, name);
    EXPECT_TRUE(made->SaveTo({}));
    return made;
  }
  static CReportOptionsSubset& OptionsOf(CGasAdsSample& sample) {
    return dynamic_cast<CReportOptionsSubset&>(*sample.GetReportOptions());
  }
  static CheckedReport& Report(CGasAdsSample& sample, ReportId id) {
    return static_cast<CheckedReport&>(*OptionsOf(sample).GetReports().FindById(id));
  }
  static std::vector<CStr> Texts(const CReportTypeData& page) {
    std::vector<CStr> texts;
    for (const auto& item : page.GetItems()) {
      if (const auto* text = dynamic_cast<const CReportTextData*>(item.get())) texts.push_back(text->GetText());
    }
    return texts;
  }

  SampleCatalogue catalogue;
  Driver ui;
};

}  // namespace

TEST_F(SampleReports, AreStoredWithTheSample) {
  {
    const auto sample = MakeSample(L"Iso.SMP");
    CReportOptionsSubset& options = OptionsOf(*sample);
    options.AddSelected(Bet);
    options.SetThermalTranspiration(true);
    ASSERT_TRUE(options.SetTubeDiameter(6.35));
    ASSERT_TRUE(sample->Save());
  }
  CGasAdsSample reopened(&folders.manager, SamplePath(L"Iso.SMP"), EAccessMode::Read);
  ASSERT_TRUE(reopened.IsValid());
  EXPECT_THAT(reopened.GetReportOptions()->GetSelectedIds(), ElementsAre(Bet));
  EXPECT_TRUE(OptionsOf(reopened).IsThermalTranspirationOn());
  EXPECT_DOUBLE_EQ(OptionsOf(reopened).GetTubeDiameter(), 6.35);
  EXPECT_TRUE(reopened.HasReports());

  // A file from before the options were kept gives them their defaults.
  GetGasAdsSampleReportHooks().createReportOptions = nullptr;
  MakeSample(L"Bare.SMP");
  GetGasAdsSampleReportHooks().createReportOptions = [this](CGasAdsSample& sample) {
    return std::make_unique<CGasAdsReportOpt>(catalogue, &sample);
  };
  CGasAdsSample bare(&folders.manager, SamplePath(L"Bare.SMP"), EAccessMode::Read);
  ASSERT_TRUE(bare.IsValid());
  EXPECT_FALSE(bare.HasReports());
  EXPECT_DOUBLE_EQ(OptionsOf(bare).GetTubeDiameter(), 9.53);
}

TEST_F(SampleReports, MakeEverySelectedOutputAndCorrectThePressures) {
  const auto sample = MakeSample(L"Iso.SMP");
  for (ReportId id : {Bet, Summary}) sample->GetReportOptions()->AddSelected(id);
  Report(*sample, Bet).calculates = false;
  CReportModel model;
  sample->FillReport(model);
  std::vector<CStr> pages;
  for (const auto& page : model.GetPages()) pages.push_back(page->GetName());
  EXPECT_THAT(pages, ElementsAre(CStr(text::SummaryTitle), L"Stand-in Reports"));

  // The lowest pressure, 0.0076 mmHg, reads a good deal lower in a warm manifold than in the cold tube.
  const double measured = CGasAdsReportGen(*sample, *sample->GetReportOptions()).GetAt(0)->GetPressureTable()[0][0];
  OptionsOf(*sample).SetThermalTranspiration(true);
  const double corrected = CGasAdsReportGen(*sample, *sample->GetReportOptions()).GetAt(0)->GetPressureTable()[0][0];
  EXPECT_NEAR(measured, 0.0076, 1e-9);
  EXPECT_LT(corrected, measured * 0.99);
}

TEST_F(SampleReports, ListTheFailedChecksOfTheReportsThatAreValidated) {
  const auto sample = MakeSample(L"Iso.SMP");
  const CGasAdsReportGen run(*sample, *sample->GetReportOptions());
  auto& validation =
      dynamic_cast<CValidationReportType&>(*OptionsOf(*sample).GetReports().FindGasReportType(Validation));
  const auto section = [&] {
    CReportModel model;
    CReportTypeData* page = model.AddReportTypeData(L"Validation");
    sample->BuildValidationSection(page, model, run, nullptr);
    return Texts(*page);
  };
  const CStr heading(text::ValidationSectionHeading);
  validation.entries.fill(false);
  EXPECT_THAT(section(), ElementsAre(heading, CStr(text::NoReportValidated)));

  // BET fails, the summary passes, Langmuir has no checks and 115 no report type.
  for (ReportId id : {Bet, Summary, Langmuir, ReportId{115}}) validation.entries[id - 100] = true;
  Report(*sample, Summary).fails = false;
  EXPECT_THAT(section(), ElementsAre(heading, L"Checks of 103"));

  // When every checked report passes, the page says so rather than stand empty under its heading.
  Report(*sample, Bet).fails = false;
  EXPECT_THAT(section(), ElementsAre(heading, L"No validation check of the selected reports failed."));
}

TEST_F(SampleReports, GiveANewAdsorptiveARowOfHorvathKawazoeParameters) {
  const auto sample = MakeSample(L"Iso.SMP");
  sample->GetAdsorptive().Formula = L"CO";
  sample->OnNotify(CGasAdsSample::ENotice::AdsorptiveChanged);
  const CHKPhysicalParams& parameters =
      dynamic_cast<CHorvathKawazoe&>(*OptionsOf(*sample).GetReports().FindById(HorvathKawazoe)).GetPhysicalParams();
  EXPECT_GE(parameters.FindAdsorptive(L"CO"), 0);
  EXPECT_EQ(parameters.GetAdsorptiveName(), L"CO");

  // So does one chosen in the sample's editor.
  CContainer window(sample.get(), false);
  ASSERT_TRUE(window.CreateAndShow());
  ui.Choose(Adsorptive, "Argon");
  EXPECT_EQ(parameters.GetAdsorptiveName(), L"Ar");
}

TEST_F(SampleReports, AreEditedOnTheReportOptionsForm) {
  const auto sample = MakeSample(L"Iso.SMP");
  {
    CContainer window(sample->GetReportOptions(), false);
    ASSERT_TRUE(window.CreateAndShow());
    QWidget* form = Driver::FindView(CROBaseEditor::kTemplateId);
    ASSERT_NE(form, nullptr);
    const Hands page = Driver::In(form);
    EXPECT_TRUE(page.IsVisible(ImportedPoreData));
    EXPECT_FALSE(page.IsEnabled(Diameter));
    page.SetChecked(ThermalTranspiration, true);
    page.Enter(Diameter, "15");
    EXPECT_DOUBLE_EQ(OptionsOf(*sample).GetTubeDiameter(), 9.53);  // No tube is so wide.
    page.Enter(Diameter, "6.35");
    EXPECT_TRUE(OptionsOf(*sample).IsThermalTranspirationOn());
    EXPECT_DOUBLE_EQ(OptionsOf(*sample).GetTubeDiameter(), 6.35);
    EXPECT_EQ(page.Items(Reports).size(), catalogue.GetCount());
  }

  UseFeatures({});
  const auto plain = MakeSample(L"Plain.SMP");
  CContainer other(plain->GetReportOptions(), false);
  ASSERT_TRUE(other.CreateAndShow());
  QWidget* form = Driver::FindView(CROBaseEditor::kTemplateId);
  ASSERT_NE(form, nullptr);
  const Hands withoutCorrection = Driver::In(form);
  EXPECT_FALSE(withoutCorrection.IsVisible(ThermalTranspiration) || withoutCorrection.IsVisible(Diameter));
}

TEST_F(SampleReports, TakeTheOptionsOfAFileChosenInTheSimpleEditor) {
  {
    CGasAdsReportOpt saved(catalogue, &folders.manager, folders.params.path.WithFileName(L"Micro.RPO"),
                           EAccessMode::Edit);
    saved.SetDescription(L"Micropores");
    saved.AddSelected(HorvathKawazoe);
    ASSERT_TRUE(saved.SetTubeDiameter(4));
    ASSERT_TRUE(saved.Save());
  }
  const auto sample = MakeSample(L"Iso.SMP");
  CContainer window(sample.get(), false);
  ASSERT_TRUE(window.CreateAndShow());
  ui.Choose(SimpleReportOptions, "Micropores");
  EXPECT_THAT(sample->GetReportOptions()->GetSelectedIds(), ElementsAre(HorvathKawazoe));
  EXPECT_DOUBLE_EQ(OptionsOf(*sample).GetTubeDiameter(), 4);
  EXPECT_TRUE(window.IsModified());
  EXPECT_THAT(messages.Shown(), testing::IsEmpty());

  // The options of a chemisorption sample share the extension, and are refused.
  {
    const CReportListBase none;
    COrdaneReportOptions chemisorption(none, &folders.manager, folders.params.path.WithFileName(L"Chem.RPO"),
                                       EAccessMode::Edit);
    chemisorption.SetDescription(L"Chemisorption");
    ASSERT_TRUE(chemisorption.Save());
  }
  ui.Choose(SimpleReportOptions, "Chemisorption");
  EXPECT_EQ(messages.Shown().size(), 1U);
  EXPECT_THAT(sample->GetReportOptions()->GetSelectedIds(), ElementsAre(HorvathKawazoe));
  EXPECT_DOUBLE_EQ(OptionsOf(*sample).GetTubeDiameter(), 4);
  EXPECT_EQ(sample->GetReportOptions()->GetDescription(), L"Micropores");
}

namespace {

/// A report type with two interactive pages, which remembers the last one opened.
class PagedReport final : public StandInGasReport {
 public:
  explicit PagedReport(CCoordSubset* parent) : StandInGasReport(parent, Langmuir, true) {}
  std::unique_ptr<CReportTypeBase> CreateInstance(CCoordSubset* parent) const override {
    return std::make_unique<PagedReport>(parent);
  }
  int GetInteractivePageCount() const override { return 2; }
  bool OpenInteractivePage(CContainer*, CReportType& isotherm, std::shared_ptr<GADList> dataSets, int page) override {
    opened = {&isotherm, dataSets ? dataSets->GetCount() : -1, page};
    return true;
  }

  std::tuple<CReportType*, int, int> opened{nullptr, -1, -1};
};

struct OtherRun final : CReportRun {};

}  // namespace

TEST_F(SampleReports, OfferTheirInteractivePagesAsEntriesOfTheSamplesWindow) {
  const auto sample = MakeSample(L"Iso.SMP");
  PagedReport paged(sample->GetReportOptions());
  CReportType& isotherm = *OptionsOf(*sample).GetReports().FindGasReportType(Isotherm);
  CReportTypeBase& entries = paged;
  EXPECT_EQ(entries.GetEntryCount(), 2);
  EXPECT_EQ(entries.GetEntryName(1), paged.GetName());

  auto run = std::make_shared<CGasAdsReportGen>(*sample, *sample->GetReportOptions());
  ASSERT_TRUE(entries.RunEntry(nullptr, isotherm, run, *sample, 1));
  EXPECT_EQ(paged.opened, std::make_tuple(&isotherm, 1, 1));
  // A run or an isotherm of the other catalogue's kind opens nothing.
  EXPECT_FALSE(entries.RunEntry(nullptr, isotherm, std::make_shared<OtherRun>(), *sample, 0));
  SimpleReportType chemisorption(nullptr, ChemIsotherm, text::ErrorReportPage);
  EXPECT_FALSE(entries.RunEntry(nullptr, chemisorption, run, *sample, 0));
}

TEST_F(SampleReports, TakeTheAdsorptivesCompressibilityAtTheHighestAdsorptionPressure) {
  const auto sample = MakeSample(L"Iso.SMP");
  // Linear in pressure, the same at 77 and 78 K, and nothing at 90 K.
  CAdsorptiveProperties& properties = sample->GetGasCollectedData().GetAdsorptiveProperties();
  CDoubleMatrix table(2, 3);
  for (int column = 0; column < 3; ++column) {
    table(0, column) = column < 2 ? 1 : CAdsorptiveProperties::kMissing;
    table(1, column) = column < 2 ? 0.9 : CAdsorptiveProperties::kMissing;
  }
  ASSERT_TRUE(properties.SetTable(CDoubleArray{0, 800}, CDoubleArray{77, 78, 90}, table));
  const CGasAdsReportGen run(*sample, *sample->GetReportOptions());
  const GAD& set = *run.GetAt(0);
  double shift = -1;
  // The highest point is at 0.95 of 760 mmHg: 1 - 0.1 * 722 / 800.
  EXPECT_NEAR(set.GetTopPressureProperty(&shift), 0.90975, 1e-9);
  EXPECT_EQ(shift, 0);
  EXPECT_NEAR(set.GetTopPressureProperty(), 0.90975, 1e-9);

  GAD empty(nullptr, nullptr, nullptr);
  EXPECT_EQ(empty.GetTopPressureProperty(&shift), 0);
  EXPECT_EQ(shift, 0);
}

#include <gmock/gmock.h>

#include <QClipboard>
#include <QGuiApplication>

#include "foundation/byte_stream.h"
#include "gas_report_samples.h"
#include "gasads_reports/isotherm/ui/isotherm_interactive_editor.h"
#include "report_model/items/report_table_data.h"
#include "report_model/report_options_table.h"
#include "samples/sample_status.h"
#include "support/captured_messages.h"
#include "support/driver.h"
#include "support/report_text.h"
#include "texts/collected_data.h"
#include "texts/gas_reports.h"
#include "ui_framework/frames/container.h"

using namespace test;
using Editor_ = CIsothermInteractiveEditor;

namespace {

/// The isotherm that users paste: six points within the BET limits, a rising branch of eight points and two falling.
constexpr char kIsotherm[] =
    "Relative Pressure, Quantity Adsorbed (cm3/g STP)\n"
    "0.06, 91.9738\n0.10, 101.9368\n0.15, 111.3379\n0.20, 120.1923\n0.25, 129.4498\n"
    "0.29, 137.4792\n0.95, 400\n0.99, 420\n0.95, 410\n0.50, 200\n";

/// A document whose only editor is the interactive isotherm of its sample.
class IsothermPageOwner final : public CCoordSubset {
 public:
  IsothermPageOwner(CFileManager* manager, const CFileSpec& path) : CCoordSubset(manager, path, EAccessMode::Edit) {
    Load();
  }

  SubsetType GetTypeId() const override { return subset_type::GasAdsSample; }
  void SetDefaults() override {}
  bool ReadData(ByteReader& in) override { return in.Good(); }
  bool WriteData(ByteWriter& out) const override { return out.Good(); }
  bool Edit(CContainer* window) override { return isotherm->OpenInteractivePage(window, *isotherm, dataSets, 0); }

  CIsothermReportType* isotherm = nullptr;
  std::shared_ptr<GADList> dataSets;
};

/// Keeps what the marker sets, as the summary report would.
class StandInSummary final : public CSinglePointSummary {
 public:
  void CalculateData(const GADList&) override { ++calculations; }
  double GetSinglePointPressure(ESummaryFilter item) const override { return pressure[item]; }
  void SetSinglePointPressure(ESummaryFilter item, double value) override { pressure[item] = value; }
  void SetSinglePointShown(ESummaryFilter item, bool on) override { shown[item] = on; }
  void AddSinglePointRows(CReportOptionsTable& values, const GADList&) override {
    values.AddRow(L"Single point:", std::to_wstring(pressure[0]));
  }

  std::array<double, 3> pressure{};
  std::array<bool, 3> shown{true, true, true};
  int calculations = 0;
};

class IsothermInteractivePage : public GasReportSamples, public Driver {
 protected:
  /// A new sample of 0.5 g with a Po of 760 mmHg and no points yet, of entered data unless `status` says otherwise.
  void Open(std::uint16_t status = sample_status::Entered) {
    {
      CGasAdsSample made(&folders.manager, SamplePath(L"Pasted.SMP"), EAccessMode::Edit);
      made.GetSampleInformation().Mass.SampleMass.Value() = 0.5;
      made.GetAnalysisCond().poAndT.enteredPo.Value() = 760;
      made.SetTypeWord(status);
      ASSERT_TRUE(made.SaveTo({}));
    }
    sample = std::make_unique<CGasAdsSample>(&folders.manager, SamplePath(L"Pasted.SMP"), EAccessMode::Edit);
    owner.isotherm = &Isotherm();
    owner.dataSets = std::make_shared<CGasAdsReportGen>(*sample, options);
    window = std::make_unique<CContainer>(&owner, false);
    ASSERT_TRUE(window->CreateAndShow());
    window->resize(1200, 760);
    Settle();
    ASSERT_NE(Page(), nullptr);
  }
  ~IsothermInteractivePage() override {
    window.reset();
    SetSinglePointSummaryFinder(nullptr);
  }

  Editor_* Page() const { return dynamic_cast<Editor_*>(window->GetCurrentView()); }
  const CRSGraphCurveData& Branch(bool adsorption) const {
    return *Page()->GetPointWindow(adsorption)->GetGraph()->GetCurve(0);
  }
  /// The number of rows of the value list beside the graphs, and whether it shows its title; -1 without a list.
  int ValueRows() const { return ValueList() ? ValueList()->GetRowCount() : -1; }
  bool ValuesTitled() const { return ValueList() && ValueList()->GetSwitch(ETableSwitch::ShowTitle); }
  const CReportTableData* ValueList() const {
    for (const auto& item : Page()->GetReportModel().GetPages().front()->GetItems()) {
      if (const auto* table = dynamic_cast<const CReportTableData*>(item.get())) return table;
    }
    return nullptr;
  }
  void PasteIsotherm() {
    QGuiApplication::clipboard()->setText(kIsotherm);
    Press(Editor_::PasteText);
    Settle();
  }

  std::unique_ptr<CGasAdsSample> sample;
  IsothermPageOwner owner{&folders.manager, CFileSpec::InHome(L"page.SMP")};
  std::unique_ptr<CContainer> window;
};

TEST_F(IsothermInteractivePage, PastedPointsGiveBothBranchesAndTheBetArea) {
  Open();
  EXPECT_TRUE(Page()->IsModified());  // Opening it counts as a change.
  EXPECT_TRUE(IsVisible(Editor_::ImportText));
  EXPECT_TRUE(IsVisible(Editor_::PasteText));
  EXPECT_EQ(Text(Editor_::EditPoAndT), "&Po (mmHg) and Temperature...");
  EXPECT_TRUE(Isotherm().GetOptionFlag());

  PasteIsotherm();
  EXPECT_EQ(sample->GetGasCollectedData().GetPressureTable().GetPointCount(), 10);
  EXPECT_EQ(Branch(true).GetPointCount(), 8);
  EXPECT_EQ(Branch(false).GetPointCount(), 3);  // From the top of the rising branch.
  EXPECT_DOUBLE_EQ(Branch(true).GetXDataSet()->GetDoubles()[0], 0.06);
  EXPECT_NEAR(Branch(true).GetYDataSet()->GetDoubles()[0], 91.9738, 1e-9);
  // 0.06 × 2/π.
  EXPECT_NEAR(Page()->GetReferencePressure(), 0.0381971863, 1e-9);
  Screenshot("isotherm_interactive_page", window.get());

  // Absolute pressure: 0.06 × 760 mmHg.
  SetChecked(Editor_::AbsolutePressureGraphs, true);
  Settle();
  EXPECT_EQ(Isotherm().interactivePlotType, CIsothermReportType::AbsolutePressurePlot);
  EXPECT_NEAR(Branch(true).GetXDataSet()->GetDoubles()[0], 45.6, 1e-6);
  Screenshot("isotherm_interactive_page_absolute", window.get());
  SetChecked(Editor_::RelativePressureGraphs, true);
  EXPECT_DOUBLE_EQ(Branch(true).GetXDataSet()->GetDoubles()[0], 0.06);

  // The BET report of the pasted points, six of them between 0.05 and 0.30: the BET transform's straight line gives
  // vm, and vm · N_A · 0.162 nm² / 22414 cm³ = 435.2577 m²/g.
  options.AddSelected(report_id::Bet);
  const auto model = RunReports(*sample);
  QStringList rows;
  for (const auto& page : model->GetPages()) rows += PageRows(*page);
  EXPECT_TRUE(rows.filter("435.2577").size() >= 1) << rows.join('\n').toStdString();
}

TEST_F(IsothermInteractivePage, AChangeThatTheDataCannotTakeShowsItsErrorInPlaceOfTheFigures) {
  StandInSummary summary;
  SetSinglePointSummaryFinder([&](const CReportListBase&) { return &summary; });
  Open();
  PasteIsotherm();
  ASSERT_EQ(Branch(true).GetPointCount(), 8);
  ASSERT_EQ(ValueRows(), 1);
  const QString notReduced = CStr(text::PointsNotReduced).ToQString().simplified();
  const auto valueRows = [&] {
    QStringList rows;
    AppendTableRows(*ValueList(), rows);
    return rows;
  };

  // Without a Po the points cannot be reduced, as a report of the sample would say: so does the page, and it shows no
  // isotherm, marker or result.
  CGasAdsCollectedData& data = sample->GetGasCollectedData();
  data.GetPoAndT().enteredPo.Value() = 0;
  data.NotifyEdited({});
  Settle();
  EXPECT_EQ(Branch(true).GetPointCount(), 0);
  EXPECT_EQ(Branch(false).GetPointCount(), 0);
  EXPECT_EQ(Page()->GetPointWindow(true)->GetMarkerCount(), 0);
  EXPECT_EQ(valueRows(), (QStringList{"Results", notReduced}));
  Screenshot("isotherm_interactive_page_fill_error", window.get());

  // Once the data is good again, so is the page.
  data.GetPoAndT().enteredPo.Value() = 760;
  data.NotifyEdited({});
  Settle();
  EXPECT_EQ(Branch(true).GetPointCount(), 8);
  EXPECT_EQ(Branch(false).GetPointCount(), 3);
  EXPECT_EQ(Page()->GetPointWindow(true)->GetMarkerCount(), 1);
  EXPECT_EQ(valueRows(), (QStringList{"Results", "Single point: 0.000000"}));
}

TEST_F(IsothermInteractivePage, AClipboardWithoutTextChangesNothing) {
  Open();
  CapturedMessages messages;
  QGuiApplication::clipboard()->clear();
  EXPECT_FALSE(Page()->OnPasteText());
  EXPECT_EQ(messages.Count(text::ImportNoText), 1);
  EXPECT_EQ(sample->GetGasCollectedData().GetPressureTable().GetPointCount(), 0);

  // Text that holds no isotherm leaves the points as they are, and says why.
  PasteIsotherm();
  messages.Clear();
  QGuiApplication::clipboard()->setText("nothing to see here\n");
  EXPECT_FALSE(Page()->OnPasteText());
  EXPECT_EQ(messages.Shown().size(), 1U);
  EXPECT_EQ(sample->GetGasCollectedData().GetPressureTable().GetPointCount(), 10);
  EXPECT_EQ(Branch(true).GetPointCount(), 8);
}

TEST_F(IsothermInteractivePage, ImportsATextFile) {
  Open();
  const CFileSpec file = SamplePath(L"silica.TXT");
  test::WriteFile(file, kIsotherm);
  OnDialog([&] { ChooseFile(file.GetPath().ToQString()); });
  Press(Editor_::ImportText);
  EXPECT_EQ(sample->GetGasCollectedData().GetPressureTable().GetPointCount(), 10);
  EXPECT_EQ(Branch(true).GetPointCount(), 8);

  // A cancelled choice imports nothing.
  Page()->SetModified(false);
  OnDialog([&] { Press("Cancel"); });
  EXPECT_FALSE(Page()->OnImportTextFile());
  EXPECT_FALSE(Page()->IsModified());
}

TEST_F(IsothermInteractivePage, OnlyEnteredSamplesImport) {
  Open(sample_status::Complete);
  EXPECT_FALSE(IsVisible(Editor_::ImportText));
  EXPECT_FALSE(IsVisible(Editor_::PasteText));
}

TEST_F(IsothermInteractivePage, WithoutASummaryThereIsNoMarker) {
  Open();
  PasteIsotherm();
  EXPECT_EQ(Page()->GetPointWindow(true)->GetMarkerCount(), 0);
  EXPECT_EQ(Page()->GetPointWindow(false)->GetMarkerCount(), 0);
  EXPECT_FALSE(IsEnabled(Editor_::AdsorptionPoreVolumeItem));
  EXPECT_EQ(ValueRows(), 0);
  EXPECT_FALSE(ValuesTitled());
  // Back over relative pressure the radio's own rule would enable the items; there is still nothing to set.
  SetChecked(Editor_::AbsolutePressureGraphs, true);
  SetChecked(Editor_::RelativePressureGraphs, true);
  EXPECT_FALSE(IsEnabled(Editor_::AdsorptionPoreVolumeItem));
  EXPECT_EQ(Page()->GetPointWindow(true)->GetMarkerCount(), 0);
  EXPECT_FALSE(ValuesTitled());
}

TEST_F(IsothermInteractivePage, OnceTheSummaryIsRegisteredItNeedsOne) {
  Open();
  // The summary report has registered itself, and this sample's list holds none: no summary, no editor.
  SetSinglePointSummaryFinder([](const CReportListBase&) -> CSinglePointSummary* { return nullptr; });
  EXPECT_FALSE(Isotherm().OpenInteractivePage(window.get(), Isotherm(), owner.dataSets, 0));
}

TEST_F(IsothermInteractivePage, TheMarkerSetsTheSummarysPressure) {
  StandInSummary summary;
  SetSinglePointSummaryFinder([&](const CReportListBase&) { return &summary; });
  Open();
  PasteIsotherm();
  ASSERT_EQ(Page()->GetPointWindow(true)->GetMarkerCount(), 1);
  EXPECT_GT(summary.calculations, 0);
  EXPECT_TRUE(IsEnabled(Editor_::AdsorptionPoreVolumeItem));
  // The summary has no pressure yet: both markers stand at the reference, 0.06 · 2/π.
  for (const bool adsorption : {true, false})
    EXPECT_NEAR(Page()->GetPointWindow(adsorption)->GetMarkerX(0), 0.0381971863, 1e-9) << adsorption;
  EXPECT_TRUE(ValuesTitled());
  EXPECT_EQ(ValueRows(), 1);

  struct Drop {
    int item;
    double x;
    double stored;
    bool shown;
  };
  // Nearer the reference (0.0382) than the first point, then near points of either branch: the desorption result looks
  // among the falling points (0.95, 0.50), the others among the rising ones.
  for (const Drop& drop : {Drop{0, 0.045, 0.0381971863, false}, Drop{0, 0.14, 0.15, true}, Drop{0, 0.6, 0.29, true},
                           Drop{1, 0.6, 0.50, true}, Drop{2, 0.21, 0.20, true}}) {
    SetChecked(Editor_::AdsorptionPoreVolumeItem + drop.item, true);
    Page()->OnPointMoved(0, true, drop.x);
    EXPECT_NEAR(summary.pressure[drop.item], drop.stored, 1e-9) << drop.item << " " << drop.x;
    EXPECT_EQ(summary.shown[drop.item], drop.shown) << drop.item << " " << drop.x;
  }
  // Which result the marker sets is the page's choice, not the sample's: choosing one leaves nothing to save.
  Page()->SetModified(false);
  SetChecked(Editor_::AdsorptionPoreVolumeItem + 1, true);
  SetChecked(Editor_::AdsorptionPoreVolumeItem, true);
  EXPECT_FALSE(Page()->IsModified());
  // The marker stands where the summary has its pressure; a drop that changes nothing does not mark the page.
  SetChecked(Editor_::AdsorptionPoreVolumeItem, true);
  Page()->SetModified(false);
  Page()->OnPointMoved(0, true, 0.3);
  EXPECT_FALSE(Page()->IsModified());

  // Over absolute pressure the marker goes, and the value list has nothing.
  EXPECT_NEAR(Page()->GetPointWindow(true)->GetMarkerX(0), 0.29, 1e-12);
  SetChecked(Editor_::AbsolutePressureGraphs, true);
  EXPECT_EQ(Page()->GetPointWindow(true)->GetMarkerCount(), 0);
  EXPECT_FALSE(IsEnabled(Editor_::AdsorptionPoreVolumeItem));
  EXPECT_EQ(ValueRows(), 0);
  EXPECT_FALSE(ValuesTitled());
}

}  // namespace

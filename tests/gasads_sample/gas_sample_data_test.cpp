#include <gmock/gmock.h>

#include <QRegularExpression>
#include <sstream>

#include "adsorptives/gas_fixture.h"
#include "foundation/storage/subset_file.h"
#include "foundation/storage/subset_registry.h"
#include "gasads_sample/collected/ui/freespace_editor.h"
#include "gasads_sample/collected/ui/po_and_t_editor.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "report_model/export_opts.h"
#include "report_model/items/quantity_text.h"
#include "report_model/report_fixtures.h"
#include "samples/sample_log.h"
#include "support/captured_messages.h"
#include "support/driver.h"
#include "support/faulty_files.h"
#include "support/report_text.h"
#include "texts/adsorptive_editors.h"
#include "ui_framework/frames/container.h"

namespace {

const char kExample[] =
    "Relative Pressure, Quantity Adsorbed (cm3/g STP)\n"
    "0.06, 91.9738\n0.10, 101.9368\n0.15, 111.3379\n0.20, 120.1923\n0.25, 129.4498\n"
    "0.29, 137.4792\n0.95, 400\n0.99, 420\n0.95, 410\n0.50, 200\n";

class GasSampleData : public test::GasFixture {
 protected:
  GasSampleData() { RegisterGasAdsSubsetCreators(); }

  CFileSpec SamplePath(const CStr& name) const { return folders.samples.path.WithFileName(name); }
  std::unique_ptr<CGasAdsSample> Open(const CStr& name, EAccessMode mode = EAccessMode::Edit) {
    return std::make_unique<CGasAdsSample>(&folders.manager, SamplePath(name), mode);
  }
  /// A sample of 0.5 g with the example isotherm, its Po entered, at a bath temperature.
  void MakeSample(const CStr& name, double po, double bath) {
    {
      const auto sample = Open(name);
      sample->GetSampleInformation().SetFieldValue(1, name);
      sample->GetSampleInformation().Mass.SampleMass.Value() = 0.5;
      sample->GetAnalysisCond().poAndT.enteredPo.Value() = po;
      sample->GetAnalysisCond().poAndT.bathTemperature.Value() = bath;
      ASSERT_TRUE(sample->SaveTo({}));
    }
    const auto opened = Open(name);
    std::istringstream in(kExample);
    ASSERT_EQ(opened->GetGasCollectedData().ImportIsothermText(in, name), 10);
    ASSERT_TRUE(opened->SaveTo({}));
  }

  test::CapturedMessages messages;
};

TEST_F(GasSampleData, TheDataTakesTheConditionsAndKeepsWhatTheUserChanged) {
  {
    const auto sample = Open(L"Gas.SMP");
    sample->GetAnalysisCond().poAndT.enteredPo.Value() = 750;
    sample->GetAnalysisCond().poAndT.bathTemperature.Value() = 87.3;
    sample->GetAnalysisCond().freeSpace.enteredCold.Value() = 25;
    ASSERT_TRUE(sample->SaveTo({}));
  }
  {
    const auto sample = Open(L"Gas.SMP");
    CGasAdsCollectedData& data = sample->GetGasCollectedData();
    EXPECT_EQ(data.GetPo(), 750);
    EXPECT_EQ(data.GetPoAndTValue(), 87.3);
    EXPECT_EQ(data.GetFreeSpace().coldEntered.GetValue(), 25);
    EXPECT_EQ(data.GetSampleInfoPart(), &sample->GetSampleInfo());
    EXPECT_EQ(data.GetAdsorptivePart(), &sample->GetAdsorptive());
    // Once the data holds a point, it keeps what the user changes in it.
    data.SetPressurePoint(0, 76, 5, 0, true);
    data.GetPoAndT().enteredPo.Value() = 700;
    data.GetFreeSpace().coldEntered.Value() = 30;
    ASSERT_TRUE(sample->SaveTo({}));
  }
  const auto sample = Open(L"Gas.SMP", EAccessMode::Read);
  EXPECT_EQ(sample->GetGasCollectedData().GetPo(), 700);
  EXPECT_EQ(sample->GetGasCollectedData().GetFreeSpace().coldEntered.GetValue(), 30);
}

TEST_F(GasSampleData, ImportedPointsSurviveSavingAndOpening) {
  MakeSample(L"Iso.SMP", 760, 77.35);
  const auto sample = Open(L"Iso.SMP", EAccessMode::Read);
  CGasAdsCollectedData& data = sample->GetGasCollectedData();
  ASSERT_EQ(data.GetPressureTable().GetPointCount(), 10);
  EXPECT_EQ(data.GetPartCount(), 8);
  ASSERT_TRUE(data.Recalculate());
  EXPECT_NEAR(data.GetPressureTable().GetPoints()[0][CPressureData::QuantityAdsorbed], 91.9738, 5e-5);
  EXPECT_TRUE(messages.All().empty());
}

TEST_F(GasSampleData, AnExportListsTheMeasuredDataBesideTheMethod) {
  MakeSample(L"Export.SMP", 760, 77.35);
  {
    const auto sample = Open(L"Export.SMP");
    sample->GetSampleLog()->AddEntry(L"Weighed again");
    ASSERT_TRUE(sample->SaveTo({}));
  }
  const auto sample = Open(L"Export.SMP", EAccessMode::Read);
  CExportOpts options;
  options.quantities = options.codes = options.log = true;
  CReportModel model;
  CReportTypeData* page = model.AddReportTypeData(L"Export");
  sample->AddToReport(page, model, options, nullptr);
  const QStringList rows = test::PageRows(*page);
  const auto after = [&rows](const QString& title) { return rows.mid(rows.indexOf(title) + 1); };
  ASSERT_TRUE(rows.contains("Analysis Conditions"));
  // What the points were reduced with.
  EXPECT_THAT(after("Saturation Pressure (Po) and Temperature").mid(0, 4),
              testing::ElementsAre("Po source: Entered", "Po: 760.000 mmHg", "Temperature source: Entered",
                                   "Analysis temperature: 77.350 K"));
  EXPECT_THAT(after("Free Space of the Measured Data").mid(0, 3),
              testing::ElementsAre("Entered", "Warm free space: 1.0000 cm³", "Cold free space: 1.0000 cm³"));
  // Each point: absolute pressure (P/Po times 760 mmHg), P/Po, dose, quantity per gram as imported, minutes.
  const QStringList points = after("Collected Points").mid(0, 10);
  ASSERT_EQ(points.size(), 10);
  const QRegularExpression first(R"(^45\.6000* 0\.060* \d+\.\d+ 91\.9738 0$)");
  const QRegularExpression last(R"(^380\.0000* 0\.50* \d+\.\d+ 200\.0000 0$)");
  EXPECT_TRUE(first.match(points.first()).hasMatch()) << points.first().toStdString();
  EXPECT_TRUE(last.match(points.last()).hasMatch()) << points.last().toStdString();
  ASSERT_TRUE(rows.contains("Sample Log"));
  EXPECT_TRUE(after("Sample Log").first().endsWith("Weighed again"));
  // Its figures, the heating steps' too, are numbers in a workbook: no cell is a text that reads as nothing but one.
  test::MemorySheet sheet;
  for (int row = 0; const auto& item : page->GetItems()) row += item->ExportToSheet(sheet, row, 0).rows;
  EXPECT_GT(sheet.numbers.size(), 40u);
  for (const auto& [place, text] : sheet.texts) EXPECT_FALSE(ParseCellNumber(text)) << text.ToUtf8();

  // Without the method, only the points.
  options.method = options.conditions = options.log = false;
  CReportTypeData* pointsOnly = model.AddReportTypeData(L"Points");
  sample->AddToReport(pointsOnly, model, options, nullptr);
  const QStringList alone = test::PageRows(*pointsOnly);
  EXPECT_FALSE(alone.contains("Analysis Conditions"));
  EXPECT_EQ(alone.mid(alone.indexOf("Collected Points") + 1), points);
}

TEST_F(GasSampleData, AnEditorAndAnAnalysisKeepEachOthersData) {
  MakeSample(L"Run.SMP", 760, 77.35);
  const auto editor = Open(L"Run.SMP");
  editor->SetShownInWindow(true);
  auto run = Open(L"Run.SMP", EAccessMode::Run);
  ASSERT_TRUE(run->IsValid());
  // The analysis measures one more point, which the editor then shows; the user enters another Po and saves; the
  // analysis measures on.
  CGasAdsCollectedData& measured = run->GetGasCollectedData();
  measured.SetPressurePoint(10, 304, 120, 2, false);
  ASSERT_TRUE(run->Save());
  CGasAdsCollectedData& edited = editor->GetGasCollectedData();
  ASSERT_EQ(edited.GetPressureTable().GetPointCount(), 11);
  edited.GetPoAndT().enteredPo.Value() = 750;
  ASSERT_TRUE(editor->Save());
  measured.SetPressurePoint(11, 380, 125, 3, false);
  ASSERT_TRUE(run->Save());
  run.reset();

  const auto stored = Open(L"Run.SMP", EAccessMode::Read);
  const CGasCollPressTable& points = stored->GetGasCollectedData().GetPressureTable();
  ASSERT_EQ(points.GetPointCount(), 12);
  EXPECT_EQ(points.GetPoints()[10][CPressureData::AbsolutePressure], 304);
  EXPECT_EQ(points.GetPoints()[11].option, 3);
  EXPECT_EQ(stored->GetGasCollectedData().GetPoAndT().enteredPo.GetValue(), 750);
}

TEST_F(GasSampleData, ItsMeasuredDataOpensItsEditors) {
  MakeSample(L"Iso.SMP", 760, 77.35);
  const auto sample = Open(L"Iso.SMP");
  Driver ui;
  CContainer window(&sample->GetGasCollectedData(), false);
  ASSERT_TRUE(window.CreateAndShow());
  EXPECT_EQ(ui.Text(101), "10");
  EXPECT_EQ(ui.Text(102), "8");
  ui.Press(111);
  ASSERT_NE(window.GetChild(0), nullptr);
  const Hands po = Driver::In(window.GetChild(0));
  po.Press(CGasCollPoAndTEditor::ChoiceFirst + 3);  // Po from the bath temperature.
  EXPECT_EQ(sample->GetGasCollectedData().GetPoAndT().poMode, PoAndTDC::PoFromBath);
  // Nitrogen boils at 77.355 K under 760 mmHg, and its Po falls by some 80 mmHg a kelvin there.
  EXPECT_NEAR(ui.Text(103).toDouble(), 759.6, 1);
  ui.Press(112);
  ASSERT_NE(window.GetChild(1), nullptr);
  EXPECT_TRUE(Driver::In(window.GetChild(1)).IsVisible(CGasCollFreespaceEditor::ColdEntered));
}

TEST_F(GasSampleData, ItsMeasuredDataPageSaysThatAPoStillToBeMeasuredIsNotKnown) {
  {
    const auto sample = Open(L"Psat.SMP");
    PoAndTDC& po = sample->GetAnalysisCond().poAndT;
    // Po and temperature from the saturation-pressure gas, which no analysis has measured yet.
    po.poMode = PoAndTDC::PoFromPsatGas;
    po.temperatureSource = TempEnum::Computed;
    ASSERT_EQ(po.GetChoice(), 0);
    ASSERT_TRUE(sample->SaveTo({}));
  }
  const auto sample = Open(L"Psat.SMP");
  ASSERT_EQ(sample->GetGasCollectedData().GetPo(), 0);
  Driver ui;
  CContainer window(&sample->GetGasCollectedData(), false);
  ASSERT_TRUE(window.CreateAndShow());
  EXPECT_EQ(ui.Text(103), "Not known yet");
  EXPECT_EQ(ui.Text(104), "");
  EXPECT_EQ(ui.Text(105), "Not known yet");
  EXPECT_EQ(ui.Text(106), "");
}

TEST_F(GasSampleData, TheFreeSpaceFormSavesThePropertyDataAndTellsWhenItCannot) {
  MakeSample(L"Iso.SMP", 760, 77.35);
  const auto sample = Open(L"Iso.SMP");
  Driver ui;
  CGasCollFreespaceEditor editor(nullptr, sample->GetGasCollectedData());
  ui.Show(&editor);
  ASSERT_TRUE(ui.IsEnabled(CGasCollFreespaceEditor::SavePropertyFile));
  const CFileSpec saved = test::HomeFile(L"Kept.FPI");
  ui.OnDialog([&] { ui.ChooseFile(saved.GetPath().ToQString()); });
  ui.Press(CGasCollFreespaceEditor::SavePropertyFile);
  EXPECT_TRUE(saved.Exists());
  EXPECT_TRUE(messages.Shown().empty());

  // A full disk.
  test::FaultyFiles files;
  files.RestrictTo(L"Full.FPI");
  files.Inject(test::FaultyFiles::EFault::FailFromThenOn);
  ui.OnDialog([&] { ui.ChooseFile(test::HomeFile(L"Full.FPI").GetPath().ToQString()); });
  ui.Press(CGasCollFreespaceEditor::SavePropertyFile);
  ASSERT_EQ(messages.Count(text::PropertyFileWriteFailed), 1);
  EXPECT_GE(messages.Shown().back().Find(L"No space left on device. Make room on the disk."), 0);
}

}  // namespace

#include "texts/kernel_reports.h"

#include <filesystem>
#include <limits>
#include <sstream>

#include "gasads_reports/kernels/kernel_report_type.h"
#include "gasads_reports/kernels/model.h"
#include "gasads_reports/kernels/model_file.h"
#include "gasads_reports/kernels/model_list.h"
#include "gasads_reports/kernels/ui/kernel_editors.h"
#include "gasads_reports/kernels/ui/model_library_dialog.h"
#include "gasads_reports/ui/interactive_report.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "platform/file_system.h"
#include "platform/home_folder.h"
#include "report_model/items/graph_axis_data.h"
#include "report_model/items/graph_curve_data.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/report_model.h"
#include "report_model/report_options_base.h"
#include "report_views/output/report_file.h"
#include "report_views/windows/report_graph_point_win.h"
#include "shell/file_subsystem.h"
#include "shell/main_frame.h"
#include "support/captured_messages.h"
#include "support/journey.h"
#include "support/report_text.h"
#include "texts/chem_reports.h"
#include "texts/gas_reports.h"
#include "texts/storage.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/frames/container_bar.h"

// The reports that fit kernels: their library, their pages on a shipped example, and their interactive page, which
// computes one fit for each idle pass while the operator goes on working.

namespace {

class KernelReports : public Journey {
 protected:
  void SetUp() override {
    Start();
    MainFrame().resize(1400, 900);
  }

  static CGasAdsSample& Shown() { return dynamic_cast<CGasAdsSample&>(*MainFrame().FindActiveChild()->GetSubset()); }
  static CDFTReportType& Kernel(ReportId id) {
    return dynamic_cast<CDFTReportType&>(*Shown().GetReportOptions()->GetReportList().FindReportType(id));
  }
};

TEST_F(KernelReports, TheLibraryListsTheShippedKernelsWithTheirTexts) {
  OnDialog(CEditModelList::kForm, [&] {
    EXPECT_EQ(Items(100), QStringList({"Ar HK slit.DF3", "N2 HK slit.DF3", "N2 Kelvin cylinder.DF2",
                                       "N2 Kelvin slit.DF2", "N2 Langmuir energy.DF2"}));
    // The model selected on opening shows its texts before any choice.
    EXPECT_EQ(Text(106), "Ar HK slit");
    Choose(100, 2);
    EXPECT_EQ(Text(106), "N2 Kelvin cylinder");
    EXPECT_EQ(Text(107), "Classical model, not DFT");
    EXPECT_EQ(Text(103), "Cylinder");
    Screenshot("kernel_library");
    Press("Close");
  });
  Menu({"Reports", "Kernel Models..."});
}

TEST_F(KernelReports, TheMesoporousExampleGivesEveryPageOfTheCylinderKernel) {
  OpenFile(test::HomeFile(L"samples/Example Mesoporous N2.SMP"));
  // The example comes with its kernels chosen.
  CDFTReportType& pores = Kernel(report_id::DftPoreSize);
  EXPECT_EQ(pores.GetModelID().GetName(), L"N2 Kelvin cylinder");
  EXPECT_EQ(Kernel(report_id::DftSurfaceEnergy).GetModelID().GetName(), L"N2 Langmuir energy");
  EXPECT_EQ(Kernel(report_id::DftDualModel).GetModelID().GetName(), L"N2 HK slit");
  EXPECT_EQ(Kernel(report_id::DftDualModel).GetSecondModelID().GetName(), L"Ar HK slit");
  pores.GetPressureRange().SetFrom(0.05);
  pores.GetPressureRange().SetTo(0.99);
  Shown().GetReportOptions()->AddSelected(report_id::DftPoreSize);
  CReportModel model;
  Shown().GenerateReports(model);
  const char* folder = std::getenv("TARVEX_SCREENSHOTS");
  const CFileSpec pdf = folder ? CFileSpec(CStr::FromUtf8(folder) + L"/kernel_pore_size.pdf")
                               : test::HomeFile(L"reports/kernel_pore_size.pdf");
  EXPECT_TRUE(SaveReport(model, pdf));
  const std::vector<std::string> pages = test::PageNames(model);
  EXPECT_THAT(pages, testing::Contains(testing::HasSubstr("Distribution table")));
  EXPECT_THAT(pages, testing::Contains(testing::HasSubstr("dV/dlog(w) volume graph")));
  // Every kernel report of the example reports; none gives an error page.
  for (const TextId type : {text::DftPoreSizeTitle, text::DftSurfaceEnergyTitle, text::DftDualModelTitle}) {
    EXPECT_THAT(pages, testing::Contains(CStr(type).ToUtf8() + " " + CStr(text::KernelResultTableName).ToUtf8()));
  }
  EXPECT_THAT(
      pages,
      testing::Not(testing::Contains(testing::AllOf(testing::HasSubstr("Kernel"), testing::HasSubstr("Errors")))));
  ASSERT_NE(pores.GetResult(0), nullptr);
  EXPECT_GT(pores.GetTotalPoreVolume().GetValue(), 0.1);
}

TEST_F(KernelReports, AHomeWithoutKernelsSaysSoAtStartAndOnTheErrorPage) {
  std::filesystem::remove_all(test::HomeFile(L"models").GetPath().Str());
  // A folder once removed is not delivered again: the next start finds no kernels, says so once and goes on.
  OnMessage(text::KernelLibraryMissing);
  Restart();
  EXPECT_FALSE(ForgetExpectedDialogs());
  // The library's dialog says why its list is empty.
  OnDialog(CEditModelList::kForm, [&] {
    EXPECT_TRUE(Items(100).isEmpty());
    EXPECT_TRUE(test::MatchesText(CStr(Text(109)), text::KernelLibraryMissing)) << Text(109).toStdString();
    Press("Close");
  });
  Menu({"Reports", "Kernel Models..."});
  OpenFile(test::HomeFile(L"samples/Example Mesoporous N2.SMP"));
  CReportModel model;
  Shown().GenerateReports(model);
  const std::vector<std::string> pages = test::PageNames(model);
  const std::string errors = CStr(text::DftPoreSizeTitle).ToUtf8() + "  " + CStr(text::PreparationErrorsPage).ToUtf8();
  ASSERT_THAT(pages, testing::Contains(errors));
  const std::string said = test::TextOf(*model.FindPage(CStr::FromUtf8(errors)));
  EXPECT_TRUE(test::MatchesText(CStr::FromUtf8(said), text::KernelLibraryMissing)) << said;
  EXPECT_THAT(pages, testing::Not(testing::Contains(testing::HasSubstr("Kernel Pore Size Report Distribution"))));
  // The message names the empty folder and where the shipped kernels lie, since they are not delivered again.
  EXPECT_THAT(said, testing::HasSubstr(test::HomeFile(L"models").GetPath().ToUtf8()));
  EXPECT_THAT(said, testing::HasSubstr(CStr(ShippedDataFolder() + L"home/models").ToUtf8()));

  // A report made while the kernel's own page is open says the same, not that no page was ticked.
  CDFTReportType& pores = Kernel(report_id::DftPoreSize);
  OnMessage(text::KernelLibraryMissing);
  Choose(ContainerBar::ModeSelector, QString::fromStdWString(pores.GetName().Str()));
  ForgetExpectedDialogs();
  ASSERT_TRUE(pores.GetOptionFlag());
  CReportModel again;
  Shown().GenerateReports(again);
  const std::vector<std::string> shown = test::PageNames(again);
  ASSERT_THAT(shown, testing::Contains(errors));
  const std::string saidAgain = test::TextOf(*again.FindPage(CStr::FromUtf8(errors)));
  EXPECT_TRUE(test::MatchesText(CStr::FromUtf8(saidAgain), text::KernelLibraryMissing)) << saidAgain;
  if (const CReportTypeData* prepared = again.FindPage(CStr(text::ErrorReportPage))) {
    EXPECT_THAT(test::TextOf(*prepared), testing::Not(testing::HasSubstr(CStr(text::NoPagesSelected).ToUtf8())));
  }
}

TEST_F(KernelReports, ADamagedModelFileBeforeTheShippedOnesIsNamedInTheLibraryAndOnTheErrorPage) {
  // Three bytes, first by name: the scan stops there, so none of the shipped models is listed. The folder is neither
  // missing nor empty, and the dialog and the reports say which file stopped the scan and why.
  const CFileSpec damaged = test::HomeFile(L"models/A damaged.DF2");
  test::WriteFile(damaged, std::string_view("\x02\x00\x00", 3));
  Restart();
  const auto saysTheDamagedFile = [&](const std::string& said) {
    EXPECT_TRUE(test::MatchesText(CStr::FromUtf8(said), text::KernelFolderUnreadable)) << said;
    EXPECT_THAT(said, testing::HasSubstr(damaged.GetPath().ToUtf8()));
    EXPECT_THAT(said, testing::HasSubstr(CStr(text::RecordUnreadable).ToUtf8()));
    EXPECT_THAT(said, testing::Not(testing::HasSubstr("missing or empty")));
  };
  OnDialog(CEditModelList::kForm, [&] {
    EXPECT_TRUE(Items(100).isEmpty());
    saysTheDamagedFile(Text(109).toStdString());
    Screenshot("kernel_library_damaged");
    Press("Close");
  });
  Menu({"Reports", "Kernel Models..."});

  OpenFile(test::HomeFile(L"samples/Example Mesoporous N2.SMP"));
  CReportModel model;
  Shown().GenerateReports(model);
  const std::string errors = CStr(text::DftPoreSizeTitle).ToUtf8() + "  " + CStr(text::PreparationErrorsPage).ToUtf8();
  ASSERT_THAT(test::PageNames(model), testing::Contains(errors));
  saysTheDamagedFile(test::TextOf(*model.FindPage(CStr::FromUtf8(errors))));

  // Sorted after the shipped models, the damaged file leaves them listed, and the dialog still names it.
  std::filesystem::rename(damaged.GetPath().Str(), test::HomeFile(L"models/Z damaged.DF2").GetPath().Str());
  Restart();
  OnDialog(CEditModelList::kForm, [&] {
    EXPECT_EQ(Items(100).size(), 5);
    EXPECT_THAT(Text(109).toStdString(), testing::HasSubstr("Z damaged.DF2"));
    Press("Close");
  });
  Menu({"Reports", "Kernel Models..."});

  // Between them, it leaves the argon model listed, and the report of a nitrogen model says why that is missing.
  std::filesystem::rename(test::HomeFile(L"models/Z damaged.DF2").GetPath().Str(),
                          test::HomeFile(L"models/M damaged.DF2").GetPath().Str());
  Restart();
  OpenFile(test::HomeFile(L"samples/Example Mesoporous N2.SMP"));
  CReportModel between;
  Shown().GenerateReports(between);
  ASSERT_THAT(test::PageNames(between), testing::Contains(errors));
  const std::string said = test::TextOf(*between.FindPage(CStr::FromUtf8(errors)));
  EXPECT_THAT(said, testing::HasSubstr(CStr(text::KernelModelNotFound).ToUtf8()));
  EXPECT_THAT(said, testing::HasSubstr("M damaged.DF2"));
}

TEST_F(KernelReports, TheInteractivePageFitsOneSmoothingPerIdlePassWhileTheUserTypes) {
  OpenFile(test::HomeFile(L"samples/Example Mesoporous N2.SMP"));
  CDFTReportType& pores = Kernel(report_id::DftPoreSize);
  pores.GetModelID() = CDFTModelID(0, 0, 1, 77.35, L"N2", L"N2 Kelvin cylinder", L"", L"");
  CContainer& window = *MainFrame().FindActiveChild();
  const QStringList modes = Items(ContainerBar::ModeSelector);
  const int page = static_cast<int>(modes.indexOf(QString::fromStdWString(pores.GetName().Str())));
  ASSERT_GE(page, 0) << modes.join(", ").toStdString();
  Choose(ContainerBar::ModeSelector, page);
  auto* editor = dynamic_cast<CInteractiveReport*>(window.GetCurrentView());
  ASSERT_NE(editor, nullptr);
  // The chosen smoothing is fitted at once; the others follow, one each idle pass, while the user types.
  EXPECT_GE(pores.GetDoneCount(), 1);
  Choose(CDFTRegularizationEdit::Choice, 14);
  Type(CDFTRegularizationEdit::UserValue, "0.05");
  Settle();
  EXPECT_TRUE(AdvanceUntil([&] { return pores.GetDoneCount() == pores.GetResultCount(); }, 60000));
  EXPECT_GT(editor->GetGraph(CInteractive::TopRight)->GetCurve(0)->GetPointCount(), 10);
  // The distribution has no legend: its two curves differ, and each axis has the colour of its curve.
  const CReportGraphData& distribution = *editor->GetGraph(CInteractive::TopLeft);
  ASSERT_GE(distribution.GetCurves().size(), 2U);
  const CRSGraphCurveData& cumulative = *distribution.GetCurve(0);
  const CRSGraphCurveData& perWidth = *distribution.GetCurve(1);
  EXPECT_NE(cumulative.GetColor(), perWidth.GetColor());
  EXPECT_NE(cumulative.GetMarker(), perWidth.GetMarker());
  EXPECT_EQ(distribution.FindAxis(kYAxisId)->GetLabelColor(), cumulative.GetColor());
  EXPECT_EQ(distribution.FindAxis(kSecondYAxisId)->GetLabelColor(), perWidth.GetColor());
  EXPECT_GT(perWidth.GetPointCount(), 10);
  Screenshot("kernel_interactive_page", &MainFrame());
  // Closing the page cancels nothing that is left: all is done.
  EXPECT_FALSE(pores.IsCalculating());
}

TEST_F(KernelReports, ThePageOfADamagedKernelSaysWhatTheReportSays) {
  OpenFile(test::HomeFile(L"samples/Example Mesoporous N2.SMP"));
  CDFTReportType& pores = Kernel(report_id::DftPoreSize);
  ASSERT_EQ(pores.GetModelID().GetName(), L"N2 Kelvin cylinder");
  const CStr path = test::HomeFile(L"models/N2 Kelvin cylinder.DF2").GetPath();
  {
    const std::optional<Bytes> bytes = ReadWholeFile(path.Str());
    ASSERT_TRUE(bytes);
    SKernelData data;
    ByteReader in(*bytes);
    ASSERT_TRUE(ReadKernel(in, data));
    data.kernel(data.kernel.GetRowCount() / 2, 1) = std::numeric_limits<double>::quiet_NaN();
    ASSERT_TRUE(WriteKernelFile(path.Str(), data));
  }
  CContainer& window = *MainFrame().FindActiveChild();
  Choose(ContainerBar::ModeSelector, QString::fromStdWString(pores.GetName().Str()));
  const Hands page = In(&window);
  ASSERT_TRUE(page.IsVisible(CDFTReportEditor::Notice));
  const CStr said(page.Text(CDFTReportEditor::Notice));
  EXPECT_TRUE(test::MatchesText(said, text::KernelModelUnusable)) << said.ToUtf8();
  EXPECT_THAT(said.ToUtf8(), testing::HasSubstr(path.ToUtf8()));
  Screenshot("kernel_page_damaged_kernel", &MainFrame());

  // A report made meanwhile says the same on its error page, and the summary says in one line why it gives no
  // kernel totals.
  Shown().GetReportOptions()->AddSelected(report_id::DftPoreSize);
  Shown().GetReportOptions()->AddSelected(report_id::Summary);
  CReportModel model;
  Shown().GenerateReports(model);
  const CStr errors = CStr(text::DftPoreSizeTitle) + L"  " + CStr(text::PreparationErrorsPage);
  const CReportTypeData* errorPage = model.FindPage(errors);
  ASSERT_NE(errorPage, nullptr);
  EXPECT_THAT(test::TextOf(*errorPage), testing::HasSubstr(said.ToUtf8()));
  const CReportTypeData* summary = model.FindPage(CStr(text::SummaryTitle));
  ASSERT_NE(summary, nullptr);
  const QStringList rows = test::PageRows(*summary);
  const QStringList notGiven = rows.filter(CStr(text::KernelSummaryNotGiven).ToQString());
  ASSERT_EQ(notGiven.size(), 1) << rows.join('\n').toStdString();
  EXPECT_THAT(notGiven.first().toStdString(), testing::HasSubstr(path.ToUtf8() + " is damaged"));
  Press(ContainerBar::ReportButton);
  Screenshot("summary_damaged_kernel", &MainFrame());
}

TEST_F(KernelReports, TheMarkerChoosesAmongComputedWeightsAndClosingMidwayStopsTheWork) {
  OpenFile(test::HomeFile(L"samples/Example Mesoporous N2.SMP"));
  CDFTReportType& pores = Kernel(report_id::DftPoreSize);
  pores.GetModelID() = CDFTModelID(0, 0, 1, 77.35, L"N2", L"N2 Kelvin cylinder", L"", L"");
  pores.GetRegularization().SetIndex(7);
  CContainer& window = *MainFrame().FindActiveChild();
  Choose(ContainerBar::ModeSelector, QString::fromStdWString(pores.GetName().Str()));
  auto* marker = dynamic_cast<CReportGraphPointWinNotify*>(window.GetCurrentView());
  ASSERT_NE(marker, nullptr);
  // Only the chosen weight, 0.01, is computed at first: the marker stays there wherever it is dragged.
  ASSERT_LT(pores.GetDoneCount(), pores.GetResultCount());
  marker->OnPointMoved(0, false, 3.0);
  EXPECT_EQ(pores.GetRegularization().GetIndex(), 7);
  ASSERT_TRUE(AdvanceUntil([&] { return pores.GetDoneCount() == pores.GetResultCount(); }, 60000));
  marker->OnPointMoved(0, true, 3.0);
  EXPECT_EQ(pores.GetRegularization().GetIndex(), 12);

  // A new model starts over; closing the page then takes the queued work with it.
  pores.ClearResults();
  OnDialog([&] { Press("No"); });
  window.CloseFrame(false);
  Settle();
  Advance(1000);
  EXPECT_EQ(MainFrame().FindDocWindowForFile(test::HomeFile(L"samples/Example Mesoporous N2.SMP")), nullptr);
}

TEST_F(KernelReports, ASecondSampleOfNitrogenIsOfferedTheNitrogenKernelAndTheDualPageSaysWhatIsStillToChoose) {
  OpenFile(test::HomeFile(L"samples/Example Microporous N2.SMP"));
  CDFTReportType& dual = Kernel(report_id::DftDualModel);
  // The example fits its argon isotherm with the argon kernel.
  ASSERT_EQ(dual.GetSecondModelID().GetName(), L"Ar HK slit");
  CContainer& window = *MainFrame().FindActiveChild();
  Choose(ContainerBar::ModeSelector, QString::fromStdWString(dual.GetName().Str()));
  auto* editor = dynamic_cast<CDFTReportEditor*>(window.GetCurrentView());
  ASSERT_NE(editor, nullptr);
  const Hands page = In(&window);
  constexpr int kSecondModels = CDFTReportEditor::SecondModel + 4;

  // A second sample of nitrogen: its list offers the nitrogen kernel, and the argon one is chosen no more.
  editor->SetSecondSample(test::HomeFile(L"samples/Example Mesoporous N2.SMP").GetPath());
  Settle();
  EXPECT_EQ(page.Items(kSecondModels), QStringList({"N2 HK slit"}));
  EXPECT_EQ(page.Text(kSecondModels), "");
  EXPECT_TRUE(dual.GetSecondModelID().GetName().IsEmpty());
  // There is no fit, and the page says what is missing.
  EXPECT_EQ(dual.GetResult(dual.GetRegularization().GetIndex()), nullptr);
  ASSERT_TRUE(page.IsVisible(CDFTReportEditor::Notice));
  EXPECT_TRUE(test::MatchesText(CStr(page.Text(CDFTReportEditor::Notice)), text::KernelNoSecondModelChosen))
      << page.Text(CDFTReportEditor::Notice).toStdString();
  Screenshot("kernel_dual_page_second_nitrogen", &MainFrame());

  // Choosing it fits both isotherms, and the notice goes.
  page.Choose(kSecondModels, "N2 HK slit");
  EXPECT_EQ(dual.GetSecondModelID().GetName(), L"N2 HK slit");
  ASSERT_TRUE(AdvanceUntil([&] { return dual.GetResult(dual.GetRegularization().GetIndex()) != nullptr; }, 60000));
  EXPECT_TRUE(dual.GetResult(dual.GetRegularization().GetIndex())->IsDualFit());
  EXPECT_FALSE(page.IsVisible(CDFTReportEditor::Notice));
  Screenshot("kernel_dual_page_second_nitrogen_fitted", &MainFrame());
}

TEST_F(KernelReports, TheDualPageDrawsTheSecondIsothermAndBothFits) {
  OpenFile(test::HomeFile(L"samples/Example Microporous N2.SMP"));
  // The solid's slit areas, from the nitrogen step kernel that the example has chosen; its argon isotherm follows from
  // them through the argon step kernel, on the same grid of widths.
  CDFTReportType& pores = Kernel(report_id::DftPoreSize);
  ASSERT_EQ(pores.GetModelID().GetName(), L"N2 HK slit");
  {
    CReportModel pages;
    Shown().GenerateReports(pages);
  }
  const CDFTFitResult* nitrogen = pores.GetResult(0);
  ASSERT_NE(nitrogen, nullptr);
  EXPECT_LT(nitrogen->GetFitStandardDeviation().GetValue(), 0.01);
  const std::shared_ptr<CDFTModel> argon = CDFTModelID(0, 0, 0, 87.3, L"Ar", L"Ar HK slit", L"", L"").FindModel();
  ASSERT_TRUE(argon);
  std::vector<double> areas(argon->GetWidthCount(), 0.0);
  for (int i = 0; i < nitrogen->GetWidthCount(); ++i) {
    for (int column = 0; column < argon->GetWidthCount(); ++column) {
      if (std::abs(argon->GetWidth(column) - nitrogen->GetWidth(i)) < 1e-9)
        areas[column] += nitrogen->GetIncrementalArea(i);
    }
  }
  areas.back() += nitrogen->GetAreaAbove();
  const CFileSpec argonFile = test::HomeFile(L"samples/argon.SMP");
  {
    CGasAdsSample made(&GetFileSubsystem()->GetFileManager(), argonFile, EAccessMode::Edit);
    made.GetSampleInformation().Mass.SampleMass.Value() = 1;
    made.GetSampleInformation().SetFieldValue(1, L"Example microporous carbon, argon");
    made.GetAnalysisCond().adsorptive.Formula = L"Ar";
    made.GetAnalysisCond().poAndT.enteredPo.Value() = 760;
    made.GetAnalysisCond().poAndT.bathTemperature.Value() = 87.3;
    made.GetGasCollectedData().FollowConditionsWhileEmpty();
    std::ostringstream text;
    text.precision(17);
    text << "Relative Pressure, Quantity Adsorbed (cm3/g STP)\n";
    for (int row = 0; row < argon->GetPressureCount(); ++row) {
      double q = 0;
      for (int column = 0; column < argon->GetWidthCount(); ++column)
        q += areas[column] * argon->GetKernel()(row, column);
      text << argon->GetPressure(row) << ", " << q << "\n";
    }
    std::istringstream in(text.str());
    made.GetGasCollectedData().ImportIsothermText(in, L"argon");
    ASSERT_TRUE(made.SaveTo({}));
  }
  CDFTReportType& dual = Kernel(report_id::DftDualModel);
  ASSERT_EQ(dual.GetSecondModelID().GetName(), L"Ar HK slit");
  dual.SetSecondSamplePath(argonFile.GetPath());
  CContainer& window = *MainFrame().FindActiveChild();
  Choose(ContainerBar::ModeSelector, QString::fromStdWString(dual.GetName().Str()));
  auto* page = dynamic_cast<CInteractiveReport*>(window.GetCurrentView());
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(AdvanceUntil([&] { return dual.GetDoneCount() == dual.GetResultCount(); }, 60000));
  const CDFTFitResult* result = dual.GetResult(dual.GetRegularization().GetIndex());
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(result->IsDualFit());
  // One distribution describes both isotherms of the one solid, and it is the nitrogen one.
  EXPECT_LT(result->GetFitStandardDeviation().GetValue(), 0.5);
  const int last = result->GetWidthCount() - 1;
  ASSERT_GE(last, 0);
  const double volume = nitrogen->GetCumulativeVolume(nitrogen->GetWidthCount() - 1);
  EXPECT_NEAR(result->GetCumulativeVolume(last), volume, 0.01 * volume);
  const auto& curves = page->GetGraph(CInteractiveReport::kRangePane)->GetCurves();
  ASSERT_GE(curves.size(), 4U);
  EXPECT_EQ(curves.back()->GetPointCount(), result->GetFittedTotal() - result->GetFittedCount());
  Screenshot("kernel_dual_interactive_page", &MainFrame());
}

}  // namespace

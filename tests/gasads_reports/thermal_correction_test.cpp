// One sample whose report options correct its pressures for thermal transpiration, read through every way in which
// a report, a dialog or an export reduces a sample's points: each must see the corrected pressures.

#include <gmock/gmock.h>

#include <filesystem>

#include "chemisorption_reports/heat/hoa_sample_kinds.h"
#include "gas_report_samples.h"
#include "gasads_reports/fratio/fratio_report.h"
#include "gasads_reports/hk/hk_report_type.h"
#include "gasads_reports/kernels/kernel_report_type.h"
#include "gasads_reports/report_header_fill.h"
#include "gasads_reports/report_options.h"
#include "gasads_reports/thickness/ui/surface_area_selector.h"
#include "gasads_reports/ui/report_pressures_dialog.h"
#include "platform/encoding.h"
#include "platform/file_system.h"
#include "platform/home_folder.h"
#include "samples/sample_status.h"
#include "shell/defaults.h"
#include "support/driver.h"
#include "support/report_text.h"
#include "texts/gas_isotherm.h"
#include "texts/gas_reports.h"
#include "texts/report_model.h"
#include "ui_framework/forms.h"
#include "ui_framework/views/kqi_editor.h"

using namespace test;

namespace {

/// The start of the microporous example: nitrogen at 77.35 K, Po 760 mmHg, on one gram.
const std::vector<std::pair<double, double>> kMicropores = {
    {1e-6, 50},  {3e-6, 70},  {1e-5, 90}, {3e-5, 110}, {1e-4, 130}, {3e-4, 150}, {1e-3, 170},
    {0.01, 200}, {0.05, 220}, {0.1, 230}, {0.2, 240},  {0.3, 250},  {0.5, 260}};

/// P (1 − (1 − √(T1/T2)) / (0.033 X² + 0.245 X + (2.5 X + 1) / (2 X + 1))), X = P d δ² 1000 / (2.33 (T1 + T2) / 2),
/// worked in NumPy for P = x · 760 mmHg, d = 9.53 mm, δ = 3.75 Å (nitrogen), T1 = 77.35 K, T2 = 298 K, and divided
/// by 760 again. The correction stops at 3e-4, where it would change the pressure by less than 1 % (by 0.27 %).
const std::vector<double> kCorrected = {5.690733192277625e-07,
                                        1.8960690735439829e-06,
                                        7.491560204239996e-06,
                                        2.6770406790767642e-05,
                                        9.802639751577115e-05,
                                        3e-4,
                                        1e-3};

/// The view from which a report's options open the pressures dialog.
class OwnerView final : public QWidget, public CKQBaseView {
 public:
  QWidget* GetWnd() override { return this; }
};

class ThermalCorrection : public GasReportSamples {
 protected:
  ThermalCorrection() {
    GetGasAdsSampleReportHooks().createReportOptions = [this](CGasAdsSample& sample) {
      return std::make_unique<CGasAdsReportOpt>(catalogue, &sample);
    };
  }
  ~ThermalCorrection() override { GetGasAdsSampleReportHooks().createReportOptions = nullptr; }

  /// The sample saved with the correction on, and opened again.
  std::unique_ptr<CGasAdsSample> MakeCorrectedSample(const CStr& name = L"Corrected.SMP") {
    auto sample = MakeSample(name, kMicropores, 1, 77.35);
    auto& own = dynamic_cast<CReportOptionsSubset&>(*sample->GetReportOptions());
    own.SetThermalTranspiration(true);
    EXPECT_TRUE(own.SetTubeDiameter(9.53));
    sample->SetTypeWord(sample_status::Entered);
    EXPECT_TRUE(sample->SaveTo({}));
    EXPECT_DOUBLE_EQ(sample->GetGasCollectedData().GetAdsorptivePart()->MolecularDiameter, 3.75);
    sample.reset();
    return std::make_unique<CGasAdsSample>(&folders.manager, SamplePath(name), EAccessMode::Edit);
  }

  /// Within a share of each pressure, or within `digits` where a text shows it so.
  static void ExpectCorrected(const std::vector<double>& pressures, double share = 1e-12, double digits = 0) {
    ASSERT_GE(pressures.size(), kCorrected.size());
    for (std::size_t i = 0; i < kCorrected.size(); ++i)
      EXPECT_NEAR(pressures[i], kCorrected[i], std::max(share * kCorrected[i], digits)) << "point " << i;
  }
  static std::vector<double> Xs(const PointTable& points) {
    std::vector<double> xs;
    for (const CKQPoint& point : points) xs.push_back(point.x);
    return xs;
  }
};

}  // namespace

TEST_F(ThermalCorrection, TheReportRunCorrectsThePointsAndItsHeaderSaysSo) {
  const auto sample = MakeCorrectedSample();
  options.AddSelected(report_id::Isotherm);
  auto model = std::make_unique<CReportModel>();
  CGasAdsReportGen run(*sample, options, model.get());
  std::vector<double> pressures;
  for (const CPressureData& point : run.GetAt(0)->GetPressureTable())
    pressures.push_back(point[CPressureData::RelativePressure]);
  ExpectCorrected(pressures);

  ASSERT_FALSE(model->GetPages().empty());
  QStringList pairs;
  AppendTableRows(model->GetPages().front()->GetHeader()->GetSampleInfoTable(), pairs);
  const QString said = (CStr(text::HeaderThermalTranspiration) + L" " + CStr(text::Yes)).ToQString();
  EXPECT_TRUE(pairs.join(u' ').contains(said)) << pairs.join(u'\n').toStdString();

  // The collected points themselves stay as measured.
  EXPECT_DOUBLE_EQ(sample->GetGasCollectedData().GetPressureTable().GetPoints()[0][CPressureData::AbsolutePressure],
                   1e-6 * 760);
}

TEST_F(ThermalCorrection, ThePressuresDialogListsThePointsThatTheReportUses) {
  const auto sample = MakeCorrectedSample();
  auto* hk =
      dynamic_cast<CReportType*>(sample->GetReportOptions()->GetReportList().FindReportType(report_id::HorvathKawazoe));
  ASSERT_TRUE(hk);
  // The points carry an exclusion bit for each report type of the sample's options, as a sample's open window has them.
  CPressureTable& points = sample->GetGasCollectedData().GetPressureTable().GetPoints();
  CPressureTable ofTheReports(&sample->GetReportOptions()->GetReportList());
  for (const CPressureData& point : points) ofTheReports.AppendPoint(point);
  points = ofTheReports;
  Driver ui;
  OwnerView view;
  QStringList listed;
  ui.OnDialog([&] {
    listed = ui.Items(CReportPressuresSubEdit::Grid, 1);
    ui.Press(form::CancelButton);
  });
  hk->EditPressureRange(view);
  std::vector<double> pressures;
  for (const QString& cell : listed) pressures.push_back(cell.toDouble());
  // As the dialog shows them, to nine decimals.
  ExpectCorrected(pressures, 0, 5e-10);
}

TEST_F(ThermalCorrection, TheFRatioReferenceIsReadCorrected) {
  MakeCorrectedSample(L"Reference.SMP");
  auto& fratio = Report<CFPlotReportType>(report_id::FRatio);
  ASSERT_TRUE(fratio.TakeReferenceSample(folders.manager, SamplePath(L"Reference.SMP")));
  ExpectCorrected(Xs(fratio.GetReferenceIsotherm()));
}

TEST_F(ThermalCorrection, TheSecondSampleOfTheDualModelIsReadCorrected) {
  std::filesystem::copy(ToUtf8(ShippedDataFolder()) + "home/models", ToUtf8(HomeFolder()) + "models");
  CDFTModelID::Init();
  MakeCorrectedSample(L"Second.SMP");
  const auto first = MakeSample(L"First.SMP", kMicropores, 1, 77.35);
  CReportOptionsBase& own = *first->GetReportOptions();
  auto& dual = dynamic_cast<CDFTReportType&>(*own.GetReportList().FindById(report_id::DftDualModel));
  const CDFTModelID slits(0, 0, 0, 77.35, L"N2", L"N2 HK slit", L"", L"");
  dual.GetModelID() = slits;
  dual.GetSecondModelID() = slits;
  dual.SetSecondSamplePath(SamplePath(L"Second.SMP").GetPath());
  own.AddSelected(report_id::DftDualModel);
  CReportModel model;
  CGasAdsReportGen run(*first, own, &model);
  ExpectCorrected(Xs(dual.GetSecondIsotherm()));
}

TEST_F(ThermalCorrection, TheThicknessCurveIsExportedAtTheCorrectedPressures) {
  const auto sample = MakeCorrectedSample();
  const CFileSpec target = CFileSpec::InHome(L"Reference.THK");
  Driver ui;
  ui.OnDialog(SurfaceAreaSelector::kFormId, [&] {
    ui.Press(SurfaceAreaSelector::FirstAreaType + 2);
    ui.Enter(SurfaceAreaSelector::EnteredArea, "250");
    ui.Press(form::OkButton);
  });
  ASSERT_TRUE(SurfaceAreaSelector(nullptr, &folders.manager, sample->GetFileSpec(), target).RunModal());
  const std::optional<Bytes> bytes = ReadWholeFile(target.GetPath());
  ASSERT_TRUE(bytes);
  std::istringstream in(std::string(bytes->begin(), bytes->end()));
  std::vector<double> pressures;
  for (std::string line; std::getline(in, line);) pressures.push_back(std::stod(line));
  // Written to six digits.
  ExpectCorrected(pressures, 5e-6);
}

TEST_F(ThermalCorrection, TheHeatOfAdsorptionReadsTheIsothermCorrected) {
  MakeCorrectedSample();
  const CHOASampleKind* kind = FindHOASampleKind(folders.manager, SamplePath(L"Corrected.SMP"));
  ASSERT_NE(kind, nullptr);
  const std::optional<SHOAIsotherm> isotherm = kind->ReadIsotherm(folders.manager, SamplePath(L"Corrected.SMP"));
  ASSERT_TRUE(isotherm);
  std::vector<double> pressures;
  for (const CKQPoint& point : isotherm->points) pressures.push_back(point.x / 760);  // mmHg
  ExpectCorrected(pressures);
  EXPECT_EQ(isotherm->points.GetCount(), static_cast<int>(kMicropores.size()));
}

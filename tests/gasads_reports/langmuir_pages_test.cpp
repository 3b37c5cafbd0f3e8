#include <gmock/gmock.h>

#include "chemisorption_reports/ui/interactive.h"
#include "foundation/byte_stream.h"
#include "gas_report_samples.h"
#include "gasads_reports/langmuir/langmuir_report.h"
#include "report_views/windows/report_graph_range_win.h"
#include "support/driver.h"
#include "texts/bet_report.h"
#include "texts/chem_reports.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/views/kqi_editor.h"
#include "units/base_units.h"

using namespace test;

namespace {

/// A document whose only editor is a page of its Langmuir report: the interactive one, or the options.
class LangmuirOwner final : public CCoordSubset {
 public:
  LangmuirOwner(CFileManager* manager, const CFileSpec& path) : CCoordSubset(manager, path, EAccessMode::Edit) {
    Load();
  }

  SubsetType GetTypeId() const override { return subset_type::GasAdsSample; }
  void SetDefaults() override {}
  bool ReadData(ByteReader& in) override { return in.Good(); }
  bool WriteData(ByteWriter& out) const override { return out.Good(); }
  bool Edit(CContainer* window) override {
    return interactive ? langmuir->OpenInteractivePage(window, *isotherm, dataSets, 0) : langmuir->Edit(window);
  }

  bool interactive = true;
  CLangmuirReportType* langmuir = nullptr;
  CReportType* isotherm = nullptr;
  std::shared_ptr<GADList> dataSets;
};

class LangmuirPages : public GasReportSamples, public Driver {
 protected:
  LangmuirPages() {
    options.AddSelected(report_id::Langmuir);
    sample = MakeSample(L"Fixture.SMP", kFixturePoints);
    owner.langmuir = &Langmuir();
    owner.isotherm = &Isotherm();
    owner.dataSets = std::make_shared<CGasAdsReportGen>(*sample, options);
  }
  ~LangmuirPages() override { window.reset(); }

  void Open(bool interactive) {
    owner.interactive = interactive;
    window = std::make_unique<CContainer>(&owner, false);
    ASSERT_TRUE(window->CreateAndShow());
    window->resize(1100, 700);
    Settle();
  }
  CLangmuirReportType& Langmuir() { return Report<CLangmuirReportType>(report_id::Langmuir); }
  CKQIEditor* Editor() const { return dynamic_cast<CKQIEditor*>(window->GetCurrentView()); }
  CInteractive& Interactive() const { return dynamic_cast<CInteractive&>(*Editor()); }
  CReportGraphRangeWin& Range() const {
    return dynamic_cast<CReportGraphRangeWin&>(*Interactive().GetGraphWindow(CInteractive::TopLeft));
  }
  QStringList Results() const { return PageRows(*Interactive().GetReportModel().GetPages().front()); }

  std::unique_ptr<CGasAdsSample> sample;
  LangmuirOwner owner{&folders.manager, CFileSpec::InHome(L"page.SMP")};
  std::unique_ptr<CContainer> window;
};

TEST_F(LangmuirPages, DraggingTheFitRangeRecalculatesAtOnce) {
  Langmuir().useInterpolationTable = true;  // Never used here.
  // The page's pressure axis follows the isotherm plot's options, its P/Q axis the Langmuir plot's.
  Langmuir().isothermPlot.autoX = false;
  Langmuir().isothermPlot.lower.x = 0;
  Langmuir().isothermPlot.upper.x = 500;
  Langmuir().langmuirPlot.autoX = false;
  Langmuir().langmuirPlot.upper.x = 300;
  Open(true);
  ASSERT_NE(Editor(), nullptr);
  const CRSGraphAxisData& pressureAxis = *Interactive().GetGraph(CInteractive::TopLeft)->FindAxis(1);
  EXPECT_FALSE(pressureAxis.IsAutoMaximum());
  EXPECT_DOUBLE_EQ(pressureAxis.GetMaximum(), 500);
  EXPECT_TRUE(Langmuir().GetOptionFlag());
  EXPECT_DOUBLE_EQ(Range().GetTo(), 760);
  EXPECT_TRUE(Results().contains("Langmuir surface area: 418.7388 ± 27.0680 m²/g"))
      << Results().join('\n').toStdString();
  Screenshot("langmuir_interactive_page", window.get());

  Interactive().OnRangeChanged(CInteractive::TopLeft, true, 50, 300);
  EXPECT_DOUBLE_EQ(Langmuir().lowerLimit.GetValue(), 50);
  EXPECT_TRUE(Results().contains("Correlation coefficient: 0.994989")) << Results().join('\n').toStdString();
  EXPECT_TRUE(Editor()->IsModified());
  const CReportGraphData& graph = *Interactive().GetGraph(CInteractive::TopLeft);
  EXPECT_EQ(graph.GetCurve(0)->GetPointCount(), 5);
  EXPECT_EQ(graph.GetCurve(0)->GetSubCurve()->GetPointCount(), 3);

  // One point in the range: the list says so in a single row.
  Interactive().OnRangeChanged(CInteractive::TopLeft, true, 30, 50);
  EXPECT_EQ(Results().size(), 2) << Results().join('\n').toStdString();
  EXPECT_TRUE(
      Results().contains(CStr(text::BetResultLabel).ToQString() + " " + CStr(text::FitNeedsTwoPoints).ToQString()));

  // The window shows kPa; the limits are kept in mmHg.
  GetBaseUnits().SetActiveUnit(GasPressure_T::Instance(), EUnit::KPa);
  Interactive().OnRangeChanged(CInteractive::TopLeft, true, 10, 40);
  EXPECT_NEAR(Langmuir().lowerLimit.GetValue(), 75.006168, 2e-4);  // 10 kPa = 10 · 760 / 101.325 mmHg.
  EXPECT_NEAR(Langmuir().upperLimit.GetValue(), 300.024673, 2e-4);
  window.reset();
  EXPECT_FALSE(Langmuir().GetOptionFlag());
}

// The fit range's fields read as the unit reads a typed pressure; a finer stored limit survives its own text typed
// again. Expected figures: 50 mmHg is 6.6661 kPa and 500 mmHg 66.6612 kPa (101.325 kPa to 760 mmHg).
TEST_F(LangmuirPages, TheFitRangeFieldsShowThePressureUnitsFormat) {
  constexpr int kLower = 11678;
  constexpr int kUpper = 11679;
  Langmuir().SetFitRange(50, 500);
  GetBaseUnits().SetActiveUnit(GasPressure_T::Instance(), EUnit::KPa);
  Open(false);
  EXPECT_EQ(In(Editor()).Text(kLower).trimmed(), "6.6661");
  EXPECT_EQ(In(Editor()).Text(kUpper).trimmed(), "66.6612");
  window.reset();

  Langmuir().SetFitRange(50.0004, 500);
  GetBaseUnits().SetActiveUnit(GasPressure_T::Instance(), EUnit::MmHg);
  Open(false);
  Screenshot("langmuir_fit_range", window.get());
  EXPECT_EQ(In(Editor()).Text(kLower).trimmed(), "50.000");
  EXPECT_EQ(In(Editor()).Text(kUpper).trimmed(), "500.000");
  In(Editor()).Enter(kLower, "50.000");
  EXPECT_EQ(Langmuir().lowerLimit.GetValue(), 50.0004);
  In(Editor()).Enter(kUpper, "480.0005");
  EXPECT_EQ(Langmuir().upperLimit.GetValue(), 480.0005);
  EXPECT_EQ(Langmuir().lowerLimit.GetValue(), 50.0004);
}

TEST_F(LangmuirPages, TheOptionEditorEnablesByItsBoxesAndRestoresOnCancel) {
  Langmuir().isothermPlotSelected = false;
  Langmuir().isothermPlot.autoX = false;
  Langmuir().langmuirPlot.autoX = true;
  Open(false);
  CKQIEditor* editor = Editor();
  ASSERT_NE(editor, nullptr);
  Screenshot("langmuir_option_editor", window.get());
  EXPECT_FALSE(editor->FindField(11047)->IsEnabled());
  EXPECT_FALSE(editor->FindField(11040)->IsEnabled());
  EXPECT_TRUE(editor->FindField(11046)->IsEnabled());
  EXPECT_FALSE(editor->FindField(11034)->IsEnabled());
  EXPECT_TRUE(editor->FindField(11036)->IsEnabled() == !Langmuir().langmuirPlot.autoY);
  EXPECT_TRUE(editor->FindField(11678)->IsEnabled());
  // The isotherm plot's range follows its own autoscale switch, not the plot's.
  EXPECT_TRUE(editor->FindField(11042)->IsEnabled());
  EXPECT_FALSE(editor->FindField(11044)->IsEnabled());  // Its y axis scales itself.
  // Fit limits beyond 1000 mmHg are refused.
  In(editor).Enter(11679, "1200");
  EXPECT_TRUE(In(editor).IsMarked(11679));

  Langmuir().SetFitRange(20, 300);
  Langmuir().reportSelected = false;
  editor->RevertData();
  EXPECT_DOUBLE_EQ(Langmuir().upperLimit.GetValue(), 760);
  EXPECT_TRUE(Langmuir().reportSelected);
}

}  // namespace

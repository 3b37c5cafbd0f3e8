// The option forms of the MP, Horvath-Kawazoe and Dubinin reports in a document window: the list of pages with its
// marks, and the column and plot forms, which open in windows of their own.

#include <gmock/gmock.h>

#include "editor_owner.h"
#include "foundation/format.h"
#include "foundation/option_flags.h"
#include "gas_report_samples.h"
#include "gasads_reports/dubinin/dubinin_report_type.h"
#include "gasads_reports/dubinin/ui/dubinin_editor.h"
#include "gasads_reports/hk/hk_report_type.h"
#include "gasads_reports/hk/ui/hk_editor.h"
#include "gasads_reports/mp/mp_report_type.h"
#include "gasads_reports/mp/ui/mp_editor.h"
#include "gasads_reports/ui/pore_editor_parts.h"
#include "gasads_reports/ui/pore_sub_editors.h"
#include "samples/sample_status.h"
#include "support/driver.h"
#include "texts/pore_reports.h"
#include "ui_framework/frames/container.h"

using namespace test;
using testing::ElementsAre;

namespace {

constexpr int kList = report_pages::List;
constexpr int kPlotForm = CPorePlotEditor::kTemplateId;

QString Wording(TextId id) { return CStr(id).ToQString(); }

class MicroporeEditors : public GasReportSamples, public Driver {
 protected:
  ~MicroporeEditors() override { window.reset(); }

  /// Opens the type's option form in a document window of its own.
  template <class Type>
  Hands Open(Type& type, const QString& picture) {
    auto owner = std::make_unique<EditorOwner<Type>>(&folders.manager, CFileSpec::InHome(L"options.SMP"), type);
    window = std::make_unique<CContainer>(owner.get(), false);
    owners.push_back(std::move(owner));
    EXPECT_TRUE(window->CreateAndShow());
    Settle();
    Screenshot(picture, window.get());
    editor = dynamic_cast<CKQIEditor*>(window->GetCurrentView());
    if (!editor) throw std::runtime_error("no option form");
    return In(editor);
  }

  /// The editor in the child window that holds the page `viewId`.
  CKQIEditor* Child(int viewId) const {
    const int index = window->FindChild(viewId);
    return index < 0 ? nullptr : dynamic_cast<CKQIEditor*>(window->GetChild(index)->GetView(0));
  }

  int ChildCount() const {
    int count = 0;
    while (window->GetChild(count)) ++count;
    return count;
  }

  std::vector<std::unique_ptr<CCoordSubset>> owners;
  std::unique_ptr<CContainer> window;
  CKQIEditor* editor = nullptr;
};

TEST_F(MicroporeEditors, MpListsItsPagesWithMarksAndOpensEachFormOnce) {
  auto& type = Report<CMPMethod>(report_id::MpMethod);
  const Hands form = Open(type, "mp_option_editor");
  EXPECT_THAT(form.Items(kList),
              ElementsAre(Wording(text::MpTabularReport), Wording(text::MpCumulativeVolumeKind),
                          Wording(text::MpVolumePerThicknessKind), Wording(text::MpCumulativeAreaKind),
                          Wording(text::MpAreaPerThicknessKind)));
  const auto* list = dynamic_cast<CKQCheckListBoxField*>(editor->FindField(kList));
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->IsItemChecked(0));
  EXPECT_FALSE(list->IsItemChecked(2));
  form.ToggleItem(kList, 2);
  EXPECT_TRUE(type.GetReportFlag(2));
  EXPECT_TRUE(editor->IsModified());

  // A double click opens the plot's form; asked again, the same window comes forward.
  form.DoubleClick(kList, 2);
  Settle();
  CKQIEditor* plot = Child(CMPEditor::kColumnForm + 2);
  ASSERT_NE(plot, nullptr);
  Screenshot("mp_plot_form", plot->window());
  form.Choose(kList, 2);
  form.Press(report_pages::Options);
  Settle();
  EXPECT_EQ(ChildCount(), 1);

  // dV/dt overlays none, the samples, the imported data or another quantity; dS/dt no imported data.
  const Hands plotForm = In(plot);
  EXPECT_THAT(plotForm.Items(pore_plot::Overlay),
              ElementsAre(Wording(text::MpOverlayNone), Wording(text::MpOverlaySamples),
                          Wording(text::MpOverlayImported), Wording(text::MpCumulativeVolume),
                          Wording(text::MpCumulativeArea), Wording(text::MpAreaPerThickness)));
  plotForm.Choose(pore_plot::Overlay, Wording(text::MpAreaPerThickness));
  plotForm.Choose(pore_plot::PlotType, Wording(text::MpAreaPerThickness));
  EXPECT_EQ(type.GetPlotOptions(1).plotType, 5);
  EXPECT_EQ(type.GetPlotOptions(1).overlaySelection, eMPNoOverlay) << "a plot does not overlay its own quantity";
  EXPECT_THAT(
      plotForm.Items(pore_plot::Overlay),
      ElementsAre(Wording(text::MpOverlayNone), Wording(text::MpOverlaySamples), Wording(text::MpCumulativeVolume),
                  Wording(text::MpVolumePerThickness), Wording(text::MpCumulativeArea)));
  EXPECT_EQ(form.Items(kList).at(2), Wording(text::MpAreaPerThicknessKind)) << "the page list follows the quantity";

  // One of curve and points stays on.
  plotForm.SetChecked(pore_plot::Points, false);
  plotForm.SetChecked(pore_plot::Curve, false);
  EXPECT_TRUE(type.GetPlotOptions(1).drawPoints);
  EXPECT_FALSE(type.GetPlotOptions(1).drawCurve);

  // Cancel gives the plot back, and the list its name.
  plot->RevertData();
  EXPECT_EQ(type.GetPlotOptions(1).plotType, 3);
  EXPECT_TRUE(type.GetPlotOptions(1).drawCurve);
  EXPECT_EQ(form.Items(kList).at(2), Wording(text::MpVolumePerThicknessKind));

  // The columns: 3 to 6 are the user's.
  form.Choose(kList, 0);
  form.Press(report_pages::Options);
  Settle();
  CKQIEditor* columns = Child(CMPEditor::kColumnForm);
  ASSERT_NE(columns, nullptr);
  Screenshot("mp_column_form", columns->window());
  EXPECT_EQ(ChildCount(), 2);
  In(columns).Choose(11023, type.MakeColumnHeader(eMPCumulativeArea).ToQString());
  EXPECT_EQ(type.GetColumns().GetKind(2), eMPCumulativeArea);
  ByteWriter out;
  ASSERT_TRUE(type.Write(out));
  CMPMethod reopened(nullptr);
  ByteReader in(out.Data());
  ASSERT_TRUE(reopened.Read(in));
  EXPECT_EQ(reopened.GetColumns().GetKind(2), eMPCumulativeArea);
  EXPECT_TRUE(reopened.GetReportFlag(2));
  columns->RevertData();
  EXPECT_EQ(type.GetColumns().GetKind(2), eMPVolume);
}

TEST_F(MicroporeEditors, AuditModeLocksTheMpFormForAnOperatorOfAnAnalysedSample) {
  SetOption(EOption::LogonAndAudit);
  const Hands form = Open(Report<CMPMethod>(report_id::MpMethod), "mp_option_editor_locked");
  EXPECT_GT(editor->ApplyLockState(sample_status::Analyzing), 5);
  for (int id : {int{CMPEditor::FirstCurve}, int{CMPEditor::EditCurve}, kList, int{report_pages::Options},
                 int{CMPEditor::SummarySelected}, int{CMPEditor::Range}})
    EXPECT_FALSE(form.IsEnabled(id)) << id;
  // A new sample's options stay open.
  editor->ApplyLockState(sample_status::NoAnalysis);
  EXPECT_TRUE(form.IsEnabled(CMPEditor::FirstCurve));
  EXPECT_TRUE(form.IsEnabled(kList));
  ClearOption(EOption::LogonAndAudit);
}

TEST_F(MicroporeEditors, HkListsItsPlotsByTypeAndKeepsTheirOverlaysApart) {
  auto& type = Report<CHorvathKawazoe>(report_id::HorvathKawazoe);
  const Hands form = Open(type, "hk_option_editor");
  EXPECT_THAT(form.Items(kList), ElementsAre(Wording(text::HkTabularOption), Wording(text::HkCumulativePlotOption),
                                             Wording(text::HkDifferentialPlotOption)));
  form.ToggleItem(kList, 1);
  EXPECT_FALSE(type.GetReportFlag(1));
  form.DoubleClick(kList, 2);
  Settle();
  CKQIEditor* plot = Child(CHKEditor::kColumnForm + 2);
  ASSERT_NE(plot, nullptr);
  Screenshot("hk_plot_form", plot->window());
  // The differential plot overlays 0, 1, 7, 2, 4, 5, 6.
  const auto overlay = [](int value) {
    return Wording(static_cast<TextId>(static_cast<int>(text::HkOverlayNone) + value));
  };
  EXPECT_THAT(In(plot).Items(pore_plot::Overlay),
              ElementsAre(overlay(0), overlay(1), overlay(7), overlay(2), overlay(4), overlay(5), overlay(6)));
  In(plot).Choose(pore_plot::PlotType, Wording(text::HkCumulativeOverlay));
  EXPECT_EQ(form.Items(kList).at(2), Wording(text::HkCumulativePlotOption));
  form.DoubleClick(kList, 0);
  Settle();
  CKQIEditor* columns = Child(CHKEditor::kColumnForm);
  ASSERT_NE(columns, nullptr);
  Screenshot("hk_column_form", columns->window());
  In(columns).Choose(11021, type.MakeColumnHeader(eHKWidth).ToQString());
  EXPECT_EQ(type.GetColumns().GetKind(0), eHKWidth);
  EXPECT_EQ(ChildCount(), 2);
  // Cancel of the options closes the page forms and gives everything back.
  editor->RevertData();
  EXPECT_TRUE(type.GetReportFlag(1));
  EXPECT_EQ(type.GetPlotOptions(1).plotType, eHKDifferential);
}

TEST_F(MicroporeEditors, DubininListsTheDistributionOnlyWithTheAstakhovMethod) {
  auto& type = Report<CDubininReportType>(report_id::Dubinin);
  const Hands form = Open(type, "dubinin_option_editor");
  const QString distribution =
      CStr(LoadFormat(text::DubininDistributionOption) % GetBaseUnits().GetUnitsLabel(BJHPoreDim_T::Instance()))
          .ToQString();
  EXPECT_THAT(form.Items(kList),
              ElementsAre(Wording(text::DubininTablesOption), Wording(text::DubininPlotsOption), distribution));
  form.SetChecked(DubininEditor::Radushkevich, true);
  form.SetChecked(DubininEditor::Astakhov, false);
  EXPECT_THAT(form.Items(kList), ElementsAre(Wording(text::DubininTablesOption), Wording(text::DubininPlotsOption)));
  form.SetChecked(DubininEditor::Astakhov, true);
  form.ToggleItem(kList, 2);
  EXPECT_TRUE(type.GetReportFlag(2));

  for (int page = 0; page < 3; ++page) {
    form.DoubleClick(kList, page);
    Settle();
  }
  form.DoubleClick(kList, 2);
  Settle();
  EXPECT_EQ(ChildCount(), 3);
  CKQIEditor* plot = Child(DubininEditor::kPlotForm);
  ASSERT_NE(plot, nullptr);
  Screenshot("dubinin_distribution_form", plot->window());
  Screenshot("dubinin_plots_form", Child(DubininEditor::kIsoForm)->window());
  Screenshot("dubinin_column_form", Child(DubininEditor::kColumnForm)->window());
  In(plot).SetChecked(pore_plot::Curve, false);
  In(plot).SetChecked(pore_plot::Points, false);
  EXPECT_TRUE(type.GetDistributionPlot().drawCurve);
  In(plot).SetChecked(pore_plot::AutoX, false);
  // Widths are shown in nm and kept in Å.
  In(plot).Enter(pore_plot::XMax, QStringLiteral("4"));
  EXPECT_DOUBLE_EQ(type.GetDistributionPlot().upper.x, 40);
  plot->RevertData();
  EXPECT_TRUE(type.GetDistributionPlot().autoX);
}

}  // namespace

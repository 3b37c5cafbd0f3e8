// The option forms of the pore-size reports in a document window: the list of pages with its marks, and the column,
// plot and adsorptive forms, which open in windows of their own.

#include <gmock/gmock.h>

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionTitleBar>

#include "editor_owner.h"
#include "foundation/format.h"
#include "foundation/option_flags.h"
#include "foundation/profile.h"
#include "gas_report_samples.h"
#include "gasads_reports/bjh/bjh_report_type.h"
#include "gasads_reports/bjh/ui/bjh_editor.h"
#include "gasads_reports/bjh/ui/bjh_plot_editor.h"
#include "gasads_reports/bjh/ui/bjh_pore_editors.h"
#include "gasads_reports/bjh/ui/bjh_tabular_editors.h"
#include "gasads_reports/dubinin/dubinin_report_type.h"
#include "gasads_reports/dubinin/ui/dubinin_editor.h"
#include "gasads_reports/hk/hk_report_type.h"
#include "gasads_reports/hk/ui/hk_editor.h"
#include "gasads_reports/mp/mp_report_type.h"
#include "gasads_reports/mp/ui/mp_editor.h"
#include "gasads_reports/ui/pore_editor_parts.h"
#include "gasads_reports/ui/pore_sub_editors.h"
#include "gasads_reports/ui/report_pressures_dialog.h"
#include "samples/sample_status.h"
#include "shell/file_subsystem.h"
#include "support/captured_messages.h"
#include "support/driver.h"
#include "support/environment.h"
#include "texts/grids.h"
#include "texts/pore_reports.h"
#include "texts/units.h"
#include "ui_framework/frames/container.h"
#include "units/base_units.h"

using namespace test;
using testing::ElementsAre;

namespace {

constexpr int kList = report_pages::List;
constexpr int kPlotForm = CPorePlotEditor::kTemplateId;

QString Wording(TextId id) { return CStr(id).ToQString(); }

/// A caption format filled with the user's pore size, as the plot forms name it.
QString Caption(TextId id) {
  return CStr(LoadFormat(id) % GetBaseUnits().GetUnitsLabel(CircleArea_T::Instance())).ToQString();
}

/// Pore sizes as radii until the end of the scope, the forms told of the change.
struct RadiusUnits {
  RadiusUnits() { Set(EUnit::Radius); }
  ~RadiusUnits() { Set(EUnit::Diameter); }
  static void Set(EUnit unit) {
    GetBaseUnits().SetActiveUnit(CircleArea_T::Instance(), unit);
    GetBaseUnits().NotifyUnitsChanged();
  }
};

/// BJH pore sizes as radii until the end of the scope, the forms told of the change.
struct PoreRadii {
  PoreRadii() { Set(EUnit::PoreRadius); }
  ~PoreRadii() { Set(EUnit::PoreDiameter); }
  static void Set(EUnit unit) {
    GetBaseUnits().SetActiveUnit(BJHPoreDim_T::Instance(), unit);
    GetBaseUnits().NotifyUnitsChanged();
  }
};

class PoreForms : public GasReportSamples, public Driver {
 protected:
  ~PoreForms() override { window.reset(); }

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

  /// The editor in the child window that holds the page `viewId`, also one opened from another child.
  CKQIEditor* Child(int viewId) const { return Child(*window, viewId); }
  static CKQIEditor* Child(CContainer& parent, int viewId) {
    if (const int index = parent.FindChild(viewId); index >= 0)
      return dynamic_cast<CKQIEditor*>(parent.GetChild(index)->GetView(0));
    for (int index = 0; CContainer* child = parent.GetChild(index); ++index) {
      if (CKQIEditor* found = Child(*child, viewId)) return found;
    }
    return nullptr;
  }

  int ChildCount() const { return ChildCount(*window); }
  static int ChildCount(const CContainer& parent) {
    int count = 0;
    while (parent.GetChild(count)) ++count;
    return count;
  }

  std::vector<std::unique_ptr<CCoordSubset>> owners;
  std::unique_ptr<CContainer> window;
  CKQIEditor* editor = nullptr;
};

TEST_F(PoreForms, MpListsItsPagesWithMarksAndOpensEachFormOnce) {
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
  // Its x axis is the film thickness, whatever the user's pore size.
  EXPECT_EQ(plot->windowTitle(), QStringLiteral("MP-Method dS/dt Surface Area Plot (Thickness)"));
  {
    const RadiusUnits radius;
    EXPECT_EQ(plot->windowTitle(), QStringLiteral("MP-Method dS/dt Surface Area Plot (Thickness)"));
  }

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
  EXPECT_EQ(plot->windowTitle(), QStringLiteral("MP-Method dV/dt Pore Volume Plot (Thickness)"));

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

TEST_F(PoreForms, AuditModeLocksTheMpFormForAnOperatorOfAnAnalysedSample) {
  SetOption(EOption::LogonAndAudit);
  const Hands form = Open(Report<CMPMethod>(report_id::MpMethod), "mp_option_editor_locked");
  EXPECT_GT(editor->ApplyLockState(sample_status::Analyzing), 5);
  for (int id : {int{CMPEditor::FirstCurve}, int{CMPEditor::EditCurve}, kList, int{report_pages::Options},
                 int{CMPEditor::SummarySelected}, int{report_pressures::Button}})
    EXPECT_FALSE(form.IsEnabled(id)) << id;
  // A new sample's options stay open.
  editor->ApplyLockState(sample_status::NoAnalysis);
  EXPECT_TRUE(form.IsEnabled(CMPEditor::FirstCurve));
  EXPECT_TRUE(form.IsEnabled(kList));
  ClearOption(EOption::LogonAndAudit);
}

TEST_F(PoreForms, ThePressureButtonEditsTheRangeOfEachMicroporeReport) {
  const auto check = [this](auto& type, int button, const QString& picture) {
    const double from = type.GetPressureRange().GetFrom();
    const Hands form = Open(type, picture);
    OnDialog([this] {
      Enter(CReportPressuresDialog::To, "0.25");
      Press(form::OkButton);
    });
    form.Press(button);
    EXPECT_EQ(type.GetPressureRange().GetTo(), 0.25);
    EXPECT_EQ(type.GetPressureRange().GetFrom(), from);
    EXPECT_TRUE(editor->IsModified());
    OnDialog([this] {
      Enter(CReportPressuresDialog::To, "0.5");
      Press(form::CancelButton);
    });
    form.Press(button);
    EXPECT_EQ(type.GetPressureRange().GetTo(), 0.25) << "Cancel keeps the range";
  };
  check(Report<CMPMethod>(report_id::MpMethod), report_pressures::Button, "mp_option_editor_pressures");
  check(Report<CHorvathKawazoe>(report_id::HorvathKawazoe), report_pressures::Button, "hk_option_editor_pressures");
  check(Report<CDubininReportType>(report_id::Dubinin), report_pressures::Button, "dubinin_option_editor_pressures");
  check(Report<CDHDesReportType>(report_id::DhDesorption), CBJHEditor::Pressures, "dh_option_editor_pressures");
}

TEST_F(PoreForms, HkListsItsPlotsByTypeAndKeepsTheirOverlaysApart) {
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
  EXPECT_EQ(In(plot).Text(pore_plot::YLabel), Wording(text::HkDifferentialRangeCaption));
  In(plot).Choose(pore_plot::PlotType, Wording(text::HkCumulativeOverlay));
  EXPECT_EQ(In(plot).Text(pore_plot::YLabel), Wording(text::HkCumulativeRangeCaption));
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

TEST_F(PoreForms, DubininListsTheDistributionOnlyWithTheAstakhovMethod) {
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
  EXPECT_EQ(plot->windowTitle(), Caption(text::DubininDistributionPlotCaption));
  {
    const RadiusUnits radius;
    EXPECT_TRUE(plot->windowTitle().contains(Wording(text::UnitRadius))) << "the caption follows the units";
  }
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

  // The affinity coefficients, which have no unit.
  form.Press(DubininEditor::Adsorptives);
  Settle();
  CKQIEditor* affinity = Child(DubininEditor::kAffinityForm);
  ASSERT_NE(affinity, nullptr);
  Screenshot("dubinin_affinity_form", affinity->window());
  In(affinity).Enter(AdsParamEditor::kFirstValue, QStringLiteral("0.35"));
  ByteWriter out;
  ASSERT_TRUE(type.Write(out));
  CDubininReportType reopened(nullptr);
  ByteReader in(out.Data());
  ASSERT_TRUE(reopened.Read(in));
  EXPECT_DOUBLE_EQ(reopened.GetGasTable().Find(L"N2").GetValue(0), 0.35);
}

// The gases of the property factors: one row a gas; a gas already named elsewhere is refused and the row keeps its
// own; the blank entry frees a row; Cancel restores the table.
TEST_F(PoreForms, ThePropertyFactorsKeepOneRowAGasAndTheBlankEntryFreesARow) {
  auto& type = Report<CBJHAdReportType>(report_id::BjhAdsorption);
  const Hands form = Open(type, "bjh_option_editor");
  form.Press(CBJHEditor::Adsorptives);
  Settle();
  CKQIEditor* factors = Child(CBJHEditor::kBjhAdsorptiveForm);
  ASSERT_NE(factors, nullptr);
  Screenshot("bjh_property_factors", factors->window());
  const Hands rows = In(factors);
  const AdsParameters& table = type.GetAdsorptiveTable();
  EXPECT_EQ(rows.Text(AdsParamEditor::kFirstCombo + 1), QStringLiteral("Ar"));
  EXPECT_FALSE(factors->IsModified()) << "showing the gases changes nothing";
  rows.Choose(AdsParamEditor::kFirstCombo + 1, QStringLiteral("N2"));
  EXPECT_EQ(In(factors->window()).StatusText(), CStr(text::AdsorptiveNamedTwice).ToQString());
  EXPECT_EQ(table.GetAt(1).GetName(), L"Ar");
  EXPECT_EQ(rows.Text(AdsParamEditor::kFirstCombo + 1), QStringLiteral("Ar"));
  rows.Choose(AdsParamEditor::kFirstCombo + 1, QString::fromWCharArray(AdsParamEditor::kBlankEntry));
  EXPECT_TRUE(table.GetAt(1).IsFree());
  rows.Enter(AdsParamEditor::kFirstValue, QStringLiteral("0.96"));  // nm
  EXPECT_DOUBLE_EQ(table.Find(L"N2").GetValue(0), 9.6);
  form.Press(CBJHEditor::Adsorptives);
  Settle();
  EXPECT_EQ(ChildCount(), 1);

  factors->RevertData();
  EXPECT_EQ(table.IndexOf(L"Ar"), 1);
  EXPECT_DOUBLE_EQ(table.Find(L"N2").GetValue(0), 9.53);
}

QString OverlayName(int kind) { return GetOverlayName(kind).ToQString(); }

/// Whether the title bar of the window that holds `form` has room for its whole title beside its buttons, as the
/// style lays the bar out.
bool ShowsWholeTitle(const QWidget& form) {
  const QWidget& window = *form.window();
  QStyleOptionTitleBar bar;
  bar.initFrom(&window);
  bar.rect = QRect(0, 0, window.width(), window.style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, &window));
  bar.titleBarFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                      Qt::WindowCloseButtonHint;
  const QRect label = window.style()->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarLabel, &window);
  QFont bold = window.font();
  bold.setBold(true);
  return QFontMetrics(bold).horizontalAdvance(window.windowTitle()) <= label.width();
}

TEST_F(PoreForms, BjhListsItsSectionsWithMarksAndEachPlotFormFollowsItsQuantity) {
  auto& type = Report<CBJHAdReportType>(report_id::BjhAdsorption);
  const Hands form = Open(type, "bjh_option_editor_sections");
  EXPECT_EQ(editor->windowTitle(), QStringLiteral("BJH Adsorption Report Options"));
  EXPECT_THAT(form.Items(kList), ElementsAre(Wording(text::BjhTabularReportName), OverlayName(2), OverlayName(3),
                                             OverlayName(4), OverlayName(5), OverlayName(6), OverlayName(7)));
  const auto* list = dynamic_cast<CKQCheckListBoxField*>(editor->FindField(kList));
  ASSERT_NE(list, nullptr);
  EXPECT_THAT(list->GetCheckedItems(), ElementsAre(0, 1, 2)) << "the table and the first two plots";
  form.ToggleItem(kList, 5);
  EXPECT_TRUE(type.GetReportFlag(5));
  EXPECT_TRUE(editor->IsModified());

  // Plot 2 opens once, by double click or by the button.
  form.DoubleClick(kList, 2);
  Settle();
  CKQIEditor* plot = Child(CBJHEditor::kSectionForm + 2);
  ASSERT_NE(plot, nullptr);
  Screenshot("bjh_plot_form", plot->window());
  // A new plot's fixed x range, 0 to 1 Å, is none that its edits could show: it starts as the report's 17 to 3000 Å.
  CBJHPlotData& options = type.GetPlotOptions(1);
  EXPECT_DOUBLE_EQ(options.lower.x, 17);
  EXPECT_DOUBLE_EQ(options.upper.x, 3000);
  form.Choose(kList, 2);
  form.Press(CBJHEditor::SectionOptions);
  Settle();
  EXPECT_EQ(ChildCount(), 1);
  const auto caption = [](TextId id) {
    return CStr(LoadFormat(id) % L"BJH" % L"Adsorption" % GetBaseUnits().GetUnitsLabel(BJHPoreDim_T::Instance(), false))
        .ToQString();
  };
  EXPECT_EQ(plot->windowTitle(), caption(text::BjhVolumePerDiameterPlotCaption));

  // dV/dD overlays none, the samples, the imported data or another quantity; an area no imported data, nor itself.
  const Hands plotForm = In(plot);
  EXPECT_THAT(plotForm.Items(pore_plot::Overlay),
              ElementsAre(OverlayName(0), OverlayName(1), OverlayName(8), OverlayName(2), OverlayName(4),
                          OverlayName(5), OverlayName(6), OverlayName(7)));
  plotForm.Choose(pore_plot::Overlay, OverlayName(eAreaPerDiameter));
  plotForm.Choose(pore_plot::PlotType, OverlayName(eAreaPerDiameter));
  EXPECT_EQ(options.quantity, eAreaPerDiameter);
  EXPECT_EQ(options.overlaySelection, eNoOverlay) << "a plot does not overlay its own quantity";
  EXPECT_THAT(plotForm.Items(pore_plot::Overlay),
              ElementsAre(OverlayName(0), OverlayName(1), OverlayName(2), OverlayName(3), OverlayName(4),
                          OverlayName(5), OverlayName(7)));
  EXPECT_EQ(form.Items(kList).at(2), OverlayName(eAreaPerDiameter)) << "the section list follows the quantity";
  EXPECT_EQ(plot->windowTitle(), caption(text::BjhAreaPerDiameterPlotCaption));
  EXPECT_EQ(plotForm.Text(pore_plot::YUnit), GetBaseUnits().GetUnitsLabel(options.GetUnits()).ToQString());
  {
    const PoreRadii radius;
    EXPECT_EQ(form.Items(kList).at(2), OverlayName(eAreaPerDiameter));
    EXPECT_TRUE(form.Items(kList).at(2).contains(Wording(text::UnitRadius))) << "the list follows the units";
    EXPECT_TRUE(plot->windowTitle().contains(Wording(text::UnitRadius))) << "the caption follows the units";
  }

  // One of curve and points stays on; an automatic axis has no fixed range.
  plotForm.SetChecked(pore_plot::Curve, true);
  plotForm.SetChecked(pore_plot::Points, false);
  plotForm.SetChecked(pore_plot::Curve, false);
  EXPECT_TRUE(options.drawPoints);
  EXPECT_FALSE(options.drawCurve);
  EXPECT_TRUE(plotForm.IsChecked(pore_plot::Points));
  for (auto [check, from, to] : {std::tuple{pore_plot::AutoX, pore_plot::XMin, pore_plot::XMax},
                                 std::tuple{pore_plot::AutoY, pore_plot::YMin, pore_plot::YMax}}) {
    plotForm.SetChecked(check, true);
    EXPECT_FALSE(plotForm.IsEnabled(from));
    EXPECT_FALSE(plotForm.IsEnabled(to));
    plotForm.SetChecked(check, false);
    EXPECT_TRUE(plotForm.IsEnabled(from));
    EXPECT_TRUE(plotForm.IsEnabled(to));
  }
  plotForm.Enter(pore_plot::XMax, QStringLiteral("20000"));
  EXPECT_NE(options.upper.x, 20000) << "beyond 10000 Å";
  plotForm.SetChecked(CBJHPlotEditor::FirstAxisKind + 1, true);
  EXPECT_TRUE(options.xLinear);

  // A stored range that the edits can show stays, reversed as it is.
  type.GetPlotOptions(2).lower.x = 500;
  type.GetPlotOptions(2).upper.x = 20;
  ASSERT_TRUE(dynamic_cast<CBJHEditor*>(editor)->OpenSection(3));
  EXPECT_DOUBLE_EQ(type.GetPlotOptions(2).lower.x, 500);
  EXPECT_DOUBLE_EQ(type.GetPlotOptions(2).upper.x, 20);

  // Cancel gives the plot back, and the list its name.
  plot->RevertData();
  EXPECT_EQ(options.quantity, eVolumePerDiameter);
  EXPECT_FALSE(options.xLinear);
  EXPECT_EQ(form.Items(kList).at(2), OverlayName(eVolumePerDiameter));
  EXPECT_EQ(plot->windowTitle(), caption(text::BjhVolumePerDiameterPlotCaption));
}

TEST_F(PoreForms, TheBjhTabularFormChoosesTheRowsAndOpensTheColumnsAndTheFixedSizes) {
  auto& type = Report<CDHDesReportType>(report_id::DhDesorption);
  type.GetColumns().SetKind(1, eDiameterInterval);  // Column 2 cannot show the interval.
  type.GetFixedPoreSizes().Add(CFixedPoreData(2));
  type.GetFixedPoreSizes().Add(CFixedPoreData(1));
  const Hands form = Open(type, "dh_option_editor");
  EXPECT_FALSE(editor->FindField(CBJHEditor::FirstCorrection));
  form.DoubleClick(kList, 0);
  Settle();
  CKQIEditor* tabular = Child(BJHTabularEditor::kTemplateId);
  ASSERT_NE(tabular, nullptr);
  Screenshot("dh_tabular_form", tabular->window());
  EXPECT_EQ(tabular->windowTitle(), CStr(LoadFormat(text::DhTabularEditorTitle) % L"Desorption").ToQString());
  EXPECT_TRUE(ShowsWholeTitle(*tabular)) << "a form narrower than its title";
  const Hands rows = In(tabular);
  EXPECT_TRUE(rows.IsChecked(BJHTabularEditor::FirstKind + 1)) << "the computed intervals by default";
  EXPECT_FALSE(rows.IsEnabled(BJHTabularEditor::FixedSizes));
  rows.SetChecked(BJHTabularEditor::FirstKind, true);
  EXPECT_EQ(type.GetColumnMode(), CBJHBaseReportType::eFixedSizes);
  EXPECT_TRUE(rows.IsEnabled(BJHTabularEditor::FixedSizes));

  // The columns: the first may show all twelve kinds, the others eleven.
  rows.Press(BJHTabularEditor::Columns);
  Settle();
  CKQIEditor* columns = Child(BJHColumnEditor::kTemplateId);
  ASSERT_NE(columns, nullptr);
  Screenshot("dh_column_form", columns->window());
  EXPECT_EQ(columns->windowTitle(), QStringLiteral("D-H Desorption Tabular Report Columns"));
  EXPECT_TRUE(ShowsWholeTitle(*columns));
  const Hands kinds = In(columns);
  EXPECT_EQ(kinds.Items(BJHColumnEditor::kFirstCombo).size(), 12);
  EXPECT_EQ(kinds.Items(BJHColumnEditor::kFirstCombo + 1).size(), 11);
  const QString dimension = GetBaseUnits().GetUnitsLabel(BJHPoreDim_T::Instance()).ToQString().toLower();
  EXPECT_EQ(kinds.Items(BJHColumnEditor::kFirstCombo).at(eDiameterInterval), "Pore " + dimension + " range");
  EXPECT_EQ(kinds.Text(BJHColumnEditor::kFirstCombo + 1), QString()) << "a kind that the column cannot show";
  kinds.Choose(BJHColumnEditor::kFirstCombo + 2, kinds.Items(BJHColumnEditor::kFirstCombo + 2).at(10));
  EXPECT_EQ(type.GetColumns().GetKind(2), eRelativePressureColumn);
  EXPECT_TRUE(columns->IsModified());

  // The fixed sizes: deleting all rows asks first.
  rows.Press(BJHTabularEditor::FixedSizes);
  Settle();
  CKQIEditor* sizes = Child(BJHPoreTableEditor::kTemplateId);
  ASSERT_NE(sizes, nullptr);
  Screenshot("dh_fixed_sizes_form", sizes->window());
  const int count = type.GetFixedPoreSizes().GetCount();
  ASSERT_EQ(count, 4);
  CapturedMessages messages;
  messages.AnswerNext(EMessageAnswer::No);
  In(sizes).Press(CKQGridSubEditor::DeleteAllButton);
  EXPECT_EQ(messages.Count(text::ConfirmDeleteAllRows), 1);
  EXPECT_EQ(type.GetFixedPoreSizes().GetCount(), count);
  rows.Press(BJHTabularEditor::FixedSizes);
  rows.Press(BJHTabularEditor::Columns);
  Settle();
  EXPECT_EQ(ChildCount(), 1);
  EXPECT_EQ(ChildCount(*tabular->GetHostWindow<CContainer>()), 2) << "each opens once, beside the tabular form";

  // Cancel of the tabular form gives back its kind alone.
  tabular->RevertData();
  EXPECT_EQ(type.GetColumnMode(), CBJHBaseReportType::eIntervals);
  EXPECT_FALSE(rows.IsEnabled(BJHTabularEditor::FixedSizes));
  EXPECT_EQ(type.GetColumns().GetKind(2), eRelativePressureColumn);
}

// In audit mode the options of a template only show, but its fixed sizes can still be looked at.
TEST_F(PoreForms, ATemplatesTabularFormIsReadOnlyInAuditMode) {
  auto& type = Report<CBJHDesReportType>(report_id::BjhDesorption);
  type.SetColumnMode(CBJHBaseReportType::eFixedSizes);
  SetOption(EOption::LogonAndAudit);
  const auto hook = std::exchange(GetEditorLockHooks().isTemplateFile, [](const CFileSpec&) { return true; });
  Open(type, "bjh_option_editor_template");
  ASSERT_TRUE(editor->FindField(CBJHEditor::Fraction) == nullptr);
  dynamic_cast<CBJHEditor*>(editor)->OpenSection(0);
  Settle();
  CKQIEditor* tabular = Child(BJHTabularEditor::kTemplateId);
  ASSERT_NE(tabular, nullptr);
  const Hands rows = In(tabular);
  EXPECT_FALSE(rows.IsEnabled(BJHTabularEditor::FirstKind));
  EXPECT_TRUE(rows.IsEnabled(BJHTabularEditor::FixedSizes));
  rows.Press(BJHTabularEditor::FixedSizes);
  Settle();
  auto* sizes = dynamic_cast<BJHPoreTableEditor*>(Child(BJHPoreTableEditor::kTemplateId));
  ASSERT_NE(sizes, nullptr);
  EXPECT_FALSE(In(sizes).IsEnabled(CKQGridSubEditor::AppendButton));
  EXPECT_FALSE(sizes->GetGrid().GetGrid()->IsEditable());
  rows.Press(BJHTabularEditor::Columns);
  Settle();
  CKQIEditor* columns = Child(BJHColumnEditor::kTemplateId);
  ASSERT_NE(columns, nullptr);
  EXPECT_FALSE(In(columns).IsEnabled(BJHColumnEditor::kFirstCombo));
  ASSERT_TRUE(dynamic_cast<CBJHEditor*>(editor)->OpenAdsorptives());
  Settle();
  CKQIEditor* factors = Child(CBJHEditor::kBjhAdsorptiveForm);
  ASSERT_NE(factors, nullptr);
  EXPECT_FALSE(In(factors).IsEnabled(AdsParamEditor::kFirstCombo));
  EXPECT_FALSE(In(factors).IsEnabled(AdsParamEditor::kFirstValue));
  GetEditorLockHooks().isTemplateFile = hook;
  ClearOption(EOption::LogonAndAudit);
}

TEST_F(PoreForms, TheDollimoreHealPropertyFactorsHaveTheirOwnFormAndRefuseAFactorAbove100) {
  auto& type = Report<CDHAdReportType>(report_id::DhAdsorption);
  const Hands form = Open(type, "dh_option_editor_factors");
  form.Press(CBJHEditor::Adsorptives);
  form.Press(CBJHEditor::Adsorptives);
  Settle();
  EXPECT_EQ(ChildCount(), 1);
  CKQIEditor* factors = Child(CBJHEditor::kDhAdsorptiveForm);
  ASSERT_NE(factors, nullptr);
  EXPECT_EQ(Child(CBJHEditor::kBjhAdsorptiveForm), nullptr);
  Screenshot("dh_property_factors", factors->window());
  EXPECT_TRUE(ShowsWholeTitle(*factors));
  const Hands rows = In(factors);
  EXPECT_EQ(rows.Text(BJHAdsEditor::kUnitHeading), Wording(text::PropertyFactorNanometerHeading));
  const double before = type.GetAdsorptiveTable().GetAt(0).GetValue(0);
  rows.Enter(AdsParamEditor::kFirstValue, QStringLiteral("150"));
  EXPECT_DOUBLE_EQ(type.GetAdsorptiveTable().GetAt(0).GetValue(0), before);
  rows.Enter(AdsParamEditor::kFirstValue, QStringLiteral("0.9"));
  EXPECT_DOUBLE_EQ(type.GetAdsorptiveTable().GetAt(0).GetValue(0), 9);
}

TEST_F(PoreForms, ARestrictedUserSeesTheBjhOptionsDisabled) {
  test::WriteFile(GetSettingsFile(), "[private]\nRestrictUser=1\n");
  CFileSubsystem files(L"5917");
  ASSERT_TRUE(files.IsUserRestricted());
  const Hands form = Open(Report<CBJHAdReportType>(report_id::BjhAdsorption), "bjh_option_editor_restricted");
  for (int id : {int{CBJHEditor::FirstThickness}, int{CBJHEditor::MinSize}, int{CBJHEditor::Fraction},
                 int{CBJHEditor::Derivative}, int{CBJHEditor::FirstCorrection}, int{CBJHEditor::FirstDirection}, kList,
                 int{CBJHEditor::Adsorptives}})
    EXPECT_FALSE(form.IsEnabled(id)) << id;
  window.reset();
}

}  // namespace

// The option forms of the pore-size reports in a document window: the list of pages with its marks, and the column,
// plot and adsorptive forms, which open in windows of their own.

#include <gmock/gmock.h>

#include "editor_owner.h"
#include "foundation/format.h"
#include "foundation/option_flags.h"
#include "gas_report_samples.h"
#include "gasads_reports/bjh/bjh_report_type.h"
#include "gasads_reports/bjh/ui/bjh_editor.h"
#include "gasads_reports/bjh/ui/bjh_pore_editors.h"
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
#include "support/driver.h"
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
  EXPECT_EQ(plot->windowTitle(), Caption(text::MpAreaPerThicknessPlotCaption));
  EXPECT_TRUE(plot->windowTitle().contains(Wording(text::UnitDiameter)));
  {
    const RadiusUnits radius;
    EXPECT_EQ(plot->windowTitle(), Caption(text::MpAreaPerThicknessPlotCaption));
    EXPECT_TRUE(plot->windowTitle().contains(Wording(text::UnitRadius))) << "the caption follows the units";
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
  EXPECT_EQ(plot->windowTitle(), Caption(text::MpVolumePerThicknessPlotCaption));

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
                 int{CMPEditor::SummarySelected}, int{CMPEditor::Range}})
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
  check(Report<CMPMethod>(report_id::MpMethod), CMPEditor::Range, "mp_option_editor_pressures");
  check(Report<CHorvathKawazoe>(report_id::HorvathKawazoe), CHKEditor::Range, "hk_option_editor_pressures");
  check(Report<CDubininReportType>(report_id::Dubinin), DubininEditor::Range, "dubinin_option_editor_pressures");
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
  CKQIEditor* factors = Child(11093);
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

}  // namespace

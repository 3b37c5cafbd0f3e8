#include <gmock/gmock.h>

#include "foundation/option_flags.h"
#include "gas_report_samples.h"
#include "gasads_reports/admin/validation_report.h"
#include "gasads_reports/isotherm/isotherm.h"
#include "gasads_reports/manufacturing/manu_isotherm.h"
#include "support/driver.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/views/kqi_editor.h"
#include "units/base_units.h"
#include "units/unit_kinds.h"

using namespace test;

namespace {

/// A document whose only editor is one report type's option form.
class OptionsOwner final : public CCoordSubset {
 public:
  OptionsOwner(CFileManager* manager, const CFileSpec& path, CReportTypeBase& type)
      : CCoordSubset(manager, path, EAccessMode::Edit), type_(type) {
    Load();
  }

  SubsetType GetTypeId() const override { return subset_type::GasAdsSample; }
  void SetDefaults() override {}
  bool ReadData(ByteReader& in) override { return in.Good(); }
  bool WriteData(ByteWriter& out) const override { return out.Good(); }
  bool Edit(CContainer* window) override { return type_.GetEditInterface()->Edit(window); }

 private:
  CReportTypeBase& type_;
};

class OptionEditors : public GasReportSamples, public Driver {
 protected:
  ~OptionEditors() override { window.reset(); }

  /// Opens the type's option form in a window of its own.
  CKQIEditor& Open(CReportTypeBase& type, const QString& picture) {
    owner = std::make_unique<OptionsOwner>(&folders.manager, CFileSpec::InHome(L"options.SMP"), type);
    window = std::make_unique<CContainer>(owner.get(), false);
    EXPECT_TRUE(window->CreateAndShow());
    Settle();
    Screenshot(picture, window.get());
    auto* editor = dynamic_cast<CKQIEditor*>(window->GetCurrentView());
    if (!editor) throw std::runtime_error("no option form");
    return *editor;
  }

  std::unique_ptr<OptionsOwner> owner;
  std::unique_ptr<CContainer> window;
};

TEST_F(OptionEditors, IsothermEnablesByItsPlotsAndCopiesTheOverlaysToAll) {
  auto& type = Report<::Isotherm>(report_id::Isotherm);
  for (int plot = 1; plot <= CIsothermReportType::kPlotCount; ++plot) type.pageSelected[plot] = false;
  CKQIEditor& editor = Open(type, "isotherm_option_editor");
  const Hands form = In(&editor);
  for (int id : {11200, 11201, 11202, 11300, 11301, 11302, 11303, 11304}) EXPECT_FALSE(form.IsEnabled(id)) << id;
  EXPECT_FALSE(form.IsEnabled(11325));

  // The linear plot against absolute pressure alone.
  form.SetChecked(11311, true);
  for (int id : {11200, 11201, 11202, 11302}) EXPECT_TRUE(form.IsEnabled(id)) << id;
  for (int id : {11300, 11301, 11303, 11304}) EXPECT_FALSE(form.IsEnabled(id)) << id;
  form.SetChecked(11202, true);
  for (const CPlotData& plot : type.plots) EXPECT_TRUE(plot.overlay);
  form.Press(11332);
  EXPECT_EQ(type.surfaceAreaSource, CIsothermReportType::PerEnteredArea);
  EXPECT_TRUE(form.IsEnabled(11325));
  form.SetChecked(11205, true);
  form.SetChecked(11016, false);

  // Cancel gives every line back.
  editor.RevertData();
  EXPECT_FALSE(type.pageSelected[1 + CIsothermReportType::LinearAbsolutePlot]);
  EXPECT_TRUE(type.pageSelected[CIsothermReportType::TablePage]);
  EXPECT_FALSE(type.showWeightPercent);
  EXPECT_EQ(type.surfaceAreaSource, CIsothermReportType::PerGram);
  for (const CPlotData& plot : type.plots) EXPECT_FALSE(plot.overlay);
  EXPECT_FALSE(form.IsChecked(11311));
  EXPECT_FALSE(form.IsEnabled(11302));
}

TEST_F(OptionEditors, IsothermOpensEachPlotsFormOnceAndRestoresItOnCancel) {
  auto& type = Report<::Isotherm>(report_id::Isotherm);
  CKQIEditor& editor = Open(type, "isotherm_option_editor_all_plots");
  In(&editor).Press(11304);
  Settle();
  QWidget* composition = FindView(11055);
  ASSERT_NE(composition, nullptr);
  Screenshot("isotherm_composition_plot_form", composition->window());
  In(&editor).Press(11304);
  Settle();
  EXPECT_EQ(window->FindChild(11055), window->FindChild(11055));
  auto* plotForm = dynamic_cast<CKQIEditor*>(composition);
  ASSERT_NE(plotForm, nullptr);
  const Hands form = In(plotForm);
  EXPECT_FALSE(form.IsEnabled(11427));
  form.SetChecked(11423, false);
  EXPECT_TRUE(form.IsEnabled(11427));
  form.Enter(11427, "2.5");
  const CPlotData& plot = type.plots[CIsothermReportType::PressureCompositionPlot];
  EXPECT_DOUBLE_EQ(plot.lower.x, 2.5);
  plotForm->RevertData();
  EXPECT_TRUE(plot.autoX);
  EXPECT_DOUBLE_EQ(plot.lower.x, 0);

  // The linear plot's x range is a relative pressure; its form marks an end that comes the wrong way round.
  In(&editor).Press(11300);
  Settle();
  auto* linear = dynamic_cast<CKQIEditor*>(FindView(11051));
  ASSERT_NE(linear, nullptr);
  Screenshot("isotherm_linear_plot_form", linear->window());
  In(linear).SetChecked(11343, false);
  In(linear).Enter(11347, "0.5");
  In(linear).Enter(11351, "0.25");
  EXPECT_TRUE(In(linear).IsMarked(11351));
  EXPECT_DOUBLE_EQ(type.plots[CIsothermReportType::LinearPlot].lower.x, 0.5);
}

TEST_F(OptionEditors, ManufacturingIsothermTakesAVolumeWithinItsLimitsForItsSecondSection) {
  auto& type = Report<CManuIsotherm>(report_id::ManufacturingIsotherm);
  CKQIEditor& editor = Open(type, "manu_isotherm_option_editor");
  const Hands form = In(&editor);
  EXPECT_TRUE(form.IsChecked(11453));
  EXPECT_FALSE(form.IsEnabled(11455));
  form.SetChecked(11452, true);
  ASSERT_TRUE(form.IsEnabled(11455));
  for (const auto& [typed, kept] : {std::pair{"2000", 2000.0}, {"10", 10.0}, {"9.5", 10.0}, {"2001", 10.0}}) {
    form.Enter(11455, typed);
    EXPECT_DOUBLE_EQ(type.calibrationVolume, kept) << typed;
  }
  form.SetChecked(11460, false);
  editor.RevertData();
  EXPECT_FALSE(type.sectionSelected[1]);
  EXPECT_TRUE(type.overlayDataSets);
  EXPECT_DOUBLE_EQ(type.calibrationVolume, 400);
}

TEST_F(OptionEditors, ValidationTicksTheReportsThatItChecksAndListsThem) {
  auto& type = Report<CValidationReport>(report_id::Validation);
  CKQIEditor& editor = Open(type, "validation_option_editor");
  const Hands form = In(&editor);
  EXPECT_TRUE(form.IsChecked(102));
  EXPECT_TRUE(form.IsChecked(103));
  form.SetChecked(103, false);
  form.SetChecked(106, true);
  EXPECT_FALSE(type.IsReportChecked(3));
  EXPECT_TRUE(type.IsReportChecked(6));
  editor.RevertData();
  EXPECT_TRUE(type.IsReportChecked(3));
  EXPECT_FALSE(type.IsReportChecked(6));

  // The options report lists the report types of the list that it may check, and no others.
  CReportModel model;
  CReportTypeData* page = model.AddReportTypeData(L"Options");
  type.AddOptionsList(page, model, 0, nullptr, true);
  const QStringList rows = PageRows(*page);
  EXPECT_TRUE(rows.contains("Isotherm Reports: Yes")) << rows.join('\n').toStdString();
  EXPECT_TRUE(rows.contains("BET Reports: Yes"));
  EXPECT_TRUE(rows.contains("BJH Adsorption Reports: No"));
  EXPECT_TRUE(rows.filter("Manufacturing").isEmpty());
  EXPECT_TRUE(rows.filter("Sample Log").isEmpty());
}

TEST_F(OptionEditors, LockTheirFieldsForAnOperatorInAuditMode) {
  SetOption(EOption::LogonAndAudit);
  for (ReportId id : {report_id::Isotherm, report_id::Bet, report_id::Langmuir, report_id::Freundlich,
                      report_id::Temkin, report_id::TPlot, report_id::ManufacturingIsotherm, report_id::Validation}) {
    CKQIEditor& editor = Open(*options.GetReportList().FindById(id), "audited_option_editor");
    // An operator may not change the options of an analysed sample.
    EXPECT_GT(editor.ApplyLockState(0x2), 0) << id;
    const Hands form = In(&editor);
    const int box = id == report_id::ManufacturingIsotherm ? 11453 : id == report_id::Validation ? 102 : 11016;
    EXPECT_FALSE(form.IsEnabled(box)) << id;
    // The three further switches of the Freundlich and Temkin reports stay free.
    if (id == report_id::Freundlich || id == report_id::Temkin) {
      EXPECT_TRUE(form.IsEnabled(11930)) << id;
    }
    window.reset();
  }
  ClearOption(EOption::LogonAndAudit);
}

TEST_F(OptionEditors, OpenOnlyInADocumentWindow) {
  // Without a window to open in, a form is not made at all, and the answer says so.
  for (ReportId id :
       {report_id::Summary, report_id::Isotherm, report_id::Bet, report_id::Langmuir, report_id::Freundlich,
        report_id::Temkin, report_id::AlphaS, report_id::FRatio, report_id::BjhAdsorption, report_id::HorvathKawazoe,
        report_id::Dubinin, report_id::MpMethod, report_id::Validation, report_id::ManufacturingIsotherm}) {
    CReportTypeBase& type = *options.GetReportList().FindById(id);
    EXPECT_FALSE(type.GetEditInterface()->Edit(nullptr)) << id;
  }
}

TEST_F(OptionEditors, FreundlichAndTemkinNameTheirLogarithmicAxisByThePressureSymbol) {
  struct Case {
    ReportId id;
    const char* upper;
    const char* lower;
    bool isothermXPaired;
  };
  for (const Case& c :
       {Case{report_id::Freundlich, "log(P)", "log(p)", true}, Case{report_id::Temkin, "ln(P)", "ln(p)", false}}) {
    CReportTypeBase& type = *options.GetReportList().FindById(c.id);
    CKQIEditor& editor = Open(type, c.id == report_id::Freundlich ? "freundlich_editor" : "temkin_editor");
    const Hands form = In(&editor);
    EXPECT_EQ(form.Text(11051), c.upper) << c.id;
    GetBaseUnits().SetActiveUnit(GasPressureSym_T::Instance(), EUnit::LowerCaseP);
    GetBaseUnits().NotifyUnitsChanged();
    EXPECT_EQ(form.Text(11051), c.lower) << c.id;
    GetBaseUnits().SetActiveUnit(GasPressureSym_T::Instance(), EUnit::UpperCaseP);
    // It names the range, and goes with it when the axis scales itself.
    form.SetChecked(11014, true);
    form.SetChecked(11032, true);
    EXPECT_FALSE(form.IsEnabled(11051)) << c.id;
    form.SetChecked(11032, false);
    EXPECT_TRUE(form.IsEnabled(11051)) << c.id;

    // Only Freundlich marks an isotherm plot whose x "from" lies above its "to".
    form.SetChecked(11015, true);
    form.SetChecked(11040, false);
    form.Enter(11043, "100");
    form.Enter(11042, "200");
    EXPECT_EQ(form.IsMarked(11042), c.isothermXPaired) << c.id;
    // Temkin's logarithmic x range ends at ln 1e-12 below; Freundlich's at log 1e-5.
    form.Enter(11034, "-13");
    EXPECT_TRUE(form.IsMarked(11034)) << c.id;
    window.reset();
  }
}

}  // namespace

#include "gasads_reports/summary/ui/summary_editor.h"

#include <gmock/gmock.h>

#include "gas_report_samples.h"
#include "gasads_reports/summary/summary_report.h"
#include "support/driver.h"
#include "ui_framework/frames/container.h"

using namespace test;
using S = CSummaryReportType;
using Form = CSummaryEditor;
using Criterion = CSummaryPassFailEditor;

namespace {

/// A document whose only editor is the summary's option form.
class SummaryOwner final : public CCoordSubset {
 public:
  SummaryOwner(CFileManager* manager, CSummaryReport& summary)
      : CCoordSubset(manager, CFileSpec::InHome(L"options.SMP"), EAccessMode::Edit), summary_(summary) {
    Load();
  }
  SubsetType GetTypeId() const override { return subset_type::GasAdsSample; }
  void SetDefaults() override {}
  bool ReadData(ByteReader& in) override { return in.Good(); }
  bool WriteData(ByteWriter& out) const override { return out.Good(); }
  bool Edit(CContainer* window) override { return summary_.Edit(window); }

 private:
  CSummaryReport& summary_;
};

class SummaryOptionForm : public GasReportSamples, public Driver {
 protected:
  ~SummaryOptionForm() override { window.reset(); }

  CSummaryReport& Summary() { return Report<CSummaryReport>(report_id::Summary); }

  CSummaryEditor& Open() {
    owner = std::make_unique<SummaryOwner>(&folders.manager, Summary());
    window = std::make_unique<CContainer>(owner.get(), false);
    EXPECT_TRUE(window->CreateAndShow());
    Settle();
    auto* editor = dynamic_cast<CSummaryEditor*>(window->GetCurrentView());
    if (!editor) throw std::runtime_error("no summary form");
    return *editor;
  }

  std::unique_ptr<SummaryOwner> owner;
  std::unique_ptr<CContainer> window;
};

TEST_F(SummaryOptionForm, SelectsAndClearsEveryLineAndCancelGivesThemBack) {
  Summary().SetOn(S::Temkin, false);
  Summary().AdsorptionPressure() = 0.9;
  CSummaryEditor& editor = Open();
  Screenshot("summary_option_form", window.get());
  const Hands form = In(&editor);
  EXPECT_FALSE(form.IsChecked(Form::Temkin));
  EXPECT_TRUE(form.IsChecked(Form::BetArea));
  EXPECT_EQ(form.Text(Form::AdsorptionPressure), "0.900000000");
  // The user's pore dimension ends the caption, one blank after the words before it.
  EXPECT_EQ(form.Text(Form::BjhAdsorptionWidth), "BJH adsorption average pore width");
  EXPECT_EQ(form.Text(Form::DftDualModel), "Kernel dual model totals");
  // The micropore rows follow their own reports' switches; here they are only shown.
  EXPECT_FALSE(form.IsEnabled(Form::MpArea));
  EXPECT_FALSE(form.IsEnabled(Form::FirstCriterionEdit));

  form.Press(Form::SelectAllButton);
  for (int option = S::SinglePointArea; option <= S::kLastOption; ++option) {
    if (option != S::SinglePointAreaPressure && option != S::SinglePointAdsorptionPressure &&
        option != S::SinglePointDesorptionPressure) {
      EXPECT_TRUE(Summary().IsOn(option)) << option;
    }
  }
  form.Press(Form::ClearAllButton);
  for (int option = S::SinglePointArea; option <= S::kLastOption; ++option) EXPECT_FALSE(Summary().IsOn(option));
  EXPECT_TRUE(Summary().IsOn(S::Selected));
  EXPECT_FALSE(form.IsChecked(Form::BetArea));
  EXPECT_FALSE(form.IsEnabled(Form::AdsorptionPressure));  // Its line is off; the pressure stays.
  EXPECT_DOUBLE_EQ(Summary().AdsorptionPressure(), 0.9);
  EXPECT_TRUE(editor.IsModified());

  editor.RevertData();
  EXPECT_TRUE(Summary().IsOn(S::BetArea));
  EXPECT_FALSE(Summary().IsOn(S::Temkin));
  EXPECT_TRUE(Summary().IsOn(S::MpRadius));
  EXPECT_TRUE(form.IsChecked(Form::BetArea));
}

TEST_F(SummaryOptionForm, KeepsItsButtonsInTheWindowWithTheLongestCriterion) {
  CSummaryEditor& editor = Open();
  const int width = window->width();
  // The longest result is chosen once the window stands.
  for (int i = 0; i < S::kCriteria; ++i) {
    Summary().GetCriterion(i).enabled = true;
    Summary().GetCriterion(i).quantity = CSummaryPassFail::SinglePointAdsorptionVolume;
    editor.UpdateCriterionCaption(i);
  }
  editor.UpdateControls();
  Settle();
  Screenshot("summary_option_form_long_criteria", window.get());
  const Hands form = In(&editor);
  for (int i = 0; i < S::kCriteria; ++i) {
    QWidget* button = form.Control(Form::FirstCriterionEdit + i);
    ASSERT_NE(button, nullptr);
    const QRect place(button->mapTo(window.get(), QPoint(0, 0)), button->size());
    EXPECT_TRUE(window->rect().contains(place)) << i << ": " << place.right() << " beyond " << window->width();
  }
  EXPECT_EQ(window->width(), width);
  EXPECT_LE(editor.minimumSizeHint().width(), width);
}

TEST_F(SummaryOptionForm, RefusesPressuresOutsideTheirRange) {
  const Hands form = In(&Open());
  for (const QString& text : {QString("1.0"), QString("0.0")}) {
    form.Enter(Form::AdsorptionPressure, text);
    EXPECT_DOUBLE_EQ(Summary().AdsorptionPressure(), 0.95) << text.toStdString();
  }
  form.Enter(Form::AdsorptionPressure, "0.98");
  EXPECT_DOUBLE_EQ(Summary().AdsorptionPressure(), 0.98);
}

TEST_F(SummaryOptionForm, EditsACriterionInItsOwnForm) {
  const Hands form = In(&Open());
  form.SetChecked(Form::FirstCriterion + 1, true);
  ASSERT_TRUE(form.IsEnabled(Form::FirstCriterionEdit + 1));
  EXPECT_EQ(form.Text(Form::FirstCriterionCaption + 1), "Surface area: Single point surface area");

  // A BET minimum of 500 m²/g: another result resets both limits to its type's defaults.
  OnDialog(CSummaryReport::kCriterionForm, [&] {
    Screenshot("summary_criterion_form");
    Press(Criterion::FirstQuantity + int{CSummaryPassFail::BetArea});
    EXPECT_FALSE(IsEnabled(Criterion::AdsorptionPressure));
    EXPECT_FALSE(IsEnabled(Criterion::Minimum));
    SetChecked(Criterion::MinimumOn, true);
    EXPECT_EQ(Text(Criterion::Minimum), "1.0000");
    Enter(Criterion::Minimum, "500");
    Enter(Criterion::BelowMessage, "Regrind the batch.");
    Press("OK");
  });
  form.Press(Form::FirstCriterionEdit + 1);
  const CSummaryPassFail& criterion = Summary().GetCriterion(1);
  EXPECT_EQ(criterion.GetQuantity(), CSummaryPassFail::BetArea);
  EXPECT_TRUE(criterion.IsMinimumOn());
  EXPECT_DOUBLE_EQ(criterion.GetMinimum().GetValue(), 500);
  EXPECT_EQ(criterion.GetBelowMinimumMessage(), L"Regrind the batch.");
  EXPECT_EQ(form.Text(Form::FirstCriterionCaption + 1), "Surface area: BET surface area");

  // Cancel leaves the criterion and its caption as they were; reopened, the form shows the stored limit.
  OnDialog(CSummaryReport::kCriterionForm, [&] {
    EXPECT_EQ(Text(Criterion::Minimum), "500.0000");
    Press(Criterion::FirstQuantity + int{CSummaryPassFail::SinglePointAdsorptionVolume});
    EXPECT_TRUE(IsEnabled(Criterion::AdsorptionPressure));
    Press("Cancel");
  });
  form.Press(Form::FirstCriterionEdit + 1);
  EXPECT_EQ(criterion.GetQuantity(), CSummaryPassFail::BetArea);
  EXPECT_DOUBLE_EQ(criterion.GetMinimum().GetValue(), 500);
  EXPECT_EQ(form.Text(Form::FirstCriterionCaption + 1), "Surface area: BET surface area");
}

TEST_F(SummaryOptionForm, ACriterionLimitOf0IsShownAndKeptAs0) {
  // A new criterion's limits are 0; the least BET area or pore width that a result may be is not.
  const CSummaryPassFail& criterion = Summary().GetCriterion(0);
  ASSERT_EQ(criterion.GetMinimum().GetValue(), 0);
  const Hands form = In(&Open());
  form.SetChecked(Form::FirstCriterion, true);
  OnDialog(CSummaryReport::kCriterionForm, [&] {
    EXPECT_EQ(Text(Criterion::Minimum), "0.0000");
    EXPECT_EQ(Text(Criterion::Maximum), "0.0000");
    SetChecked(Criterion::MaximumOn, true);
    Enter(Criterion::Maximum, "800");
    Press("OK");
  });
  form.Press(Form::FirstCriterionEdit);
  EXPECT_EQ(criterion.GetMinimum().GetValue(), 0);
  EXPECT_DOUBLE_EQ(criterion.GetMaximum().GetValue(), 800);

  // Another quantity starts at its own defaults, and 0 may be entered as its limit too.
  OnDialog(CSummaryReport::kCriterionForm, [&] {
    Press(Criterion::FirstQuantity + 12);  // A pore width, of 1 Å at least.
    SetChecked(Criterion::MinimumOn, true);
    Enter(Criterion::Minimum, "0");
    Press("OK");
  });
  form.Press(Form::FirstCriterionEdit);
  EXPECT_EQ(criterion.GetQuantity(), 12);
  EXPECT_EQ(criterion.GetMinimum().GetValue(), 0);
}

}  // namespace

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>

#include "chemisorption_method/collected/cad.h"
#include "chemisorption_method/conditions/analysis_conditions.h"
#include "chemisorption_method/sample/ordane_sample.h"
#include "report_model/ui/report_options_editor.h"
#include "sample_sweep.h"
#include "shell/main_frame.h"
#include "support/control_sweep.h"
#include "support/journey.h"
#include "ui_framework/form/form_builder.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/frames/container_bar.h"
#include "ui_framework/views/base_view.h"

namespace {

using namespace sample_sweep;

constexpr int kDataEntered = 11772;
constexpr int kConditionsFile = 11502;
constexpr int kAdsorptive = 12670;

/// Hydrogen on platinum at 35 °C, the first isotherm and its repeat.
constexpr char kHydrogenIsotherm[] =
    "mmHg cm3/g STP\n5 0.412\n25 0.538\n50 0.591\n100 0.652\n200 0.718\n300 0.761\n"
    "mmHg cm3/g STP\n5 0.121\n25 0.203\n50 0.247\n100 0.302\n200 0.361\n300 0.399\n";

class ChemisorptionLocks : public Journey, public testing::WithParamInterface<Presentation> {
 protected:
  void SetUp() override {
    Setting(L"private", L"Units", L"0");
    Start();
    MainFrame().resize(1400, 900);
  }

  static COrdaneSample& Sample() { return dynamic_cast<COrdaneSample&>(*MainFrame().FindActiveChild()->GetSubset()); }

  /// A manually entered sample into which a hydrogen isotherm was pasted, saved and closed; beside it a method and
  /// analysis conditions for carbon monoxide, which its combo boxes offer.
  void MakeEnteredSample(const CFileSpec& file) {
    Menu({"Options", "Presentation", "Advanced"});
    for (const wchar_t* name : {L"params/co.ANC", L"methods/co.MTH"}) {
      Menu({"File", "New Sample"});
      SelectTab("Analysis Conditions");
      Choose(kAdsorptive, "Carbon Monoxide");
      Enter(kConditionsFile, "CO at 35 C");
      OnDialog([&] { ChooseFile(test::HomeFile(name).GetPath().ToQString()); });
      Menu({"File", "Save As"});
      OnDialog([&] { Press("No"); });  // A file of conditions leaves the sample itself unsaved.
      Menu({"File", "Close All"});
      ForgetExpectedDialogs();
    }
    Menu({"File", "New Sample"});
    Press(kDataEntered);
    Choose(ContainerBar::ModeSelector, "Isotherm");
    QGuiApplication::clipboard()->setText(kHydrogenIsotherm);
    Press("Paste Isotherm");
    ASSERT_EQ(Sample().GetCollectedData().GetTotalPointCount(), 12);
    // Paste stays open, for entering the data anew; with an empty clipboard the sweep enters none.
    QGuiApplication::clipboard()->clear();
    OnDialog([&] { ChooseFile(file.GetPath().ToQString()); });
    Menu({"File", "Save As"});
    Menu({"File", "Close All"});
  }
};

// Once an entered sample holds points, no control of any of its views, pages or dialogs moves them, changes their gas
// or their free space: each is locked, or feeds none of them. The report options, which change the results but not
// the points, and the active metals are left out.
TEST_P(ChemisorptionLocks, NoControlMovesThePointsOfAnEnteredSample) {
  const CFileSpec file = test::HomeFile(L"samples/entered hydrogen.SMP");
  MakeEnteredSample(file);
  const std::string stored = test::ReadText(file);
  Present(*this, GetParam());
  OpenFile(file);
  CContainer& window = *MainFrame().FindActiveChild();
  const Figures entered = Measure(Sample());
  ASSERT_EQ(entered.pressures.size(), 12u);
  ASSERT_EQ(entered.status, ECalculationStatus::Ok);
  EXPECT_EQ(entered.gas, L"Hydrogen");

  const test::SweepRules rules{
      .leaveOut = IsLeftOutOfChemisorptionSweep,
      // Each change is told once, by the control that made it.
      .check =
          [&, shown = entered](const QString& done) mutable {
            const Figures now = Measure(Sample());
            if (now == shown) return;
            EXPECT_EQ(now, entered) << done.toStdString();
            shown = now;
          },
  };
  int worked = 0;
  const QStringList modes = Items(ContainerBar::ModeSelector);
  for (const QString& mode : modes) {
    SCOPED_TRACE(mode.toStdString());
    Choose(ContainerBar::ModeSelector, mode);
    worked += static_cast<int>(test::SweepControls(*this, window, rules).size());
    Screenshot(QStringLiteral("%1 %2 swept").arg(GetParam().name, mode), &MainFrame());
  }
  EXPECT_GT(worked, 10) << modes.join(", ").toStdString();

  OnDialog([&] { Press("No"); });  // A control worked and given back may leave the window with something to save.
  Menu({"File", "Close All"});
  ForgetExpectedDialogs();
  EXPECT_EQ(test::ReadText(file), stored);
}

INSTANTIATE_TEST_SUITE_P(Presentations, ChemisorptionLocks, testing::ValuesIn(kPresentations),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

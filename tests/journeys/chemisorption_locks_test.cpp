#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>

#include "chemisorption_method/collected/cad.h"
#include "chemisorption_method/conditions/analysis_conditions.h"
#include "chemisorption_method/sample/ordane_sample.h"
#include "report_model/ui/report_options_editor.h"
#include "shell/main_frame.h"
#include "support/control_sweep.h"
#include "support/journey.h"
#include "ui_framework/form/form_builder.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/frames/container_bar.h"
#include "ui_framework/views/base_view.h"

namespace {

constexpr int kDataEntered = 11772;
constexpr int kConditionsFile = 11502;
constexpr int kAdsorptive = 12670;
constexpr int kPassword = 1021;
/// The basic page's choice of report options.
constexpr int kReportOptionsFile = 11789;

/// Hydrogen on platinum at 35 °C, the first isotherm and its repeat.
constexpr char kHydrogenIsotherm[] =
    "mmHg cm3/g STP\n5 0.412\n25 0.538\n50 0.591\n100 0.652\n200 0.718\n300 0.761\n"
    "mmHg cm3/g STP\n5 0.121\n25 0.203\n50 0.247\n100 0.302\n200 0.361\n300 0.399\n";

/// What the reports make of a sample's points. The quantities are those of the whole sample, so that a mass changed
/// and given back, which only rescales the quantities per gram, leaves them as they are.
struct Figures {
  std::vector<double> pressures;
  std::vector<double> quantities;
  CStr gas;
  CStr formula;
  double nonIdealityFactor = 0;
  double densityConversionFactor = 0;
  double warmFreeSpace = 0;
  double coldFreeSpace = 0;
  bool freeSpaceEstimated = false;
  double temperature = 0;
  ECalculationStatus status = ECalculationStatus::NoData;

  bool operator==(const Figures&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Figures& figures) {
  out << figures.gas.ToUtf8() << " (" << figures.formula.ToUtf8() << "), factors " << figures.nonIdealityFactor << ", "
      << figures.densityConversionFactor << "; free space " << figures.warmFreeSpace << ", " << figures.coldFreeSpace
      << (figures.freeSpaceEstimated ? " estimated" : "") << "; " << figures.temperature << " K; status "
      << static_cast<int>(figures.status) << "; points";
  for (std::size_t i = 0; i < figures.pressures.size(); ++i)
    out << " " << figures.pressures[i] << ":" << figures.quantities[i];
  return out;
}

Figures Measure(COrdaneSample& sample) {
  CAD data(sample);
  Figures figures;
  figures.status = sample.GetCollectedData().FillReportData(data);
  for (const CAD::ETable table : {CAD::ETable::First, CAD::ETable::Repeat}) {
    for (const CPressureData& point : data.GetTable(table)) {
      figures.pressures.push_back(point[CPressureData::AbsolutePressure]);
      figures.quantities.push_back(point[CPressureData::QuantityAdsorbed]);
    }
  }
  const CAD::SGas& gas = data.GetGas();
  figures.gas = gas.name;
  figures.formula = gas.formula;
  figures.nonIdealityFactor = gas.nonIdealityFactor;
  figures.densityConversionFactor = gas.densityConversionFactor;
  figures.warmFreeSpace = data.GetFreeSpace1();
  figures.coldFreeSpace = data.GetFreeSpace2();
  figures.freeSpaceEstimated = data.IsFreeSpaceKindSet();
  figures.temperature = data.GetTemperature();
  return figures;
}

/// How the sample's window is presented.
struct Presentation {
  const char* name;
  bool restricted;
  bool advanced;
};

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

  void Present(const Presentation& presentation) {
    if (!presentation.restricted)
      return Menu({"Options", "Presentation", presentation.advanced ? "Advanced" : "Basic"});
    OnDialog([&] {
      Type(kPassword, "sesame");
      Press("OK");
    });
    Menu({"Options", "Presentation", "Restricted"});
    if (!presentation.advanced) return;
    OnDialog([&] {
      Type(kPassword, "sesame");
      Press("OK");
    });
    Menu({"Options", "Advanced Presentation"});
  }
};

// Once an entered sample holds points, no control of any of its views, pages or dialogs moves them, changes their gas
// or their free space: each is locked, or feeds none of them. The report options, which change the results but not
// the points, and the active metals are left out.
TEST_P(ChemisorptionLocks, NoControlMovesThePointsOfAnEnteredSample) {
  const CFileSpec file = test::HomeFile(L"samples/entered hydrogen.SMP");
  MakeEnteredSample(file);
  const std::string stored = test::ReadText(file);
  Present(GetParam());
  OpenFile(file);
  CContainer& window = *MainFrame().FindActiveChild();
  const Figures entered = Measure(Sample());
  ASSERT_EQ(entered.pressures.size(), 12u);
  ASSERT_EQ(entered.status, ECalculationStatus::Ok);
  EXPECT_EQ(entered.gas, L"Hydrogen");

  const test::SweepRules rules{
      .leaveOut =
          [](const QWidget& widget) {
            const auto* view = dynamic_cast<const CKQBaseView*>(&widget);
            if (view && view->GetTemplateId() == COrdaneROEditor::kTemplateId) return true;
            if (form::ControlId(widget) == kReportOptionsFile) return true;
            const auto* button = qobject_cast<const QAbstractButton*>(&widget);
            return button && hand::PlainCaption(button->text()) == "Active Metals";
          },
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

INSTANTIATE_TEST_SUITE_P(Presentations, ChemisorptionLocks,
                         testing::Values(Presentation{"Basic", false, false}, Presentation{"Advanced", false, true},
                                         Presentation{"RestrictedBasic", true, false},
                                         Presentation{"RestrictedAdvanced", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

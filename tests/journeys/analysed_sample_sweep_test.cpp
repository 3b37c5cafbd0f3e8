#include <QDir>
#include <QMessageBox>
#include <sstream>

#include "gas_sample_journey.h"
#include "sample_sweep.h"
#include "samples/sample_log.h"
#include "support/analysis_journey.h"
#include "support/captured_messages.h"
#include "support/control_sweep.h"
#include "texts/adsorptive_editors.h"

// Every control and file dialog of a sample that was analysed, of either kind and in every presentation, each dialog
// that opens a file offered every shipped property file and two older ones that give no molecular weight: another
// gas's file moves no point, a load or an edit that moves one leaves a line in the sample's log, and only the controls
// named here move any.

namespace {

using namespace sample_sweep;
using testing::ElementsAreArray;

/// What the points of a sample are: its figures, and what names their gas and their state.
struct Snapshot {
  std::vector<double> values;
  std::string words;
};

bool IsMoved(const Snapshot& was, const Snapshot& now) {
  if (was.words != now.words || was.values.size() != now.values.size()) return true;
  for (std::size_t i = 0; i < was.values.size(); ++i) {
    if (std::abs(now.values[i] - was.values[i]) > 1e-9 * std::max(1.0, std::abs(was.values[i]))) return true;
  }
  return false;
}

/// A sweep, and whether it says Yes to loading a file whose gas cannot be told, as a user who chose the file would.
struct Sweep {
  Presentation presentation;
  bool loadsUntoldGas;
};

std::string NameOf(const testing::TestParamInfo<Sweep>& info) {
  return std::string(info.param.presentation.name) + (info.param.loadsUntoldGas ? "SayingYes" : "");
}

const Sweep kSweeps[] = {
    {kPresentations[0], false}, {kPresentations[1], false}, {kPresentations[2], false},
    {kPresentations[3], false}, {kPresentations[0], true},  {kPresentations[1], true},
};

/// The file named after "offered" in what a sweep did; empty for another control.
QString OfferedFile(const QString& done) {
  const qsizetype at = done.lastIndexOf(QStringLiteral(": offered \""));
  return at < 0 ? QString() : done.mid(at + 11).chopped(1);
}

/// The control that a sweep worked, by its kind, id and caption, without its window and what was done to it.
QString ControlOf(const QString& done) {
  const QString control = done.left(done.lastIndexOf(QStringLiteral(": ")));
  return control.mid(control.lastIndexOf(QStringLiteral(" | ")) + 3);
}

/// The loads of property files.
const QString kChemisorptionLoad = QStringLiteral("button 103 \"Load Gas Properties\"");
const QString kFreeSpaceLoad = QStringLiteral("button 11941 \"Load\"");

template <class Base>
class AnalysedSampleSweep : public Base, public testing::WithParamInterface<Sweep> {
 protected:
  /// Every shipped property file, and carbon dioxide's without its weight and in the first layout, which gave none.
  static QStringList PropertyFiles() {
    const CFileSpec shipped = test::HomeFile(L"params/Carbon Dioxide.FPI");
    std::string text = test::ReadText(shipped);
    std::istringstream in(text);
    std::string firstLayout;
    for (std::string line; std::getline(in, line);) {
      const std::string key = line.substr(0, line.find('\t'));
      const bool constant = key == "MW" || key == "MFC" || key == "Kalrez" || key == "HSD" || key == "Tcrit" ||
                            key == "Pcrit" || key == "Ttrip" || key == "Ptrip";
      if (!key.starts_with("FPIv") && key != "psub" && !constant) firstLayout += line + '\n';
    }
    const std::size_t weight = text.find("\nMW\t") + 4;
    text.replace(weight, text.find('\n', weight) - weight, "0");
    test::WriteFile(test::HomeFile(L"params/no weight.FPI"), text);
    test::WriteFile(test::HomeFile(L"params/first layout.FPI"), firstLayout);
    QStringList files;
    const QDir params(test::HomeFile(L"params/").GetPath().ToQString());
    for (const QString& name : params.entryList({"*.FPI"}, QDir::Files, QDir::Name)) files << params.filePath(name);
    EXPECT_EQ(files.size(), 13);
    return files;
  }

  /// Sweeps every view of the active window, each file dialog offered `files`. `measure` tells what the points are
  /// and `logLines` how long the sample's log is; the files of `ownGas` are the sample's gas's, and the controls of
  /// `unlogged` change a report's correction, not the data. Returns the controls after which a point had moved, each
  /// once.
  QStringList SweepAnalysed(const std::function<Snapshot()>& measure, const std::function<int()>& logLines,
                            const QString& ownGas, const QStringList& unlogged,
                            std::function<bool(const QWidget&)> leaveOut = {}) {
    const QStringList files = PropertyFiles();
    Snapshot shown = measure();
    int logged = logLines();
    QStringList moved;
    const test::SweepRules rules{
        .leaveOut = std::move(leaveOut),
        .check =
            [&](const QString& done) {
              const Snapshot now = measure();
              if (IsMoved(shown, now)) {
                const QString file = OfferedFile(done);
                // A file whose gas cannot be told comes in only when the user says so.
                const bool untold =
                    GetParam().loadsUntoldGas && (file == "no weight.FPI" || file == "first layout.FPI");
                EXPECT_TRUE(file.isEmpty() || file == ownGas || untold) << "another gas's file: " << done.toStdString();
                // Whatever moved the points, a load or an edit of what the data rests on, the log says so.
                if (!unlogged.contains(ControlOf(done))) {
                  EXPECT_GT(logLines(), logged) << "not logged: " << done.toStdString();
                }
                if (!moved.contains(ControlOf(done))) moved << ControlOf(done);
                shown = now;
              }
              logged = logLines();
            },
        .answer =
            [&](QMessageBox& box) {
              const CStr text(box.text());
              const bool untold = test::MatchesText(text, text::PropertiesOfUntoldGas) ||
                                  test::MatchesText(text, text::PropertiesForUntoldGas);
              if (untold && GetParam().loadsUntoldGas) return hand::Click(*box.button(QMessageBox::Yes));
              test::DeclineQuestion(box);
            },
        .offeredFiles = files,
    };
    CContainer& window = *Base::MainFrame().FindActiveChild();
    int worked = 0;
    for (const QString& view : this->Items(ContainerBar::ModeSelector)) {
      SCOPED_TRACE(view.toStdString());
      this->Choose(ContainerBar::ModeSelector, view);
      worked += static_cast<int>(test::SweepControls(*this, window, rules).size());
    }
    EXPECT_GT(worked, 10);
    return moved;
  }

  void CloseAskingNothingOrNo() {
    this->OnDialog([this] { this->Press("No"); });
    Driver::Menu({"File", "Close All"});
    this->ForgetExpectedDialogs();
  }
};

using ChemisorptionAnalysed = AnalysedSampleSweep<AnalysisJourney>;

Snapshot Take(COrdaneSample& sample) {
  const Figures figures = Measure(sample);
  Snapshot snapshot{figures.pressures, (std::ostringstream() << figures.gas.ToUtf8() << " " << figures.formula.ToUtf8()
                                                             << " " << static_cast<int>(figures.status))
                                           .str()};
  snapshot.values.insert(snapshot.values.end(), figures.quantities.begin(), figures.quantities.end());
  snapshot.values.insert(snapshot.values.end(), {figures.nonIdealityFactor, figures.densityConversionFactor,
                                                 figures.warmFreeSpace, figures.coldFreeSpace, figures.temperature});
  return snapshot;
}

// A hydrogen sample that the demo unit analysed, at the sample's temperature, where the gas's properties reduce every
// point.
TEST_P(ChemisorptionAnalysed, OnlyTheSamplesOwnGasMovesItsPointsAndEachChangeThatDoesIsLogged) {
  Start();
  StartSamples({L"h2"});
  ASSERT_TRUE(RunToEnd());
  Present(*this, GetParam().presentation);
  OpenFile(SampleFile(L"h2"));
  const auto sample = [] { return &dynamic_cast<COrdaneSample&>(*MainFrame().FindActiveChild()->GetSubset()); };
  ASSERT_EQ(sample()->GetTypeWord(), sample_status::Complete);
  // The gas's properties, from a file or, with the filler rod of the report options, the hard-sphere diameter by
  // which the pressures are corrected, as the report options' own diameter corrects them. A restricted user changes
  // neither.
  const QString diameter = QStringLiteral("edit 11412 \"Hard-sphere diameter:\"");
  const QStringList moved =
      SweepAnalysed([&] { return Take(*sample()); }, [&] { return sample()->GetSampleLog()->GetEntryCount(); },
                    "Hydrogen.FPI", {diameter}, IsLeftOutOfChemisorptionSweep);
  const QStringList allowed{kChemisorptionLoad, diameter};
  for (const QString& control : moved) EXPECT_TRUE(allowed.contains(control)) << control.toStdString();
  if (GetParam().presentation.restricted) {
    EXPECT_THAT(moved, testing::IsEmpty());
  }
  if (GetParam().loadsUntoldGas) {
    EXPECT_TRUE(moved.contains(kChemisorptionLoad));
  }
  CloseAskingNothingOrNo();
}

INSTANTIATE_TEST_SUITE_P(Sweeps, ChemisorptionAnalysed, testing::ValuesIn(kSweeps), NameOf);

using GasAdsorptionAnalysed = AnalysedSampleSweep<GasSampleJourney>;

// A nitrogen sample converted from an .MGD record, and so complete, whose free spaces were entered after: the gas's
// compressibility reduces every point.
TEST_P(GasAdsorptionAnalysed, OnlyTheSamplesOwnGasMovesItsPointsAndEachChangeThatDoesIsLogged) {
  const CFileSpec file = ConvertMeasuredRecord(L"old nitrogen");
  Menu({"Options", "Presentation", "Advanced"});
  OpenFile(file);
  Choose(ContainerBar::ModeSelector, "Isotherm");
  Press(IsothermPage::ModeEntered);
  Enter(IsothermPage::WarmEntered, "8.0000");
  Enter(IsothermPage::ColdEntered, "20.0000");
  Press(ContainerBar::SaveButton);
  Menu({"File", "Close All"});

  Present(*this, GetParam().presentation);
  OpenFile(file);
  ASSERT_EQ(ShownGas()->GetTypeWord(), sample_status::Complete);
  const auto snapshot = [] {
    const gas_journey::Isotherm isotherm = Take();
    Snapshot taken{isotherm.absolute, isotherm.gas};
    for (const auto* values : {&isotherm.relative, &isotherm.whole})
      taken.values.insert(taken.values.end(), values->begin(), values->end());
    taken.values.insert(taken.values.end(), {isotherm.warm, isotherm.cold});
    return taken;
  };
  const QStringList moved = SweepAnalysed(
      snapshot, [] { return ShownGas()->GetSampleLog()->GetEntryCount(); }, "Nitrogen.FPI", {},
      [](const QWidget& widget) { return dynamic_cast<const CROBaseEditor*>(&widget) != nullptr; });
  // What the measured data's Po and temperature form and its free-space form change after the analysis: Po and the
  // bath temperature, the free space and the gas's non-ideality. A restricted user loads no property file.
  const QStringList allowed{QStringLiteral("radio 11712 \"Po entered; temperature computed from Po\""),
                            QStringLiteral("radio 11713 \"Po computed from the entered bath temperature\""),
                            QStringLiteral("edit 11741 \"Entered Po:\""),
                            QStringLiteral("edit 11745 \"Bath temperature:\""),
                            QStringLiteral("radio 100 \"Measured\""),
                            QStringLiteral("radio 104 \"From the sample tube\""),
                            QStringLiteral("edit 108 \"Warm free space:\""),
                            QStringLiteral("edit 111 \"Cold free space:\""),
                            QStringLiteral("check 11945 \"Property data verified\""),
                            kFreeSpaceLoad};
  for (const QString& control : moved) EXPECT_TRUE(allowed.contains(control)) << control.toStdString();
  if (GetParam().presentation.restricted) {
    EXPECT_FALSE(moved.contains(kFreeSpaceLoad));
  }
  if (GetParam().loadsUntoldGas) {
    EXPECT_TRUE(moved.contains(kFreeSpaceLoad));
  }
  CloseAskingNothingOrNo();
}

INSTANTIATE_TEST_SUITE_P(Sweeps, GasAdsorptionAnalysed, testing::ValuesIn(kSweeps), NameOf);

}  // namespace

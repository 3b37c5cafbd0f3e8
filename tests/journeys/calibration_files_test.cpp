#include <QFile>

#include "calibration_journey.h"
#include "degas/calibration/cal_system_dsg.h"
#include "degas/system/drystage_chain.h"
#include "degas/system/instrument_system_529.h"
#include "degas/ui/unit_config_dialog.h"
#include "instrument/ui/analyzer_config_form.h"
#include "support/faulty_files.h"
#include "texts/calibration_runs.h"
#include "texts/degas_calibration.h"

namespace {

/// A calibration of one kind of unit, and where its outcome shows.
struct Calibrating {
  const char* name;
  const wchar_t* file;  ///< In the home folder.
  std::function<void()> start;
  /// Once the calibration has been started: lets it run to its end.
  std::function<void()> finish;
  /// What the unit's window shows of the calibration: its date.
  std::function<QString()> shown;
  std::function<bool()> running;
};

class CalibrationFiles : public CalibrationJourney {
 protected:
  enum class ELocked { AtProgramStart, BeforeTheCalibration, DuringTheCalibration };
  enum class EFreed { WhileRunning, AtTheExitQuestion, Never };

  static CInstrumentSystem529& DegasUnit() { return *CDrystageChain::GetChain()->GetUnitSystem(0); }

  /// The date of the 1000 mmHg transducer's zero at the manifold, in Unit Configuration > Pressure Details.
  QString ShownZero() {
    QString shown;
    OnDialog([&] {
      OnDialog([&] {
        shown = Text(2365).trimmed();
        Screenshot("pressure-details");
        Press("Close");
      });
      Press(analyzer_config::PressureDetails);
      Press("Cancel");
    });
    Menu({"Unit 1", "Unit Configuration"});
    return shown;
  }

  /// The date of the degas unit's servo calibration, in its Unit Configuration.
  QString ShownServo() {
    QString shown;
    OnDialog(7021, [&] {
      shown = Text(unit_config::CalServoDate);
      Screenshot("degas-unit-configuration");
      Press("Cancel");
    });
    Menu({"Degas", "Unit 1", "Unit Configuration..."});
    return shown;
  }

  const Calibrating analyzerZero{"the analyzer's zero",
                                 L"Hardware/calDEMO1.dat",
                                 [this] {
                                   SetOption(EOption::ServiceMode);
                                   Menu(Item("Zero Transducers"));
                                   Press(kGo);
                                 },
                                 [] { ASSERT_TRUE(AdvanceUntil(IsUnitFree, kScriptMs)); },
                                 [this] { return ShownZero(); },
                                 [] { return !IsUnitFree(); }};
  const Calibrating degasServo{"the degas unit's servo valve",
                               L"Drystage/calDEMO2.dat",
                               [this] {
                                 Menu({"Degas", "Unit 1", "Calibrate Servo Valve..."});
                                 Press("Start");
                               },
                               [] {
                                 Advance(6000);
                                 EXPECT_TRUE(Journey::TakeNotice(text::DsgServoCalibrated))
                                     << "the unit has calibrated";
                               },
                               [this] { return ShownServo(); },
                               [] { return DegasUnit().GetConfig()->IsLocked(); }};
};

TEST_F(CalibrationFiles, EachKeepsWhatItsFileRefusesUntilTheFileTakesItAndTheExitAsksAboutIt) {
  struct Case {
    const Calibrating& calibration;
    ELocked locked;
    EFreed freed;
  };
  const Case cases[] = {
      {analyzerZero, ELocked::BeforeTheCalibration, EFreed::WhileRunning},
      {analyzerZero, ELocked::DuringTheCalibration, EFreed::AtTheExitQuestion},
      {analyzerZero, ELocked::AtProgramStart, EFreed::WhileRunning},
      {analyzerZero, ELocked::DuringTheCalibration, EFreed::Never},
      {degasServo, ELocked::BeforeTheCalibration, EFreed::AtTheExitQuestion},
      {degasServo, ELocked::DuringTheCalibration, EFreed::WhileRunning},
      {degasServo, ELocked::AtProgramStart, EFreed::AtTheExitQuestion},
      {degasServo, ELocked::BeforeTheCalibration, EFreed::Never},
  };
  test::FaultyFiles files;  // Before the units' files open.
  files.SetCause(EPERM);    // As a file that has been made immutable.
  StartInService();
  for (const Case& row : cases) {
    const Calibrating& calibration = row.calibration;
    SCOPED_TRACE(testing::Message() << calibration.name << ", locked " << static_cast<int>(row.locked) << ", freed "
                                    << static_cast<int>(row.freed));
    const CFileSpec path = test::HomeFile(calibration.file);
    const QString file = path.GetPath().ToQString();
    const QFile::Permissions writable = QFile::permissions(file);
    files.RestrictTo(path.GetFileName().Str());
    // A file that cannot be written when the program starts opens read-only, and for writing only once it may be.
    const char* cause = row.locked == ELocked::AtProgramStart ? "Permission denied" : "Operation not permitted";
    if (row.locked == ELocked::AtProgramStart) {
      ASSERT_TRUE(Exit());
      ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
      StartInService();
      // The degas unit's copy is saved with every block that the unit sends, also the first; the analyzer's only when
      // it changes. What the file was read with waits for nothing, and the calibration that follows is told of.
      Advance(1000);
      EXPECT_FALSE(Journey::TakeNotice(text::CalibrationKept));
    }
    const Bytes stored = test::ReadFile(path);
    const QString before = calibration.shown();
    if (row.locked == ELocked::BeforeTheCalibration) files.Inject(test::FaultyFiles::EFault::FailFromThenOn);
    calibration.start();
    if (row.locked == ELocked::DuringTheCalibration) {
      Advance(200);
      ASSERT_TRUE(calibration.running());
      files.Inject(test::FaultyFiles::EFault::FailFromThenOn);
    }
    calibration.finish();
    Advance(20'000);

    // Told once, with the file and the system's cause; what the window shows is what is in force.
    const std::vector<QString> told = OpenNotices(text::CalibrationKept);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0].contains(path.GetFileName().ToQString())) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains(cause)) << told[0].toStdString();
    EXPECT_TRUE(Journey::TakeNotice(text::CalibrationKept));
    EXPECT_FALSE(Journey::TakeNotice(text::TransducersZeroed)) << "nothing says that it is done";
    const QString calibrated = calibration.shown();
    EXPECT_NE(calibrated, before);
    EXPECT_EQ(test::ReadFile(path), stored);

    const auto free = [&] {
      ASSERT_TRUE(QFile::setPermissions(file, writable));
      files.Heal();
    };
    switch (row.freed) {
      case EFreed::WhileRunning:
        free();
        // Saved within the 5 s of a retry, and said so once.
        ASSERT_TRUE(AdvanceUntil([&] { return test::ReadFile(path) != stored; }, 5'100));
        EXPECT_EQ(OpenNotices(text::CalibrationSavedAfterWait).size(), 1u);
        EXPECT_TRUE(Journey::TakeNotice(text::CalibrationSavedAfterWait));
        Advance(20'000);
        EXPECT_TRUE(OpenNotices(text::CalibrationKept).empty());
        ASSERT_TRUE(Exit()) << "nothing waits, so nothing is asked";
        break;
      case EFreed::AtTheExitQuestion:
        // Cancel keeps the program running, and the calibration waiting; another try saves it once the file is free.
        OnMessage(text::CalibrationUnsavedAtEnd, "Cancel");
        ASSERT_FALSE(Exit());
        EXPECT_EQ(test::ReadFile(path), stored);
        OnMessage(text::CalibrationUnsavedAtEnd, "Yes");
        OnDialog([&] {
          const auto asks = [](const QLabel* label) {
            return test::MatchesText(label->text(), text::CalibrationUnsavedAtEnd);
          };
          EXPECT_TRUE(std::ranges::any_of(QApplication::activeModalWidget()->findChildren<QLabel*>(), asks));
          free();
          // The question stays true while it stands: the next try is its Yes.
          Advance(12'000);
          EXPECT_EQ(test::ReadFile(path), stored);
          EXPECT_TRUE(OpenNotices(text::CalibrationSavedAfterWait).empty());
          Press("Yes");
        });
        ASSERT_TRUE(Exit());
        break;
      case EFreed::Never:
        OnMessage(text::CalibrationUnsavedAtEnd, "No");
        ASSERT_TRUE(Exit());
        free();
        break;
    }
    EXPECT_EQ(test::ReadFile(path) != stored, row.freed != EFreed::Never);
    StartInService();
    EXPECT_EQ(calibration.shown(), row.freed == EFreed::Never ? before : calibrated);
    EXPECT_TRUE(OpenNotices(text::CalibrationKept).empty());
  }
}

TEST_F(CalibrationFiles, ACopyThatItsFileHoldsIsNeitherToldNorAskedAboutWhenTheFileRefusesIt) {
  test::FaultyFiles files;
  files.SetCause(EPERM);
  files.RestrictTo(L"calDEMO2.dat");
  StartInService();
  const CFileSpec path = test::HomeFile(L"Drystage/calDEMO2.dat");
  const QString file = path.GetPath().ToQString();
  const QFile::Permissions writable = QFile::permissions(file);
  ASSERT_TRUE(Exit());
  const Bytes stored = test::ReadFile(path);
  // Locked as the program starts, and while it runs: the unit's first block, and each later one, leave the copy as
  // the file holds it.
  ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
  StartInService();
  files.Inject(test::FaultyFiles::EFault::FailFromThenOn);
  Advance(20'000);
  EXPECT_TRUE(OpenNotices(text::CalibrationKept).empty());
  EXPECT_TRUE(Exit()) << "nothing waits, so nothing is asked";
  EXPECT_EQ(test::ReadFile(path), stored);
  ASSERT_TRUE(QFile::setPermissions(file, writable));
  files.Heal();
}

}  // namespace

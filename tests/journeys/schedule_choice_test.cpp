#include <QComboBox>
#include <QFile>

#include "shell/file_subsystem.h"
#include "support/journey.h"

namespace {

const QStringList kEditSchedule{"Degas", "Unit 1", "Edit Diagnostic Schedule..."};

using ScheduleChoiceJourney = Journey;

TEST_F(ScheduleChoiceJourney, TheTestChosenAmongTestsOfOneTitleStaysChosenAndIsAddedAndListedByItsFile) {
  Start();
  const CStr folder = GetFileSubsystem()->GetDirectory(EDirectoryKind::ScriptTemplate).GetFolderText();
  const QString example = (folder + L"Example Readings.DAV-529").ToQString();
  for (const QString name : {"second.DAV-529", "third.DAV-529"})
    ASSERT_TRUE(QFile::copy(example, (folder + CStr(name)).ToQString()));
  const QString third = "Example readings (third.DAV-529)";

  OnDialog(2333, [&] {
    Choose(2342, third);
    // The list is made anew each time it opens, and still shows the test that was chosen.
    auto* combo = Control<QComboBox>(2342);
    ASSERT_NE(combo, nullptr);
    combo->showPopup();
    combo->hidePopup();
    Settle();
    EXPECT_EQ(combo->currentText(), third);
    Press("Add");
    // The row names the file added as the choice did.
    EXPECT_EQ(CellText(2349, 0, 0), third);
    Press("Cancel");
  });
  Menu(kEditSchedule);
  EXPECT_FALSE(ForgetExpectedDialogs());
  EXPECT_TRUE(Exit());
}

}  // namespace

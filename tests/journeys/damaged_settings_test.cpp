#include <QDialog>
#include <QLabel>

#include "foundation/profile.h"
#include "instrument/startup/init_startup_type.h"
#include "instrument/unit/instrument_system_5917.h"
#include "shell/main_frame.h"
#include "support/captured_messages.h"
#include "support/journey.h"
#include "texts/unit_startup.h"

namespace {

using testing::HasSubstr;

struct SDamagedFile {
  const char* name;
  std::string bytes;
  bool analyzerStarts;
  bool degasUnitStarts;
  /// What the notice at the start says, one line a part; nothing when there is no notice.
  std::vector<std::string> said;
};

std::string Sound(const std::string& units, const std::string& serial) {
  return "[private]\nUnits=" + units + "\nDrystages=1\n\n[Unit 1]\nSerial=" + serial +
         "\n\n[Drystage 1]\nSerial=DEMO2\n";
}

const char kUnitsMissing[] = "Units in [private], the number of analyzers, is missing: no analyzer is started.";
const char kDrystagesMissing[] =
    "Drystages in [private], the number of degas units, is missing: no degas unit is started.";

class DamagedSettings : public Journey {
 protected:
  /// The text of the notice that tells of settings that cannot be read, which it closes; empty when there is none.
  static std::string TakeSettingsNotice() {
    std::string said;
    for (QDialog* notice : MainFrame().findChildren<QDialog*>()) {
      if (!notice->isVisible()) continue;
      for (const QLabel* label : notice->findChildren<QLabel*>()) {
        if (!test::MatchesText(label->text(), text::StartSettingsUnread)) continue;
        said += label->text().toStdString();
        Close(notice);
        break;
      }
    }
    return said;
  }
};

TEST_F(DamagedSettings, TheStartSaysInOneNoticeWhichSettingItCannotReadAndWhatItDoesInstead) {
  const std::vector<SDamagedFile> files = {
      {"line ends of carriage returns alone",
       "[private]\rUnits=1\rDrystages=1\r\r[Unit 1]\rSerial=DEMO1\r\r[Drystage 1]\rSerial=DEMO2\r",
       true,
       true,
       {}},
      {"line ends of carriage returns and line feeds",
       "[private]\r\nUnits=1\r\nDrystages=1\r\n[Unit 1]\r\nSerial=DEMO1\r\n[Drystage 1]\r\nSerial=DEMO2\r\n",
       true,
       true,
       {}},
      {"empty", "", false, false, {kUnitsMissing, kDrystagesMissing}},
      {"binary",
       std::string("\x00\x01\x02\xfe\xff\x80\x00[\x00p\x00r\x00", 14),
       false,
       false,
       {"holds characters that no settings file holds", kUnitsMissing, kDrystagesMissing}},
      {"no section headings",
       "Units=1\nDrystages=1\nSerial=DEMO1\n",
       false,
       false,
       {"Settings stand before the first section heading", kUnitsMissing, kDrystagesMissing}},
      {"cut short in the serial number's key",
       "[private]\nUnits=1\nDrystages=1\n\n[Unit 1]\nSer",
       false,
       false,
       {"Serial in [Unit 1], the unit's serial number, is missing or empty: Unit 1 is not started."}},
      {"a count that is no number",
       Sound("abc", "DEMO1"),
       false,
       true,
       {"Units in [private], the number of analyzers, reads \"abc\", which is no number from 0 up: no analyzer is "
        "started."}},
      {"a count below 0", Sound("-1", "DEMO1"), false, true, {"reads \"-1\", which is no number from 0 up"}},
      {"a count with more after its digits", Sound("1x", "DEMO1"), false, true, {"reads \"1x\""}},
      {"a serial number of 5,000 characters",
       Sound("1", "DEMO1" + std::string(4995, '7')),
       false,
       true,
       {"Serial in [Unit 1], the unit's serial number, is 5000 characters long, where at most 79 are read: Unit 1 is "
        "not started."}},
      {"an empty serial number",
       Sound("1", ""),
       false,
       true,
       {"Serial in [Unit 1], the unit's serial number, is missing"}},
  };
  for (const SDamagedFile& file : files) {
    SCOPED_TRACE(file.name);
    test::WriteFile(GetSettingsFile(), file.bytes);
    Start();
    Advance(3000);
    EXPECT_EQ(GetAnalyzerUnitSystem(0) != nullptr, file.analyzerStarts);
    EXPECT_EQ(CInitStartupType::GetKind(EUnitKind::Degas).HasUnits(), file.degasUnitStarts);
    if (file.name == std::string("binary")) Screenshot("damaged settings");
    const std::string said = TakeSettingsNotice();
    if (file.said.empty()) {
      EXPECT_EQ(said, "");
    }
    for (const std::string& line : file.said) EXPECT_THAT(said, HasSubstr(line));
    // Nothing else is said, such as that the network cannot reach a unit without a serial number.
    for (const QDialog* notice : MainFrame().findChildren<QDialog*>()) EXPECT_FALSE(notice->isVisible());
    Stop();
  }
}

}  // namespace

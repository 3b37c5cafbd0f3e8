#include <gmock/gmock.h>

#include "foundation/format.h"
#include "foundation/profile.h"
#include "platform/home_folder.h"
#include "report_model/items/graph_axis_data.h"
#include "report_model/report_list_base.h"
#include "shell/defaults.h"
#include "shell/file_subsystem.h"
#include "shell/passwords.h"
#include "shell/ui/log_ui.h"
#include "support/captured_messages.h"
#include "support/environment.h"
#include "support/faulty_files.h"
#include "texts/shell.h"

namespace {

void WriteSettings(const std::string& text) { test::WriteFile(GetSettingsFile(), text); }

TEST(Defaults, GridLinesFallBackOnTheOlderKeys) {
  using Axis = SGridSettings::Axis;
  constexpr Axis kMajor{true, false, true, false};
  const std::pair<const char*, SGridSettings> kCases[] = {
      {"", {kMajor, kMajor}},
      {"GridHorz=0 0 0 1\nGridVert=0 0 0 1\n", {kMajor, kMajor}},
      {"GridMode=1\nGridStyle=5\n", {{}, kMajor, EGridStyle::Dotted, EGridStyle::Dotted}},
      {"GridMode=2\nGridHorz=1 1 1\nGridVert=1 1 1 1\nGridLineStyle=1 1\n", {kMajor, {}}},
      {"GridHorz=2 1 1 1\nGridVert=0 0 0 1\nGridLineStyle=0 1\n",
       {{false, true, true, true}, {false, false, false, true}, EGridStyle::Solid, EGridStyle::Dotted}},
  };
  for (const auto& [keys, expected] : kCases) {
    WriteSettings(std::string("[private]\n") + keys);
    EXPECT_EQ(CDefaults().GetGridSettings(), expected) << keys;
  }

  const CDefaults defaults;
  CRSGraphAxisData axis(EAxisKind::X, kXAxisId);
  const auto modes = [&] { return std::pair(axis.GetMajorGrid(), axis.GetMinorGrid()); };
  defaults.ApplyGridSettings(axis);
  EXPECT_EQ(modes(), std::pair(EGridMode::None, EGridMode::Dotted));
  axis.SetLogarithmic();
  defaults.ApplyGridSettings(axis);
  EXPECT_EQ(modes(), std::pair(EGridMode::Solid, EGridMode::Dotted));
  defaults.ApplyTickSettings(axis);
  EXPECT_EQ(modes(), std::pair(EGridMode::None, EGridMode::Dotted));
}

TEST(FileSubsystem, OddSettingsAreHeldToWhatIsValid) {
  WriteSettings(
      "[private]\nUserType=2\nRestrictUser=5\nExportDest=2\nListDest=1\n[SampleDirectoryInfo]\nDirectory=/gone\n");
  test::CapturedMessages messages;
  CFileSubsystem files(L"5917");
  EXPECT_EQ(files.GetUserType(), CFileSubsystem::EUserType::Basic);
  EXPECT_TRUE(files.IsUserRestricted());
  EXPECT_EQ(files.GetDestination(CFileSubsystem::EOutput::Export), EReportDestinationEnum::Screen);
  EXPECT_EQ(files.GetDestination(CFileSubsystem::EOutput::List), EReportDestinationEnum::Printer);
  EXPECT_EQ(files.GetFileTypeText(EFileCategory::Sample), CFileSpec::InHome().GetPath());
  EXPECT_EQ(files.GetFileType(EFileCategory::MaterialProperties).settingsName, L"");
  EXPECT_EQ(files.GetOpenSubset(), nullptr);

  auto second = std::make_unique<CReportListBase>();
  EXPECT_TRUE(files.RegisterDefaultSubset(501, std::make_unique<CReportListBase>()));
  EXPECT_FALSE(files.RegisterDefaultSubset(501, std::move(second)));
  EXPECT_TRUE(second && files.FindDefaultSubset(501) != second.get());  // NOLINT(bugprone-use-after-move)
}

// A share that is down at one start: the home folder serves until the end, the user is told in a notice once the
// window is there, and the setting survives the exit unless another folder was chosen meanwhile.
TEST(FileSubsystem, AFolderMissingAtTheStartIsToldAndKeptInTheSettings) {
  WriteSettings(
      "[private]\n[SampleDirectoryInfo]\nDirectory=/gone/share\n[MethodDirectoryInfo]\nDirectory=/gone/share\n"
      "[ExportDirectoryInfo]\nDirectory=\\\\server\\exports\n[ConvertDirectoryInfo]\nDirectory=/gone/old\n"
      "[ScriptDirectoryInfo]\nDirectory=/gone/scripts\n");
  const auto folder = [](const wchar_t* section) {
    return ReadProfileString(GetSettingsFile(), section, L"Directory", L"(none)");
  };
  for (int start = 1; start <= 2; ++start) {
    SCOPED_TRACE(start);
    test::CapturedMessages messages;
    {
      CFileSubsystem files(L"5917");
      EXPECT_THAT(messages.All(), testing::IsEmpty()) << "nothing can be shown before the window is there";
      for (const EDirectoryKind kind : {EDirectoryKind::Sample, EDirectoryKind::Export, EDirectoryKind::Script})
        EXPECT_EQ(files.GetDirectory(kind).GetFolderText(), CFileSpec::InHome().GetPath());

      files.TellUnavailableFolders();
      ASSERT_EQ(messages.All().size(), 1U);
      const auto& [notice, type] = messages.All().front();
      EXPECT_EQ(type, EMessageType::Notice);
      // Samples and methods share the share, and are told of once.
      EXPECT_EQ(notice.ToQString().count("/gone/share/"), 1) << notice;
      for (const char* named : {"/gone/scripts/", "exports"}) EXPECT_TRUE(notice.ToQString().contains(named)) << named;
      // The folder chosen instead at the first start is there at the second.
      EXPECT_EQ(notice.ToQString().contains("/gone/old/"), start == 1);
      if (start == 1) files.GetDirectory(EDirectoryKind::Convert).SetFolder(test::HomeFile(L"params/").GetPath());
    }
    EXPECT_EQ(folder(L"SampleDirectoryInfo"), L"/gone/share");
    EXPECT_EQ(folder(L"MethodDirectoryInfo"), L"/gone/share");
    EXPECT_EQ(folder(L"ExportDirectoryInfo"), L"\\\\server\\exports");
    EXPECT_EQ(folder(L"ScriptDirectoryInfo"), L"/gone/scripts");
    EXPECT_EQ(folder(L"ConvertDirectoryInfo"), L"params/") << "the folder chosen instead";
  }
}

// Each kind names its own folder, and says what stands in for it: a destination stored with the missing export
// folder still goes there, as one with the missing report folder does.
TEST(FileSubsystem, EachMissingFolderIsToldWithTheTextOfItsKind) {
  const std::pair<const char*, TextId> kinds[] = {
      {"SampleDirectoryInfo", text::SampleFolderMissing},
      {"StartDirectoryInfo", text::ReportFolderMissing},
      {"ExportDirectoryInfo", text::ExportFolderMissing},
      {"ScriptDirectoryInfo", text::ScriptFolderMissing},
      {"ScriptUserDiagDirectoryInfo", text::DiagnosticDataFolderMissing},
      {"TemplateDirectoryInfo", text::TemplateFolderMissing},
      {"ParamDirectoryInfo", text::DataFolderMissing},
  };
  for (const auto& [section, missing] : kinds) {
    SCOPED_TRACE(section);
    WriteSettings(std::string("[private]\n[") + section + "]\nDirectory=/gone/folder\n");
    test::CapturedMessages messages;
    CFileSubsystem files(L"5917");
    files.TellUnavailableFolders();
    ASSERT_EQ(messages.All().size(), 1U);
    const CStr told = LoadFormat(missing) % L"/gone/folder/";
    const CStr& notice = messages.All().front().text;
    EXPECT_TRUE(notice.ToQString().startsWith(told.ToQString())) << notice;
  }
}

TEST(FileSubsystem, FillsACatalogueWhenItIsFirstAskedFor) {
  WriteSettings("[private]\n");
  CFileSubsystem files(L"5917");
  int fills = 0;
  const CReportListBase* seenWhileFilling = nullptr;
  ASSERT_TRUE(files.RegisterDefaultSubset(300, std::make_unique<CReportListBase>(), [&](CReportListBase& catalogue) {
    ++fills;
    seenWhileFilling = files.FindDefaultSubset(300);  // As a report type that looks for its own catalogue.
    EXPECT_EQ(seenWhileFilling, &catalogue);
  }));
  EXPECT_EQ(fills, 0);
  EXPECT_NE(files.FindDefaultSubset(300), nullptr);
  EXPECT_EQ(files.FindDefaultSubset(300), seenWhileFilling);
  EXPECT_EQ(fills, 1);
  EXPECT_EQ(files.FindDefaultSubset(501), nullptr);
}

TEST(Passwords, OneStoredInTheClearStillWorksAndIsReplacedByItsHash) {
  WriteSettings("[private]\n");
  EXPECT_TRUE(CheckOptionsPassword(L""));
  EXPECT_FALSE(CheckServiceAccessCode(L""));

  const std::pair<const char*, bool (*)(const CStr&)> kSecrets[] = {
      {"OptionPresentationPassword", CheckOptionsPassword},
      {"ServiceAccessCode", CheckServiceAccessCode},
  };
  for (const auto& [key, check] : kSecrets) {
    SCOPED_TRACE(key);
    WriteSettings(std::string("[private]\n") + key + "=Sesame\n");
    EXPECT_FALSE(check(L"sesame"));
    EXPECT_THAT(test::ReadText(GetSettingsFile()), testing::Not(testing::HasSubstr("Sesame")));
    EXPECT_TRUE(check(L"Sesame"));
    const CStr hash = ReadProfileString(GetSettingsFile(), L"private", CStr::FromUtf8(key));
    EXPECT_TRUE(hash.StartsWith(L"$argon2id$"));
    EXPECT_FALSE(check(hash));
  }

  // Where it cannot be written, the clear one is still honoured, and replaced once it can.
  WriteSettings("[private]\nServiceAccessCode=Sesame\n");
  test::FaultyFiles faulty;
  faulty.Inject(test::FaultyFiles::EFault::FailFromThenOn);
  EXPECT_TRUE(CheckServiceAccessCode(L"Sesame"));
  EXPECT_THAT(test::ReadText(GetSettingsFile()), testing::HasSubstr("Sesame"));
}

TEST(Passwords, TheShippedServiceAccessCodeIsAHashAndReplacedOnesAreUpgradedAtTheStart) {
  const std::string shipped = test::ReadText(CFileSpec(CStr(ShippedDataFolder()) + L"home/tarvex.INI"));
  EXPECT_THAT(shipped, testing::Not(testing::HasSubstr("qor.lab")));
  WriteSettings(shipped);
  EXPECT_TRUE(CheckServiceAccessCode(L"qor.lab"));
  EXPECT_FALSE(CheckServiceAccessCode(L"QOR.LAB"));

  WriteSettings("[private]\nServiceAccessCode=Sesame\nOptionPresentationPassword=Open\n");
  const CFileSubsystem files(L"5917");
  const std::string upgraded = test::ReadText(GetSettingsFile());
  EXPECT_THAT(upgraded, testing::Not(testing::HasSubstr("Sesame")));
  EXPECT_THAT(upgraded, testing::Not(testing::HasSubstr("Open")));
  EXPECT_TRUE(CheckServiceAccessCode(L"Sesame"));
}

TEST(LogUI, TheLogIsNeverCutBelow400Kilobytes) {
  for (const auto& [line, bytes] : {std::pair{"", 409'600U}, {"LogSize=100", 409'600U}, {"LogSize=1000", 1'024'000U}}) {
    WriteSettings(std::string("[public]\n") + line);
    EXPECT_EQ(CLogUI({}, GetSettingsFile()).GetLogLimit(), bytes) << line;
  }
}

}  // namespace

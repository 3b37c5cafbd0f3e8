#include <filesystem>

#include "adsorptives/adsorptive_files.h"
#include "foundation/storage/file_manager.h"
#include "foundation/storage/subset_file.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/report_hooks.h"
#include "report_model/ui/report_dest_sub_editor.h"
#include "samples/new_sample_id_control.h"
#include "samples/sample_base.h"
#include "shell/commands.h"
#include "shell/file_subsystem.h"
#include "shell/main_frame.h"
#include "support/journey.h"
#include "support/legacy_records.h"
#include "support/report_text.h"
#include "texts/file_selector.h"
#include "texts/messages.h"
#include "texts/shell.h"
#include "ui_framework/menus/menu.h"

// The File and Options commands of the real product, on the files that it ships.

namespace {

using testing::AllOf;
using testing::HasSubstr;

class ShippedFiles : public Journey {
 protected:
  void SetUp() override {
    Setting(L"private", L"Units", L"0");
    Start();
  }

  void SaveAs(const QString& type, const QString& name) {
    OnDialog([=, this] {
      ChooseFileType(type);
      ChooseFile(name);
    });
    Menu({"File", "Save As"});
  }

  const CFileSpec example = test::HomeFile(L"samples/Example Pt 35C.SMP");
};

TEST_F(ShippedFiles, AListDescribesFilesThatTheProgramHasNeverWritten) {
  std::string list;
  CReportDest sentTo;
  GetReportHooks().openReportWindow = [&](std::unique_ptr<CReportModel> model, const CReportDest& to,
                                          const CFileSpec&) {
    list = test::TextOf(*model->GetPages().front());
    sentTo = to;
    return true;
  };
  const auto listExample = [&](const QString& destination) {
    OnDialog([&] { ChooseFiles({"Example Pt 35C.SMP"}); });
    OnDialog([&] {
      if (!destination.isEmpty()) Press(destination);
      Press("OK");
    });
    Menu({"File", "List Files"});
  };

  listExample("Printer");
  EXPECT_THAT(list, AllOf(HasSubstr("Pt on alumina, 35"), HasSubstr("Entered")));
  EXPECT_EQ(sentTo.GetFileSpec().GetBaseName(), L"List") << "it must not replace the sample's report";

  test::WriteFile(example, test::ReadText(test::HomeFile(L"samples/Example Pt 55C.SMP")));
  const std::string path = example.GetPath().ToUtf8();
  std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::minutes(1));
  listExample({});
  EXPECT_THAT(list, HasSubstr("Pt on alumina, 55"));
  EXPECT_EQ(sentTo.GetDestination(), EReportDestinationEnum::Printer);
}

TEST_F(ShippedFiles, EachKindIsSavedIntoItsFolderAndExportedFromThere) {
  const std::pair<const char*, const char*> kKinds[] = {
      {"*.SMP", "samples/a.SMP"}, {"*.MTH", "methods/a.MTH"}, {"*.ANC", "params/a.ANC"},
      {"*.RPO", "params/a.RPO"},  {"*.ADP", "params/a.ADP"},
  };
  for (const auto& [type, name] : kKinds) {
    SCOPED_TRACE(type);
    const CFileSpec file = test::HomeFile(CStr::FromUtf8(name));
    OpenFile(example);
    SaveAs(type, "a");
    Menu({"File", "Close All"});
    ASSERT_TRUE(file.Exists());

    OnDialog([&] { ChooseFile(file.GetPath().ToQString()); });
    OnDialog([&] {
      Press("File");
      Choose(destination_control::kExport.fileType, GetExportTypeText(EExportFileType::Text).ToQString());
      Press("OK");
    });
    Menu({"File", "Export"});
    const CFileSpec exported = test::HomeFile(L"export/a.txt");
    EXPECT_THAT(test::ReadText(exported), HasSubstr(file.GetExtension() == L".RPO" ? "Isotherm" : "Hydrogen"));
    exported.Delete();
  }
}

TEST_F(ShippedFiles, AParameterFileElsewhereDoesNotTakeTheGasesAway) {
  const CFileSpec elsewhere = test::HomeFile(L"export/Hydrogen.ADP");
  OpenFile(example);
  SaveAs("*.ADP", elsewhere.GetPath().ToQString());
  Menu({"File", "Close All"});
  OpenFile(elsewhere);
  EXPECT_FALSE(FindAdsorptiveFile(L"He").IsEmpty());
}

TEST_F(ShippedFiles, OpenReachesTheDefaultMethodAndRefusesAFileCutShort) {
  OpenFile(test::HomeFile(L"tarvex.SMP"));
  EXPECT_TRUE(FindWindow("tarvex.SMP"));

  // A sample of either kind cut short is told of once, by what was found, and opened, reported or exported not at all.
  int reports = 0;
  GetReportHooks().openReportWindow = [&](std::unique_ptr<CReportModel>, const CReportDest&, const CFileSpec&) {
    return ++reports > 0;
  };
  for (const CFileSpec& cut : {example, test::HomeFile(L"samples/Example Mesoporous N2.SMP")}) {
    SCOPED_TRACE(cut.GetFileName().GetAnsi());
    const std::string whole = test::ReadText(cut);
    test::WriteFile(cut, whole.substr(0, whole.size() / 2));
    OnDialog([&] { ChooseFile(cut.GetPath().ToQString()); });
    OnMessage(text::SystemError);
    Menu({"File", "Open"});
    EXPECT_FALSE(FindWindow(cut.GetBaseName().ToQString()));

    OnDialog([&] { ChooseFiles({cut.GetFileName().ToQString()}); });
    OnDialog([&] { Press("OK"); });
    OnMessage(text::SystemError);
    Menu({"Reports", "Start Report"});

    OnDialog([&] { ChooseFile(cut.GetPath().ToQString()); });
    OnDialog(12900, [&] { Press("OK"); });
    OnMessage(text::SystemError);
    Menu({"File", "Export"});
    EXPECT_EQ(test::ReadText(cut), whole.substr(0, whole.size() / 2));
  }
  EXPECT_EQ(reports, 0);
}

TEST_F(ShippedFiles, ConvertingACutRecordSaysWhyItWasRefused) {
  const CFileSpec cut = test::HomeFile(L"samples/cut.MGD");
  test::WriteFile(cut, std::string(100, '\0'));
  GetFileSubsystem()->GetDirectory(EDirectoryKind::Convert).SetFolder(test::HomeFile(L"samples/").GetPath());
  OnDialog([&] { ChooseFiles({"cut.MGD"}); });
  MainFrame().MainMenu().Execute(command::ConvertFiles);
  Settle();

  const QString log = Text(1007);
  const qsizetype reason = log.indexOf("it is too short for a data file of its kind.");
  EXPECT_GE(reason, 0) << log.toStdString();
  EXPECT_GT(log.indexOf("cut.MGD was NOT converted."), reason) << log.toStdString();
  EXPECT_FALSE(cut.WithExtension(L"SMP").Exists());
}

TEST_F(ShippedFiles, EachConvertedSampleTakesANumberOfItsOwn) {
  auto* counter = dynamic_cast<CSampleBase*>(GetFileSubsystem()->GetOpenSubset());
  ASSERT_NE(counter, nullptr);
  const std::uint32_t first = counter->GetInfoRef().Sequence;
  for (const char* name : {"june", "december"}) {
    test::LegacyRecord record(ELegacyLayout::D);
    record.Times("15/06/98", "14:05:09", "15/06/98", "16:00:00").Points({{100, 5}, {200, 8}}, 2);
    test::WriteFile(test::HomeFile(CStr::FromUtf8(std::string("samples/") + name + ".MGD")), record.Span());
  }
  GetFileSubsystem()->GetDirectory(EDirectoryKind::Convert).SetFolder(test::HomeFile(L"samples/").GetPath());
  OnDialog([&] { ChooseFiles({"december.MGD", "june.MGD"}); });
  MainFrame().MainMenu().Execute(command::ConvertFiles);
  Settle();
  EXPECT_THAT(Text(1007).toStdString(), testing::Not(HasSubstr("NOT converted")));

  // As File > New gives them: the identification that the counter showed, which then moves on, one for each.
  const auto identification = [&](std::uint32_t number) {
    NewSampleIDControl id(nullptr);
    id = counter->GetInfoRef();
    id.Sequence = number;
    return id.MakeSampleID();
  };
  CFileManager manager(L"5917", true);
  std::vector<CStr> stored;
  for (const wchar_t* name : {L"samples/december.SMP", L"samples/june.SMP"}) {
    const CSubsetFile* opened =
        manager.OpenFile(nullptr, test::HomeFile(name), EAccessMode::Read, false, EOpenType::ReadOnly);
    ASSERT_NE(opened, nullptr) << CStr(name).ToUtf8();
    stored.push_back(opened->GetAttribute(attribute::Description));
  }
  EXPECT_EQ(stored, (std::vector<CStr>{identification(first), identification(first + 1)}));
  EXPECT_EQ(counter->GetInfoRef().Sequence, first + 2);
}

TEST_F(ShippedFiles, ConvertingAgainOverAConvertedSampleReplacesIt) {
  const CFileSpec target = test::HomeFile(L"samples/june.SMP");
  GetFileSubsystem()->GetDirectory(EDirectoryKind::Convert).SetFolder(test::HomeFile(L"samples/").GetPath());
  const auto convert = [&](const char* started) {
    test::LegacyRecord record(ELegacyLayout::D);
    record.Times("15/06/98", started, "15/06/98", "16:00:00").Points({{100, 5}, {200, 8}}, 2);
    test::WriteFile(test::HomeFile(L"samples/june.MGD"), record.Span());
    OnDialog([&] { ChooseFiles({"june.MGD"}); });
    if (target.Exists()) OnMessage(text::SelectorConfirmReplace, "Yes");
    MainFrame().MainMenu().Execute(command::ConvertFiles);
    Settle();
    EXPECT_THAT(Text(1007).toStdString(), testing::Not(HasSubstr("NOT converted")));
    CFileManager manager(L"5917", true);
    const CSubsetFile* opened = manager.OpenFile(nullptr, target, EAccessMode::Read, false, EOpenType::ReadOnly);
    return opened ? opened->GetAttribute(attribute::Description) : CStr();
  };
  const CStr first = convert("14:05:09");
  const CStr second = convert("15:05:09");
  EXPECT_FALSE(first.IsEmpty());
  // The file that was replaced holds the second conversion, with a number of its own.
  EXPECT_NE(second, first);
}

TEST_F(ShippedFiles, NewGraphsFollowTheChoiceOfFilledHistograms) {
  std::vector<bool> filled;
  GetReportHooks().openReportWindow = [&](std::unique_ptr<CReportModel> model, const CReportDest&, const CFileSpec&) {
    for (const auto& page : model->GetPages()) {
      for (const auto& item : page->GetItems()) {
        if (const auto* graph = dynamic_cast<const CReportGraphData*>(item.get())) {
          filled.push_back(graph->GetCurve(0)->GetFillBars());
          return true;
        }
      }
    }
    return true;
  };
  OpenFile(example);
  Press("Report");
  Menu({"Options", "Filled Histograms"});
  Press("Report");
  EXPECT_THAT(filled, testing::ElementsAre(true, false));
}

}  // namespace

#include "texts/file_selector.h"

#include <gmock/gmock.h>

#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include "foundation/profile.h"
#include "support/captured_messages.h"
#include "support/data_folders.h"
#include "support/driver.h"
#include "support/environment.h"
#include "ui_framework/files/file_list_selector.h"
#include "ui_framework/files/file_select_combo_field.h"

namespace {

using test::HomeFile;
using testing::ElementsAre;
using Selector = CFileSelector;

constexpr int kComplete = 1;
constexpr int kEntered = 4;
constexpr int kNoAnalysis = 8;

const CFileSelectorOptions& Kind(ESelectorKind kind) { return *FindFileSelectorKind(kind); }
CStr Sample(const CStr& name) { return HomeFile(L"samples/" + name).GetPath(); }

class FileSelectorTest : public testing::Test {
 protected:
  FileSelectorTest() {
    folders.AddFile(L"samples/alumina.SMP", L"Platinum on alumina", kComplete);
    folders.AddFile(L"samples/blank.SMP", L"Empty tube", kNoAnalysis);
    folders.AddFile(L"samples/carbon.smp", L"Activated carbon", kComplete);
    folders.AddFile(L"samples/dust.SMP", L"Typed in", kEntered);
    folders.AddFile(L"samples/foreign.SMP", L"From elsewhere", kComplete, L"9999");
    folders.AddFile(L"samples/hydrogen.MTH", L"A method", kNoAnalysis);
    folders.samples.sortAscending = true;
  }

  /// The choice draws this message and leaves the dialog open.
  void ExpectRefused(const std::function<void()>& choose, TextId message) {
    messages.Clear();
    choose();
    EXPECT_EQ(messages.Count(message), 1) << testing::PrintToString(messages.Shown());
    EXPECT_NE(QApplication::activeModalWidget(), nullptr);
  }

  test::CapturedMessages messages;
  test::DataFolders folders;
  Driver ui;
};

TEST_F(FileSelectorTest, TheFileDialogListsAndAcceptsByStatusAndCreator) {
  Selector selector(Kind(ESelectorKind::Report), L"*.SMP", &folders.samples, kComplete | kEntered);
  ui.OnDialog([&] {
    EXPECT_THAT(ui.ListedFiles(), ElementsAre("alumina.SMP", "carbon.smp", "dust.SMP"));
    EXPECT_THAT(ui.ListedFiles(2), ElementsAre("Complete", "Complete", "Entered"));
    ui.Screenshot("listed");
    ExpectRefused([&] { ui.ChooseFile("blank"); }, text::SelectorStatusNotAllowed);
    ExpectRefused([&] { ui.ChooseFile("foreign.SMP"); }, text::SelectorForeignCreator);
    ExpectRefused([&] { ui.ChooseFile("hydrogen.MTH"); }, text::SelectorWrongType);
    ExpectRefused([&] { ui.ChooseFile("absent"); }, text::SelectorFileMissing);
    ui.ChooseFile("c*");
    EXPECT_THAT(ui.ListedFiles(), ElementsAre("carbon.smp"));
    ui.ChooseFile("carbon");
  });
  EXPECT_TRUE(selector.Run());
  EXPECT_FALSE(selector.IsCancelled());
  EXPECT_THAT(selector.GetFileVector(), ElementsAre(Sample(L"carbon.smp")));
}

TEST_F(FileSelectorTest, OpeningAProposedNameAsksToCreateItWhateverTheMask) {
  Selector selector(Kind(ESelectorKind::OpenSample), L"000-001.SMP", &folders.samples, kNoAnalysis);
  ui.OnDialog([&] {
    messages.AnswerNext(EMessageAnswer::Cancel);
    ExpectRefused([&] { ui.Press("Open"); }, text::SelectorConfirmCreate);
    messages.AnswerNext(EMessageAnswer::Ok);
    ui.Press("Open");
  });
  EXPECT_TRUE(selector.Run());
  EXPECT_EQ(selector.GetSelectedPath(), Sample(L"000-001.SMP"));
}

TEST_F(FileSelectorTest, SavingCompletesTheNameAsksBeforeReplacingAndRemembersTheFolder) {
  Selector selector(Kind(ESelectorKind::SaveSample), Sample(L"new.SMP"), &folders.samples);
  selector.AddFileTypeFilters({EFileType::Sample, EFileType::Method}, L"All documents");
  ui.OnDialog([&] {
    messages.AnswerNext(EMessageAnswer::No);
    ExpectRefused([&] { ui.ChooseFile("foreign"); }, text::SelectorConfirmReplace);
    ExpectRefused([&] { ui.ChooseFile("nowhere/x"); }, text::SelectorFolderMissing);
    ui.ChooseFileType("*.MTH");
    ui.ChooseFile("../samples/Run 1.5");  // The type has led to the folder of methods.
  });
  EXPECT_TRUE(selector.Run());
  EXPECT_EQ(selector.GetSelectedPath(), Sample(L"Run 1.5.MTH"));
  EXPECT_EQ(folders.methods.GetFolderText(), Sample(L""));
}

TEST_F(FileSelectorTest, CancellingTheDestinationCancelsTheChoice) {
  struct Cancelling : Selector {
    using Selector::Selector;
    bool EditDestination(const CFileSpec& proposal) override {
      proposed = proposal.GetFileName();
      return false;
    }
    CStr proposed;
  };
  for (const auto& [kind, name] :
       {std::pair{ESelectorKind::Report, L"*.SMP"}, {ESelectorKind::ListFiles, L"List.SMP"}}) {
    Cancelling selector(Kind(kind), {}, &folders.samples);
    ui.OnDialog([&] { ui.ChooseFiles({"alumina.SMP", "dust.SMP"}); });
    EXPECT_FALSE(selector.Run());
    EXPECT_TRUE(selector.IsCancelled());
    EXPECT_TRUE(selector.GetFileVector().empty());
    EXPECT_EQ(selector.proposed, name);
  }
}

TEST_F(FileSelectorTest, ConvertingWithoutForeignTypesOffersTheSelectorsOwn) {
  SetConvertFileTypes({});
  Selector selector(Kind(ESelectorKind::Convert), L"*.SMP", &folders.samples);
  selector.AddFileTypeFilter(EFileType::Sample);
  selector.AddFileTypeFilter(EFileType::Method);
  ui.OnDialog([&] {
    ui.ChooseFileType("*.MTH");
    ui.ChooseFile("hydrogen");
  });
  EXPECT_TRUE(selector.Run());
  EXPECT_EQ(selector.GetSelectedPath(), Sample(L"hydrogen.MTH"));
}

TEST_F(FileSelectorTest, WhatIsTypedInTheNameBoxIsTakenUnlessFilesAreClickedAfter) {
  SetConvertFileTypes({});
  struct Case {
    QString typed;
    QStringList clicked;
    std::vector<CStr> chosen;
  };
  const Case kCases[] = {
      {R"("alumina.SMP" "dust.SMP")", {}, {Sample(L"alumina.SMP"), Sample(L"dust.SMP")}},
      {"dust", {}, {Sample(L"dust.SMP")}},
      {R"("alumina.SMP" "dust.SMP")", {"blank.SMP", "carbon.smp"}, {Sample(L"blank.SMP"), Sample(L"carbon.smp")}},
  };
  for (const Case& test : kCases) {
    SCOPED_TRACE(test.typed.toStdString());
    Selector selector(Kind(ESelectorKind::Convert), L"*.SMP", &folders.samples);
    selector.AddFileTypeFilter(EFileType::Sample);
    ui.OnDialog([&] {
      ASSERT_THAT(ui.ListedFiles(), ElementsAre("alumina.SMP", "blank.SMP", "carbon.smp", "dust.SMP", "foreign.SMP"));
      auto* name = QApplication::activeModalWidget()->findChild<QLineEdit*>("fileNameEdit");
      const auto type = [&](const QString& text) {
        name->setFocus();
        name->clear();
        QTest::keyClicks(name, text);
        Driver::Settle();
      };
      // Each name typed is checked, so one that no file has keeps the dialog open.
      type(R"("alumina.SMP" "absent.SMP")");
      ExpectRefused([&] { QTest::keyClick(name, Qt::Key_Return); }, text::SelectorFileMissing);
      if (!QApplication::activeModalWidget()) return;
      type(test.typed);
      if (!test.clicked.isEmpty()) ui.SelectFiles(test.clicked);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    EXPECT_TRUE(selector.Run());
    EXPECT_EQ(selector.GetFileVector(), test.chosen);
  }
}

TEST_F(FileSelectorTest, TheFolderFieldRefusesAMissingFolderAndListsAnother) {
  folders.AddFile(L"methods/stray.SMP", L"Misfiled", kComplete);
  Selector selector(Kind(ESelectorKind::ListSamples), L"alumina.SMP", &folders.samples);
  ui.OnDialog([&] {
    ui.Enter(Selector::Folder, Sample(L"nowhere").ToQString());
    EXPECT_TRUE(ui.IsMarked(Selector::Folder));
    EXPECT_FALSE(ui.IsEnabled(form::ProgramOkButton));
    ui.Enter(Selector::Folder, HomeFile(L"methods").GetPath().ToQString());
    EXPECT_THAT(ui.Items(Selector::FileList), ElementsAre("stray.SMP"));
    ui.Choose(Selector::FileList, 0);
    ui.Press(form::ProgramOkButton);
  });
  EXPECT_TRUE(selector.Run());
  EXPECT_EQ(selector.GetSelectedPath(), HomeFile(L"methods/stray.SMP").GetPath());
}

TEST_F(FileSelectorTest, TheUsersColumnsAreKept) {
  const auto header = [] { return QApplication::activeModalWidget()->findChild<QTreeView*>()->header(); };
  ui.OnDialog([&] {
    header()->hideSection(1);
    ui.ChooseFile("blank");
  });
  EXPECT_TRUE(Selector(Kind(ESelectorKind::OpenSample), {}, &folders.samples).Run());
  EXPECT_EQ(ReadProfileInt(GetRegistryFile(), L"FileSelector", L"ColumnCount"), 3);
  EXPECT_EQ(ReadProfileString(GetRegistryFile(), L"FileSelector", L"ColumnUID1"),
            L"{D73652B0-49BC-4CD1-99BE-8334B872A8C6}");

  ui.OnDialog([&] {
    EXPECT_TRUE(header()->isSectionHidden(1) && !header()->isSectionHidden(2));
    ui.Press("Cancel");
  });
  EXPECT_FALSE(Selector(Kind(ESelectorKind::Convert), {}, &folders.samples).Run());
}

TEST_F(FileSelectorTest, TheOwnFormFiltersSortsAndRefusesByName) {
  Selector selector(Kind(ESelectorKind::ListSamples), L"*.SMP", &folders.samples, kComplete);
  const auto acceptName = [&](const QString& name) {
    ui.Enter(Selector::FileName, name);
    ui.Press(form::ProgramOkButton);
  };
  ui.OnDialog([&] {
    EXPECT_THAT(ui.Items(Selector::FileList), ElementsAre("alumina.SMP", "carbon.smp"));
    EXPECT_THAT(ui.Items(Selector::Status), ElementsAre("All", "Complete"));
    EXPECT_FALSE(ui.IsEnabled(form::ProgramOkButton));
    ExpectRefused([&] { acceptName("dust"); }, text::SelectorWrongStatus);
    ExpectRefused([&] { acceptName("blank"); }, text::SelectorNotAnalyzed);

    ui.Enter(Selector::Folder, "/no/such/folder");
    EXPECT_TRUE(ui.IsMarked(Selector::Folder));
    EXPECT_FALSE(ui.IsEnabled(form::ProgramOkButton));
    ui.Enter(Selector::Folder, folders.params.GetFolderText().ToQString());
    EXPECT_TRUE(ui.Items(Selector::FileList).isEmpty());
    ui.Enter(Selector::FileName, Sample(L"c*.SMP").ToQString());
    EXPECT_THAT(ui.Items(Selector::FileList), ElementsAre("carbon.smp"));
    ui.DoubleClick(Selector::FileList, 0);
  });
  EXPECT_TRUE(selector.Run());
  EXPECT_THAT(selector.GetFileVector(), ElementsAre(Sample(L"carbon.smp")));
}

TEST_F(FileSelectorTest, TheOwnFormRemembersSortOrderAndStatus) {
  Selector selector(Kind(ESelectorKind::ListSamples), L"*.SMP", &folders.samples);
  selector.SelectAllOnAccept();
  ui.OnDialog([&] {
    QHeaderView* header = ui.Control<QTreeWidget>(Selector::FileList)->header();
    Q_EMIT header->sectionClicked(1);
    EXPECT_THAT(ui.Items(Selector::FileList), ElementsAre("carbon.smp", "blank.SMP", "alumina.SMP", "dust.SMP"));
    Q_EMIT header->sectionClicked(1);
    ui.Choose(Selector::Status, "Complete");
    ui.Press(form::ProgramOkButton);
  });
  EXPECT_TRUE(selector.Run());
  EXPECT_THAT(selector.GetFileVector(), ElementsAre(Sample(L"alumina.SMP"), Sample(L"carbon.smp")));

  ASSERT_TRUE(folders.samples.WriteSettings(GetSettingsFile()));
  SFileListEntry stored(L"samples", {}, L"*.SMP");
  stored.sortAscending = true;
  stored.ReadSettings(GetSettingsFile());
  EXPECT_EQ(std::tie(stored.status, stored.sortColumn, stored.sortAscending), std::tuple(kComplete, 1, false));
  EXPECT_EQ(stored.path, Sample(L"*.SMP"));
}

TEST_F(FileSelectorTest, AStoredFolderIsRelativeToHomeAndReplacedWhenMissing) {
  test::WriteFile(GetSettingsFile(), "[A]\nDirectory=methods\n[B]\nDirectory=/no/such/folder\n");
  for (const auto& [section, folder] : {std::pair{L"A", L"methods/"}, {L"B", L""}, {L"C", L""}}) {
    SFileListEntry entry(section, {}, L"*.*");
    entry.ReadSettings(GetSettingsFile());
    EXPECT_EQ(entry.GetFolderText(), HomeFile(folder).GetPath());
    const CStr message = entry.GetUnavailableFolderMessage();
    EXPECT_EQ(test::MatchesText(message, text::FolderMissing), section == CStr(L"B")) << message;
    if (section == CStr(L"B")) {
      EXPECT_TRUE(message.ToQString().contains("/no/such/folder/")) << message;
    }
    // The home folder only stands in: the setting is still the missing folder, until another is chosen.
    ASSERT_TRUE(entry.WriteSettings(GetSettingsFile()));
    EXPECT_EQ(ReadProfileString(GetSettingsFile(), section, L"Directory", L"(none)"), section == CStr(L"A") ? L"methods"
                                                                                      : section == CStr(L"B")
                                                                                          ? L"/no/such/folder"
                                                                                          : L"(none)");
  }
  EXPECT_THAT(messages.All(), testing::IsEmpty());

  // Choosing the home folder, where it stands in, is no choice; choosing it after another folder is.
  const CStr home = HomeFile(L"").GetPath();
  const CStr samples = HomeFile(L"samples/").GetPath();
  for (const auto& [choices, stored] :
       {std::pair{std::vector<CStr>{home}, CStr(L"/no/such/folder")}, {{samples}, samples}, {{samples, home}, home}}) {
    SCOPED_TRACE(stored.ToUtf8());
    test::WriteFile(GetSettingsFile(), "[B]\nDirectory=/no/such/folder\n");
    SFileListEntry chosen(L"B", {}, L"*.*");
    chosen.ReadSettings(GetSettingsFile());
    for (const CStr& folder : choices) chosen.SetFolder(folder);
    ASSERT_TRUE(chosen.WriteSettings(GetSettingsFile()));
    EXPECT_EQ(ReadProfileString(GetSettingsFile(), L"B", L"Directory"), stored);
  }
}

TEST_F(FileSelectorTest, TheListSelectorKeepsToItsLimitAndReorders) {
  std::vector<CStr> paths{Sample(L"blank.SMP")};
  CFileListSelector selector(Kind(ESelectorKind::ListChoice), &paths, nullptr, 0, L"*.SMP", &folders.samples, 3);
  ui.OnDialog([&] {
    EXPECT_THAT(ui.Items(Selector::FileList), ElementsAre("alumina.SMP", "carbon.smp", "dust.SMP"));
    EXPECT_FALSE(ui.IsEnabled(form::ProgramOkButton));
    ui.Key(Selector::FileList, Qt::Key_A, Qt::ControlModifier);
    ui.Press(Selector::AddFiles);
    EXPECT_THAT(paths, ElementsAre(Sample(L"alumina.SMP"), Sample(L"carbon.smp"), Sample(L"blank.SMP")));
    EXPECT_FALSE(ui.IsEnabled(Selector::AddFiles));
    ui.DoubleClick(Selector::FileList, 0);
    ui.Screenshot("full");

    ui.Choose(Selector::SelectedFiles, 0);
    ui.Key(Selector::SelectedFiles, Qt::Key_Up, Qt::ControlModifier);
    ui.Key(Selector::SelectedFiles, Qt::Key_Down, Qt::ControlModifier);
    ui.Key(Selector::SelectedFiles, Qt::Key_Down, Qt::ControlModifier);
    ui.Choose(Selector::SelectedFiles, 1);
    ui.Press(Selector::RemoveFiles);
    ui.Press(form::ProgramOkButton);
  });
  EXPECT_TRUE(selector.Run());
  EXPECT_THAT(paths, ElementsAre(Sample(L"carbon.smp"), Sample(L"alumina.SMP")));
}

constexpr int kCombo = 100;
const form::Template kComboForm{90102, L"Method", form::Column{form::Combo{kCombo}.Chars(30), form::OkCancel{}}};

TEST_F(FileSelectorTest, AFileComboListsDocumentsByNameAndBrowses) {
  const CFileSpec hydrogen = folders.AddFile(L"methods/a.MTH", L"Hydrogen");
  folders.AddFile(L"methods/b.SMP", L"Not a method");
  CStr name = L"Hydrogen";
  CKQFormDialog dialog(nullptr, kComboForm);
  auto* combo = dialog.AddField<CMethodCombo>(kCombo, &name, SubsetType{501});
  dialog.Create();
  ui.Show(&dialog);
  EXPECT_THAT(ui.Items(kCombo), ElementsAre("Hydrogen", "Default", "Hydrogen", "• Browse..."));
  EXPECT_EQ(FindFileByField(EFileCategory::Method, attribute::Description, L"Hydrogen"), hydrogen);

  CFileSpec file;
  EXPECT_FALSE(combo->GetSelectedFile(file, true));
  EXPECT_TRUE(combo->GetSelectedFile(file));
  EXPECT_EQ(file, hydrogen);

  const CFileSpec oxygen = folders.AddFile(L"methods/c.MTH", L"Oxygen");
  ui.Choose(kCombo, "Oxygen");
  EXPECT_TRUE(combo->GetSelectedFile(file, true));
  EXPECT_EQ(std::tie(file, name), std::tuple(oxygen, CStr(L"Oxygen")));

  ui.OnDialog([&] { ui.Press("Cancel"); });
  ui.Choose(kCombo, "• Browse");
  EXPECT_FALSE(combo->GetSelectedFile(file, true));

  ui.OnDialog([&] { ui.ChooseFile(Sample(L"hydrogen.MTH").ToQString()); });
  ui.Choose(kCombo, "• Browse");
  EXPECT_TRUE(combo->GetSelectedFile(file, true));
  EXPECT_EQ(std::tie(file, name), std::tuple(CFileSpec(Sample(L"hydrogen.MTH")), CStr(L"A method")));
}

}  // namespace

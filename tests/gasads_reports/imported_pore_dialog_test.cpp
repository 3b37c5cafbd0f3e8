#include <gmock/gmock.h>

#include <QApplication>
#include <QClipboard>
#include <QListView>
#include <QTest>

#include "gasads_reports/pores/imported_pore_data.h"
#include "gasads_reports/pores/ui/imported_pore_data_dialog.h"
#include "platform/file_system.h"
#include "support/captured_messages.h"
#include "support/driver.h"
#include "support/environment.h"
#include "texts/pore_data.h"
#include "ui_framework/forms.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Dialog = CImportedPoreDataDialog;

const char* const kTwoSets =
    "A (nm, cm3/g, cumulative)\n2 0.1\n5 0.3\n10 0.6\n\nB (A, ml/g, incremental)\n100 0.2\n50 0.1\n";

const char* const kExport =
    "Intrusion Data Summary\r\n"
    "Tabular Report: Intrusion for Cycle 1\r\n"
    "Mean Diameter (nm)\tCumulative Intrusion (mL/g)\r\n"
    "1000.0\t0.010\r\n"
    "100.0\t0.050\r\n";

std::vector<std::wstring> Names(const CImportedPoreDataSetList& list) {
  std::vector<std::wstring> names;
  for (const CImportedPoreDataSet& set : list) names.push_back(set.GetName().Str());
  return names;
}

CImportedPoreDataSet Set(const wchar_t* name) { return {{100, 50}, {0.1, 0.2}, name}; }

class ImportedPoreDialog : public testing::Test {
 protected:
  /// Presses Import and chooses the file.
  void Import(const CFileSpec& file) {
    ui.OnDialog([&] { ui.ChooseFile(file.GetPath().ToQString()); });
    ui.Press(Dialog::Import);
  }

  test::CapturedMessages messages;
  Driver ui;
  CImportedPoreDataSetList list;
};

}  // namespace

TEST_F(ImportedPoreDialog, ImportsAFileAndKeepsItOnOk) {
  const CFileSpec file = CFileSpec::InHome(L"pores.TXT");
  test::WriteFile(file, kTwoSets);
  ui.OnDialog(Dialog::kTemplateId, [&] {
    EXPECT_FALSE(ui.IsEnabled(Dialog::Delete));
    Import(file);
    EXPECT_EQ(ui.Items(Dialog::Sets), QStringList({"A", "B"}));
    EXPECT_TRUE(ui.IsEnabled(Dialog::Delete));
    ui.Press(form::OkButton);
  });
  EXPECT_TRUE(list.Edit(nullptr));
  EXPECT_THAT(Names(list), ElementsAre(L"A", L"B"));
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(ImportedPoreDialog, ReadsAFileSavedAsUnicode) {
  // UTF-8 with a byte-order mark, and the volume unit with its superscript.
  const CFileSpec file = CFileSpec::InHome(L"unicode.TXT");
  test::WriteFile(file, "\xEF\xBB\xBFHg (nm, cm\xC2\xB3/g, incremental)\n10 0.2\n5 0.1\n");
  ui.OnDialog(Dialog::kTemplateId, [&] {
    Import(file);
    ui.Press(form::OkButton);
  });
  EXPECT_TRUE(list.Edit(nullptr));
  EXPECT_THAT(Names(list), ElementsAre(L"Hg"));
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(ImportedPoreDialog, DeletesTheSelectedSetsAndCancelBringsThemBack) {
  for (const wchar_t* name : {L"one", L"two", L"three"}) list.push_back(Set(name));
  ui.OnDialog(Dialog::kTemplateId, [&] {
    ui.Choose(Dialog::Sets, 0);
    auto* view = ui.Control<QListView>(Dialog::Sets);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      view->visualRect(view->model()->index(2, 0)).center());
    ui.Press(Dialog::Delete);
    EXPECT_EQ(ui.Items(Dialog::Sets), QStringList({"two"}));
    EXPECT_THAT(Names(list), ElementsAre(L"two"));
    ui.Press(form::CancelButton);
  });
  EXPECT_FALSE(list.Edit(nullptr));
  EXPECT_THAT(Names(list), ElementsAre(L"one", L"two", L"three"));
}

TEST_F(ImportedPoreDialog, TellsWhatAFileLacks) {
  const CFileSpec bad = CFileSpec::InHome(L"bad.TXT");
  test::WriteFile(bad, "A (nm, cm3/g, cumulative)\n2 0.1\n");
  const CFileSpec gone = CFileSpec::InHome(L"gone.TXT");
  test::WriteFile(gone, kTwoSets);
  ui.OnDialog(Dialog::kTemplateId, [&] {
    Import(bad);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_THAT(messages.Shown()[0].ToUtf8(), HasSubstr("Data set 1: not imported. It has fewer than two points."));
    EXPECT_THAT(messages.Shown()[0].ToUtf8(), HasSubstr("bad.TXT"));

    ui.OnDialog([&] {
      ui.ChooseFile(gone.GetPath().ToQString());
      Files().Remove(gone.GetPath().Str());
    });
    ui.Press(Dialog::Import);
    EXPECT_EQ(messages.Count(text::PoreImportFileCannotOpen), 1);
    EXPECT_THAT(messages.Shown().back().ToUtf8(), HasSubstr("gone.TXT"));
    ui.Press(form::OkButton);
  });
  EXPECT_TRUE(list.Edit(nullptr));
  EXPECT_TRUE(list.empty());
}

TEST_F(ImportedPoreDialog, ImportsNoMoreThanTwentyFiveSets) {
  for (int i = 0; i < 25; ++i) list.push_back(Set(L"set"));
  ui.OnDialog(Dialog::kTemplateId, [&] {
    EXPECT_FALSE(ui.IsEnabled(Dialog::Import));
    ui.Press(form::OkButton);
  });
  EXPECT_TRUE(list.Edit(nullptr));

  QApplication::clipboard()->setText(kExport);
  EXPECT_FALSE(list.PasteFromClipboard(nullptr));
  EXPECT_EQ(list.size(), 25u);
  ASSERT_EQ(messages.Count(text::PoreImportListFull), 1);
}

TEST_F(ImportedPoreDialog, PastesAPorosimeterExportUnderAPrefix) {
  list.push_back(Set(L"kept"));
  QApplication::clipboard()->setText(kExport);
  ui.OnDialog([&] {
    ui.Enter(12834, "Hg");
    ui.Press(form::OkButton);
  });
  EXPECT_TRUE(list.PasteFromClipboard(nullptr));
  EXPECT_THAT(Names(list), ElementsAre(L"kept", L"Hg : Intrusion"));
  EXPECT_EQ(list[1].GetSizes()[0], 10000);
  EXPECT_TRUE(messages.Shown().empty());

  QApplication::clipboard()->clear();
  EXPECT_FALSE(list.PasteFromClipboard(nullptr));
  EXPECT_EQ(messages.Count(text::PoreImportNoClipboardText), 1);
  EXPECT_EQ(list.size(), 2u);
}

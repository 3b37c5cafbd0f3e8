#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTreeView>

#include "app/app_5917.h"
#include "foundation/profile.h"
#include "foundation/storage/subset_registry.h"
#include "foundation/storage/subset_types.h"
#include "platform/file_system.h"
#include "report_model/report_hooks.h"
#include "report_model/report_model.h"
#include "report_model/ui/report_dest_sub_editor.h"
#include "samples/test_sample.h"
#include "shell/commands.h"
#include "shell/file_subsystem.h"
#include "shell/main_frame.h"
#include "support/faulty_files.h"
#include "support/journey.h"
#include "texts/file_selector.h"
#include "texts/messages.h"
#include "texts/shell.h"
#include "texts/storage.h"
#include "texts/windows.h"
#include "ui_framework/forms.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/menus/menu.h"
#include "ui_framework/views/editor.h"
#include "ui_framework/views/tab_panel.h"

// The File commands and the document window, on a product whose sample is as small as a sample can be.

namespace {

enum Control { Name = 100, Amount = 101, Details = 102, Save = 1422, Report = 1428, Mode = 1474 };

const form::Template kNameForm{
    99801, L"Name",
    form::Rows{{form::Label{L"Name:"}, form::TextEdit{Name}}, {form::Gap{}, form::Button{Details, L"Details..."}}}};
const form::Template kAmountForm{99802, L"Amount", form::Rows{form::NumberRow(L"Amount:", Amount)}};

class SmallSample final : public CSampleBase {
 public:
  SmallSample(SubsetType type, CFileManager* manager, const CFileSpec& path, EAccessMode mode)
      : CSampleBase(manager, path, mode), type_(type) {
    AddParts({&GetInfoRef(), &information_, &degas_, &data_, CreateSampleLog()});
    Load();
    ReadFromFile(GetSubsetFile());
  }

  SubsetType GetTypeId() const override { return type_; }
  CSampleInformationBase& GetSampleInformation() override { return information_; }
  CollectedDataBase& GetCollectedData() override { return data_; }
  std::uint32_t GetNewSequence(const CFileSpec&, const CFileSpec&) override { return 0; }
  bool WriteDataParts(CSubsetFile*) override { return true; }
  bool ReadFromFile(CSubsetFile* file) override {
    if (!CCoordSubset::ReadFromFile(file)) ReadParts(file, {&GetInfoRef(), &information_});
    return true;
  }
  bool WriteToFile(CSubsetFile* file) override {
    return CCoordSubset::WriteToFile(file) && CSampleBase::WriteToFile(file);
  }
  bool ReadData(ByteReader& in) override { return CSampleBase::ReadData(in) && (amount = in.F64(), in.Good()); }
  bool WriteData(ByteWriter& out) const override { return out.F64(amount), true; }
  bool HasReports() const override { return true; }
  void FillReport(CReportModel& model) override { model.AddReportTypeData(GetLabel()); }
  bool ImportFile(CStr&, const CFileSpec& source) override {
    SetLabel({});
    return test::ReadText(source) == "old data";
  }

  bool SimpleEdit(CContainer* window) override {
    auto* editor = new Editor(kNameForm, window, this);
    editor->AddField<CKQTextEditField>(Name, &information_.FieldValue[0]);
    editor->AddField<CKQButtonField>(Details, [=, this] {
      window->OpenChild(editor, kAmountForm, [this](CContainer* child) { EditAmount(child)->SaveSnapshot(); });
    });
    return editor->InitView();
  }
  bool Edit(CContainer* window) override { return SimpleEdit(window) && EditAmount(window); }

  double amount = 0;

 private:
  Editor* EditAmount(CContainer* window) {
    auto* editor = new Editor(kAmountForm, window, this);
    editor->AddField<CKQNumericEditField>(Amount, &amount, 5, 0)->SetRange(0, 100);
    editor->InitView();
    return editor;
  }

  SubsetType type_;
  TestInformation information_{this};
  CDegasCond degas_{this};
  TestData data_{this};
};

class SmallProduct final : public C5917App {
  void SetupProduct() override {
    for (const SubsetType type : {subset_type::GasAdsSample, subset_type::GasAdsMethod}) {
      const auto create = [type](CFileManager* manager, const CFileSpec& path, EAccessMode mode) {
        return std::make_unique<SmallSample>(type, manager, path, mode);
      };
      RegisterSubsetCreator(type, create,
                            type == subset_type::GasAdsSample ? ESubsetPriority::Sample : ESubsetPriority::Method);
    }
    C5917App::SetupProduct();
  }
  void InitFileTypes(CMainFrameBase& frame) override {
    C5917App::InitFileTypes(frame);
    frame.GetDocumentTypes().Register(subset_type::GasAdsSample, {L"*.SMP", true, true});
    frame.GetDocumentTypes().Register(subset_type::GasAdsMethod, {L"*.MTH", false, true});
    frame.GetDocumentTypes().Register(subset_type::DegasConditions, {L"*.DEG"});
  }
  std::unique_ptr<CCoordSubset> CreateDefaultSample(CFileManager* manager, const CFileSpec& path,
                                                    EAccessMode mode) override {
    return std::make_unique<SmallSample>(subset_type::GasAdsSample, manager, path, mode);
  }
};

class FileCommands : public Journey {
 protected:
  FileCommands() {
    Setting(L"private", L"Units", L"0");
    test::HomeFile(L"tarvex.SMP").Delete();
  }
  void SetUp() override { Start(); }
  std::unique_ptr<CBaseApp> CreateProgram() override { return std::make_unique<SmallProduct>(); }

  static CFileSpec SampleFile(const CStr& name) { return test::HomeFile(L"samples/" + name); }
  static CFileManager& Manager() { return GetFileSubsystem()->GetFileManager(); }
  static int WindowCount() { return static_cast<int>(MainFrame().GetDocWindows().size()); }
  static CContainer& Active() { return *MainFrame().FindActiveChild(); }
  static SmallSample& Shown() { return dynamic_cast<SmallSample&>(*Active().GetSubset()); }

  static CFileSpec MakeSample(const CStr& name, const CStr& label, const CStr& creator = L"5917",
                              std::uint16_t status = sample_status::NoAnalysis) {
    SmallSample sample(subset_type::GasAdsSample, &Manager(), SampleFile(name), EAccessMode::Edit);
    sample.SetLabel(label);
    sample.SetTypeWord(status);
    sample.GetSubsetFile()->SetAttribute(attribute::Creator, creator);
    EXPECT_TRUE(sample.Save());
    return SampleFile(name);
  }
  /// What the disk holds, whatever an open editor does.
  static CStr Stored(const CFileSpec& file, AttributeId id = attribute::Description) {
    CFileManager manager(L"5917", true);
    const CSubsetFile* opened = manager.OpenFile(nullptr, file, EAccessMode::Read, false, EOpenType::ReadOnly);
    return opened ? opened->GetAttribute(id) : CStr(L"(no file)");
  }

  void AnswerFileDialog(const CFileSpec& file) {
    OnDialog([this, file] { ChooseFile(file.GetPath().ToQString()); });
  }
  void SaveAs(const CFileSpec& file) {
    AnswerFileDialog(file);
    Menu({"File", "Save As"});
  }
  void CaptureReports() {
    GetReportHooks().openReportWindow = [this](std::unique_ptr<CReportModel> model, const CReportDest&,
                                               const CFileSpec&) {
      reports.push_back(std::move(model));
      return true;
    };
  }

  test::FaultyFiles disk;
  std::vector<std::unique_ptr<CReportModel>> reports;
};

TEST_F(FileCommands, ANewSampleIsSavedUnderItsProposedNameAndStaysOpen) {
  Menu({"File", "New Sample"});
  Menu({"File", "New Sample"});
  EXPECT_EQ(Active().windowTitle(), "Untitled 2");
  Type(Name, "Second");
  OnDialog([&] { Press("Cancel"); });
  Press("Save As");
  EXPECT_TRUE(Active().IsModified());

  OnDialog([&] { Press("Save"); });
  Press("Save As");
  EXPECT_EQ(Stored(SampleFile(L"000-001.SMP")), L"Second");
  EXPECT_EQ(Stored(SampleFile(L"000-001.SMP"), attribute::Creator), L"5917");
  EXPECT_EQ(WindowCount(), 2);
  EXPECT_TRUE(Active().windowTitle().endsWith("000-001.SMP"));
  EXPECT_FALSE(IsEnabled(Save));

  // The keyboard's Save takes what is still being typed, although the item was grey when its menu was last open.
  MainFrame().MainMenu().EnableMenuItem(command::Save, false);
  Type(Name, "Typed");
  QTest::keyClick(Control(Name), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(Stored(SampleFile(L"000-001.SMP")), L"Typed");

  AnswerFileDialog(SampleFile(L"first.SMP"));
  Menu({"File", "Save All"});
  EXPECT_TRUE(MainFrame().HasDocWindowForFile(SampleFile(L"first.SMP")));
  EXPECT_FALSE(SampleFile(L"000-000.SMP").Exists());
  EXPECT_EQ(WindowCount(), 2);
  Menu({"File", "Close All"});
  EXPECT_EQ(WindowCount(), 0);
}

TEST_F(FileCommands, ANewSampleMakesItsRemovedFolderAgainOrSaysOnceWhyItCannot) {
  const QString folder = test::HomeFile(L"samples").GetPath().ToQString();
  ASSERT_TRUE(QDir(folder).removeRecursively());
  Menu({"File", "New Sample"});
  ASSERT_EQ(WindowCount(), 1);
  Screenshot("new sample without its folder");
  OnDialog([&] { Press("Save"); });
  Press("Save As");
  EXPECT_EQ(Stored(SampleFile(L"000-000.SMP"), attribute::Creator), L"5917");

  Menu({"File", "Close All"});
  ASSERT_TRUE(QDir(folder).removeRecursively());
  test::WriteFile(test::HomeFile(L"samples"), "a file where the folder was");
  OnMessage(text::SampleFolderNotMade);
  Menu({"File", "New Sample"});
  EXPECT_EQ(WindowCount(), 0);
}

TEST_F(FileCommands, ClosingAChangedDocumentAsks) {
  const CFileSpec file = MakeSample(L"a.SMP", L"Old");
  OpenFile(file);
  OpenFile(file);
  EXPECT_EQ(WindowCount(), 1);
  Type(Name, "Dropped");
  OnMessage(text::SaveChanges, "Cancel");
  EXPECT_FALSE(Exit());
  OnMessage(text::SaveChanges, "No");
  Press("Close");
  EXPECT_EQ(WindowCount(), 0);

  OpenFile(file);
  EXPECT_EQ(Text(Name), "Old");
  Type(Name, "Kept");
  OnMessage(text::SaveChanges, "Yes");
  EXPECT_TRUE(Exit());
  EXPECT_EQ(Stored(file), L"Kept");
}

// Ctrl+W is File > Close, and no other command of the document window takes it from there.
TEST_F(FileCommands, TheKeyboardsCloseClosesTheDocumentAndAsksFirst) {
  OpenFile(MakeSample(L"a.SMP", L"Old"));
  Type(Name, "Changed");
  OnMessage(text::SaveChanges, "Cancel");
  Key(Name, Qt::Key_W, Qt::ControlModifier);
  EXPECT_FALSE(ForgetExpectedDialogs());
  EXPECT_EQ(WindowCount(), 1);

  OnMessage(text::SaveChanges, "No");
  Key(Name, Qt::Key_W, Qt::ControlModifier);
  EXPECT_EQ(WindowCount(), 0);
}

TEST_F(FileCommands, ADocumentThatWasNotSavedIsNotClosed) {
  OpenFile(MakeSample(L"a.SMP", L"Old"));
  Type(Name, "Precious");
  disk.RestrictTo(L".SMP");
  disk.Inject(test::FaultyFiles::EFault::FailFromThenOn);
  OnMessage(text::SaveChanges, "Yes");
  OnMessage(text::FileNotWritten);
  OnMessage(text::SaveFailed);
  Menu({"File", "Close"});
  AnswerFileDialog(SampleFile(L"b.SMP"));
  OnMessage(text::FileNotWritten);
  OnMessage(text::SaveFailed);
  Menu({"File", "Save As"});
  disk.Heal();
  ASSERT_EQ(WindowCount(), 1);
  EXPECT_TRUE(Active().IsModified());
  Press(Save);
  EXPECT_EQ(Stored(SampleFile(L"a.SMP")), L"Precious");

  Menu({"File", "New Sample"});
  OnMessage(text::SaveChanges, "Yes");
  OnDialog([&] { Press("Cancel"); });
  EXPECT_FALSE(Close(&Active()));
}

TEST_F(FileCommands, ADocumentWhoseFolderIsGoneStaysOpenAndModified) {
  const QString folder = SampleFile(L"stick").GetPath().ToQString();
  ASSERT_TRUE(QDir().mkpath(folder));
  OpenFile(MakeSample(L"stick/a.SMP", L"Old"));
  Type(Name, "Precious");
  ASSERT_TRUE(QDir().rename(folder, folder + "-pulled"));
  OnMessage(text::SaveChanges, "Yes");
  OnMessage(text::FolderOfFileMissing);
  EXPECT_FALSE(Close(&Active()));
  EXPECT_TRUE(Active().IsModified());
}

TEST_F(FileCommands, AFieldInErrorMarksItsTabAndBlocksSaving) {
  Menu({"Options", "Presentation", "Advanced"});
  OpenFile(MakeSample(L"a.SMP", L"Old"));
  EXPECT_EQ(Items(Mode), QStringList({"Basic", "Advanced"}));
  SelectTab("Amount");
  auto* tabs = dynamic_cast<CTabPanel*>(Active().findChild<QTabBar*>());
  Type(Amount, "150");
  Screenshot("error", &MainFrame());
  EXPECT_TRUE(tabs->HasPageError(1));
  EXPECT_FALSE(IsEnabled(Save) || IsEnabled(Mode));
  EXPECT_TRUE(StatusText().contains("100"));
  OnMessage(text::DocumentHasErrors);
  Menu({"File", "Save"});
  OnMessage(text::DiscardInvalidChanges, "No");
  Press("Close");

  Type(Amount, "50");
  EXPECT_FALSE(tabs->HasPageError(1));
  Key(Amount, Qt::Key_Tab);
  EXPECT_TRUE(Control(Save)->hasFocus()) << "Tab goes from the page to the bar";
  Choose(Mode, "Basic");
  EXPECT_FALSE(tabs->isVisible());
  EXPECT_TRUE(IsEnabled(Save)) << "the change outlives the view in which it was made";
  EXPECT_EQ(Shown().amount, 50);
}

TEST_F(FileCommands, AChildWindowHandsOverOrDropsItsChanges) {
  OpenFile(MakeSample(L"a.SMP", L"Old"));
  Press(Details);
  Enter(Amount, "7");
  Screenshot("child", &MainFrame());
  OnMessage(text::SaveChanges, "No");
  Press("Cancel");
  EXPECT_EQ(Shown().amount, 0);
  EXPECT_FALSE(IsEnabled(Save));

  Press(Details);
  In(&Active()).Press(Details);
  EXPECT_EQ(MainFrame().WorkArea()->subWindowList().size(), 4)
      << "the sample's, its child, and the degas unit's ports and schematic";
  const QPoint offset = Active().GetChild(0)->pos() - Active().pos();
  Active().move(300, 200);
  EXPECT_EQ(Active().GetChild(0)->pos(), QPoint(300, 200) + offset);
  Type(Amount, "8");
  Press("OK");
  EXPECT_EQ(Shown().amount, 8);
  EXPECT_TRUE(IsEnabled(Save));

  Press(Details);
  OnMessage(text::SaveChanges, "Yes");
  Menu({"File", "Close"});
  ASSERT_EQ(MainFrame().WorkArea()->subWindowList().size(), 2);
  EXPECT_TRUE(MainFrame().WorkArea()->subWindowList().front()->windowTitle().startsWith("Degas Ports"));
  EXPECT_TRUE(MainFrame().WorkArea()->subWindowList().back()->windowTitle().startsWith("Instrument Schematic"));
}

TEST_F(FileCommands, SaveAsGoesOnWithTheNewFile) {
  const CFileSpec original = MakeSample(L"a.SMP", L"Old");
  OpenFile(MakeSample(L"busy.SMP", L"Busy"));
  OpenFile(original);
  Type(Name, "New");
  OnDialog([&] {
    OnMessage(text::SelectorConfirmReplace, "Yes");
    ChooseFile(SampleFile(L"busy.SMP").GetPath().ToQString());
    OnMessage(text::SaveTargetInUse);
  });
  Menu({"File", "Save As"});
  EXPECT_EQ(Stored(SampleFile(L"busy.SMP")), L"Busy");

  SaveAs(test::HomeFile(L"params/part.DEG"));
  EXPECT_EQ(Active().GetSubset()->GetTypeId(), subset_type::DegasConditions);
  Press("Close");
  EXPECT_TRUE(Active().IsModified()) << "saving a part must not lose the rest";

  SaveAs(SampleFile(L"b.SMP"));
  EXPECT_EQ(Stored(original), L"Old");
  EXPECT_EQ(Stored(SampleFile(L"b.SMP")), L"New");
  EXPECT_FALSE(MainFrame().HasDocWindowForFile(original));
  EXPECT_EQ(Shown().GetFileSpec(), SampleFile(L"b.SMP"));

  const CFileSpec method = test::HomeFile(L"methods/m.MTH");
  SaveAs(method);
  Menu({"File", "Close All"});
  OpenFile(method);
  EXPECT_EQ(Shown().GetTypeId(), subset_type::GasAdsMethod);
  EXPECT_EQ(Text(Name), "New");
}

TEST_F(FileCommands, FilesOfOtherProductsAndDamagedFiles) {
  const CFileSpec sibling = MakeSample(L"sibling.SMP", L"Old", L"6143");
  OpenFile(sibling);
  EXPECT_EQ(Stored(sibling, attribute::Creator), L"6143");
  Type(Name, "New");
  Press(Save);
  EXPECT_EQ(Stored(sibling, attribute::Creator), L"5917");

  // Another product's file is not overwritten.
  Shown().GetSubsetFile()->SetAttribute(attribute::Creator, L"Lumeno");
  Type(Name, "Ours");
  OnDialog(2236, [&] { Press("Save As"); });
  AnswerFileDialog(SampleFile(L"ours.SMP"));
  Press(Save);
  EXPECT_EQ(Stored(sibling), L"New");
  EXPECT_EQ(Stored(SampleFile(L"ours.SMP"), attribute::Creator), L"5917");
  EXPECT_EQ(WindowCount(), 1);

  const CFileSpec unknown = SampleFile(L"unknown.SMP");
  {
    CSubsetFile* file = Manager().OpenFile(nullptr, unknown, EAccessMode::Edit, true, EOpenType::Create);
    file->SetAttribute(attribute::Creator, L"5917");
    file->SetStatusAttribute(sample_status::NoAnalysis);
    ASSERT_TRUE(Shown().GetInfoRef().WriteToFile(file) && file->WriteAttributes());
    Manager().CloseFile(nullptr, file);
  }
  AnswerFileDialog(unknown);
  OnMessage(text::DocumentNotOpened);
  Menu({"File", "Open"});
}

TEST_F(FileCommands, AParameterFileWithoutStatusGetsOneWhenOpened) {
  const CFileSpec method = test::HomeFile(L"methods/m.MTH");
  {
    SmallSample document(subset_type::GasAdsMethod, &Manager(), method, EAccessMode::Edit);
    document.SetTypeWord(0);
    document.GetSubsetFile()->SetAttribute(attribute::Creator, L"5917");
    ASSERT_TRUE(document.Save());
  }
  ASSERT_EQ(Stored(method, attribute::Status), L"0");
  OpenFile(method);
  EXPECT_EQ(Stored(method, attribute::Status), L"8");
}

TEST_F(FileCommands, AWindowGivesUpItsFileOnlyWithTheUsersConsent) {
  const CFileSpec file = MakeSample(L"a.SMP", L"Old");
  OpenFile(file);
  const auto askForFile = [&] {
    CBaseRequest request(ERequestKind::Open, EAccessMode::Passive);
    return Manager().Ask(nullptr, CSubsetKey(subset_type::File, file), request);
  };
  Type(Name, "New");
  OnMessage(text::DocumentNeededButModified, "No");
  EXPECT_EQ(askForFile(), EAnswer::Refused);
  OnMessage(text::DocumentNeededButModified, "Yes");
  OnMessage(text::SaveChanges, "Yes");
  EXPECT_EQ(askForFile(), EAnswer::Accepted);
  EXPECT_FALSE(Manager().IsFileRegistered(file));
  EXPECT_EQ(Stored(file), L"New");
}

TEST_F(FileCommands, NewSamplesStartFromTheDefaultMethod) {
  Menu({"Options", "Default Method"});
  Menu({"Options", "Default Method"});
  EXPECT_EQ(WindowCount(), 1);
  EXPECT_FALSE(IsVisible(Report));
  Type(Name, "Batch $");
  Press(Save);
  Type(Name, "Dropped");
  OnMessage(text::SaveChanges, "No");
  Press("Close");

  Menu({"File", "New Sample"});
  EXPECT_EQ(Text(Name), "Batch 000-000");
}

TEST_F(FileCommands, ListReportExportAndOpenReportReachThePresenter) {
  CaptureReports();
  const CFileSpec done = MakeSample(L"done.SMP", L"Done", L"5917", sample_status::Complete);
  OpenFile(MakeSample(L"new.SMP", L"New"));
  EXPECT_FALSE(IsEnabled(Report));
  OpenFile(done);
  Press(Report);

  const auto accept = [&] { Press("OK"); };
  OnDialog([&] {
    // The shipped examples hold entered data, which can be reported.
    EXPECT_THAT(ListedFiles(),
                testing::ElementsAre("done.SMP", "Example Mesoporous N2.SMP", "Example Microporous N2.SMP",
                                     "Example Pt 35C.SMP", "Example Pt 55C.SMP", "Example Pt 75C.SMP"));
    ChooseFiles({"done.SMP"});
  });
  OnDialog(accept);
  Menu({"Reports", "Start Report"});
  OnDialog([&] { ChooseFiles({"done.SMP", "new.SMP"}); });
  OnDialog([&] {
    // A report to a file goes to the reports folder, as after an analysis, not beside its samples.
    const QString reports = test::HomeFile(L"reports").GetPath().ToQString();
    EXPECT_EQ(QDir(Text(destination_control::kReport.directory)).canonicalPath(), QDir(reports).canonicalPath());
    accept();
  });
  Menu({"File", "List Files"});
  AnswerFileDialog(done);
  OnDialog(12900, accept);
  Menu({"File", "Export"});
  ASSERT_EQ(reports.size(), 4U);
  EXPECT_TRUE(reports[0]->FindPage(L"Done") && reports[1]->FindPage(L"Done"));
  EXPECT_EQ(reports[3]->GetTitle(), L"Data: done.SMP");

  const CFileSpec saved = test::HomeFile(L"reports/list.REP");
  test::WriteFile(saved, test::BytesOf(*reports[2]));
  AnswerFileDialog(saved);
  Menu({"Reports", "Open Report"});
  ASSERT_EQ(reports.size(), 5U);
  EXPECT_EQ(reports[4]->GetTitle(), reports[2]->GetTitle());

  test::WriteFile(saved, "no report");
  AnswerFileDialog(saved);
  OnMessage(text::NoReportInFile);
  Menu({"Reports", "Open Report"});
}

TEST_F(FileCommands, ConvertTellsWhichFilesItConverted) {
  for (const wchar_t* name : {L"good.MGD", L"kept.MGD"}) test::WriteFile(SampleFile(name), "old data");
  test::WriteFile(SampleFile(L"bad.MGD"), "rubbish");
  MakeSample(L"kept.SMP", L"Kept");
  GetFileSubsystem()->GetDirectory(EDirectoryKind::Convert).SetFolder(SampleFile(L"").GetPath());
  OnDialog([&] {
    SelectFiles({"bad.MGD", "good.MGD", "kept.MGD"});
    Screenshot("convert_old_data_files");
    Press("Convert");  // What Enter does as well.
  });
  OnMessage(text::SelectorConfirmReplace, "No");
  MainFrame().MainMenu().Execute(command::ConvertFiles);
  Settle();
  // The folder's cache may stay, but not its journal.
  EXPECT_TRUE(SampleFile(L"TVXDIR.DB3").Exists());
  EXPECT_FALSE(SampleFile(L"TVXDIR.DB3-journal").Exists());

  EXPECT_EQ(Stored(SampleFile(L"good.SMP")), L"Converted from good");
  EXPECT_EQ(Stored(SampleFile(L"kept.SMP")), L"Kept");
  EXPECT_FALSE(SampleFile(L"bad.SMP").Exists());
  EXPECT_TRUE(Text(1007).contains("bad.MGD was NOT converted"));
  const auto* log = qobject_cast<QPlainTextEdit*>(Control(1007));
  ASSERT_NE(log, nullptr);
  EXPECT_EQ(log->lineWrapMode(), QPlainTextEdit::WidgetWidth) << "the log is prose: its long paths wrap";
}

TEST_F(FileCommands, ConvertIsOfferedForSeveralFilesHoweverTheyWereChosen) {
  for (const wchar_t* name : {L"one.MGD", L"two.MGD", L"sub/three.MGD"}) test::WriteFile(SampleFile(name), "old data");
  GetFileSubsystem()->GetDirectory(EDirectoryKind::Convert).SetFolder(SampleFile(L"").GetPath());
  OnDialog([&] {
    ASSERT_EQ(ListedFiles(), QStringList({"one.MGD", "two.MGD"}));
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    auto* list = dialog->findChild<QTreeView*>("treeView");
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    const QPushButton* convert = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open);
    const auto ctrlClick = [&](const QString& file) {
      const QModelIndex first = list->model()->index(0, 0, list->rootIndex());
      const QModelIndex row = list->model()->match(first, Qt::DisplayRole, file, 1, Qt::MatchExactly).value(0);
      QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, list->visualRect(row).center());
      Settle();
    };
    // A name begun and taken back, then the files picked with Ctrl.
    name->setFocus();
    QTest::keyClick(name, Qt::Key_O);
    QTest::keyClick(name, Qt::Key_Backspace);
    ctrlClick("one.MGD");
    ctrlClick("two.MGD");
    EXPECT_TRUE(convert->isEnabled());
    // All that is listed, from the folder at the top: the files are converted, so the button says so.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    QTest::keyClick(list, Qt::Key_End, Qt::ShiftModifier);
    Settle();
    EXPECT_EQ(convert->text().remove('&'), "Convert");
    EXPECT_EQ(name->text(), R"("one.MGD" "two.MGD")");
    Press("Convert");
  });
  MainFrame().MainMenu().Execute(command::ConvertFiles);
  Settle();
  EXPECT_EQ(Stored(SampleFile(L"one.SMP")), L"Converted from one");
  EXPECT_EQ(Stored(SampleFile(L"two.SMP")), L"Converted from two");
  EXPECT_FALSE(SampleFile(L"sub/three.SMP").Exists());
}

TEST_F(Journey, EveryKindOfDocumentThatASampleCanBeSavedAsOpensAsThatKind) {
  Setting(L"private", L"Units", L"0");
  Start();
  const auto saveAs = [&](const CFileSpec& file) {
    OnDialog([&] { ChooseFile(file.GetPath().ToQString()); });
    Menu({"File", "Save As"});
    Menu({"File", "Close All"});
  };
  const CFileSpec sample = test::HomeFile(L"samples/a.SMP");
  Menu({"File", "New Sample"});
  saveAs(sample);

  const std::pair<const wchar_t*, SubsetType> kKinds[] = {{L"methods/a.MTH", subset_type::ChemMethod},
                                                          {L"params/a.ANC", subset_type::ChemConditions},
                                                          {L"params/a.RPO", subset_type::ChemReportOptions}};
  for (const auto& [name, type] : kKinds) {
    OpenFile(sample);
    saveAs(test::HomeFile(name));
    OpenFile(test::HomeFile(name));
    EXPECT_TRUE(MainFrame().FindActiveChild(type)) << CStr(name);
    Menu({"File", "Close"});
  }
}

}  // namespace

#include <QApplication>
#include <QLabel>
#include <sstream>

#include "instrument/startup/comm_inst_init_base.h"
#include "instrument/startup/inst_init_startup.h"
#include "instrument/ui/comm_inst_init_dialog.h"
#include "texts/unit_startup.h"
#include "unit_fixture.h"

namespace {

namespace message = startup_message;
using testing::HasSubstr;
using Requests = std::vector<int>;

struct Initialiser : CCommInstInitBase {
  using CCommInstInitBase::OpenProgressDialog;
  CStr GetDisplayText() const override { return L"Unit"; }
  void StartInitialisation(bool ok) override { outcomes.push_back(ok); }
  void Abort() override {}
  void ShowMessage(TextId id) const override { notices.push_back(TextNumber(id)); }

  std::vector<bool> outcomes;
  mutable std::vector<int> notices;
};

class StartupDialogue : public UnitTest {
 protected:
  /// Its version text stands at 256, and is longer than a unit can report.
  static Bytes Image() {
    Bytes image(256);
    Put(image, 8, 0x3E00100);
    return image + Bytes(40, 'v');
  }

  static SStatusBlock OlderUnit() {
    return {.readiness = EUnitReadiness::Ready,
            .runsApplication = true,
            .applicationVersion = VersionText(std::string(31, 'v'))};
  }

  void Begin() {
    initialiser.outcomes.clear();
    initialiser.notices.clear();
    dialogue.Begin(/*applicationWanted=*/false);
    EXPECT_THAT(TakeRequests(), ElementsAre(message::ReqStatus));
  }

  Requests TakeRequests() {
    test::Clock().Advance(100);
    Requests ids;
    for (const auto& [id, data] : std::exchange(unit.messages, {})) ids.push_back(id);
    return ids;
  }

  /// Sends a message of the unit; returns what the program asks next.
  Requests Reply(MessageId id, const auto& content) { return Reply(id, wire::Encode(content)); }
  Requests Reply(MessageId id, const Bytes& data = {}) {
    unit.Queue(id, data);
    test::RunPostedCalls();
    return TakeRequests();
  }

  void SetUp() override { test::WriteFile(config->GetImageFile(), Image()); }

  Initialiser initialiser;
  CInstInitStartup dialogue{link.program, initialiser, config};
  Mailbox unit{link.unit, EChannel::Startup};
};

TEST_F(StartupDialogue, AnOlderControllersSelfTestDecides) {
  struct Case {
    std::uint16_t flags;
    std::uint32_t value;
    EUnitReadiness readiness;
    std::vector<int> notices;
    Requests next;
  };
  using enum EUnitReadiness;
  const Case kCases[] = {
      {0x00, 0, Starting, {}, {message::ReqStatus}},
      {0x00, 0, Faulty, {4692}, {}},
      {0x0A, 0, Ready, {4686, 4688}, {}},
      {0x04, 4'194'304, Ready, {4687}, {}},
      {0x04, 4'194'305, Ready, {}, {message::ReqFaults}},
      {0x30, 0, Ready, {4689, 4690}, {message::ReqFaults}},
  };
  for (const Case& each : kCases) {
    SCOPED_TRACE(&each - kCases);
    Begin();
    SStatusBlock status = OlderUnit();
    status.selfTestFlags = each.flags;
    status.selfTestValue = each.value;
    status.readiness = each.readiness;
    EXPECT_EQ(Reply(message::StatusBlock, status), each.next);
    EXPECT_EQ(initialiser.notices, each.notices);
    EXPECT_EQ(initialiser.outcomes, each.next.empty() ? std::vector{false} : std::vector<bool>());
  }
}

TEST_F(StartupDialogue, KeptFaultsAreLoggedAndCleared) {
  Begin();
  EXPECT_THAT(Reply(message::FaultRecord, SFaultRecord{.detail1 = 5}), IsEmpty());
  EXPECT_THAT(messages.All(), IsEmpty());

  Begin();
  EXPECT_THAT(Reply(message::FaultRecord, SFaultRecord{.count4 = 65, .detail4 = 7}), ElementsAre(message::ClearFaults));
  EXPECT_THAT(messages.All().at(1).text.ToUtf8(), HasSubstr("65 (detail 7)"));
  EXPECT_THAT(messages.Shown(), IsEmpty());
  Reply(message::FaultWord, 0);
  EXPECT_THAT(initialiser.outcomes, ElementsAre(true)) << "a unit is initialised only once";
}

TEST_F(StartupDialogue, EachFailedUploadHasItsNotice) {
  for (const auto& [result, notice] : {std::pair{1, 4680}, {2, 4681}, {3, 4682}, {4, 4683}, {5, 4684}, {255, 4684}}) {
    Begin();
    EXPECT_THAT(Reply(message::ShortStatus, SShortStatus{}), ElementsAre(message::StartUpload));
    Reply(message::UploadDone, static_cast<std::uint8_t>(result));
    EXPECT_THAT(initialiser.notices, ElementsAre(notice));
    EXPECT_THAT(initialiser.outcomes, ElementsAre(false));
  }
}

TEST_F(StartupDialogue, AnUpdateThatDoesNotTakeIsNotOfferedAgain) {
  SStatusBlock status = OlderUnit();
  status.applicationVersion = VersionText("other");
  Begin();
  messages.AnswerNext(EMessageAnswer::Yes);
  EXPECT_THAT(Reply(message::StatusBlock, status), ElementsAre(message::ReqBootBlock));
  EXPECT_THAT(Reply(message::EnteringBootBlock), ElementsAre(message::StartUpload));
  EXPECT_THAT(Reply(message::UploadDone, EUploadResult::Success), ElementsAre(message::ReqApplication));
  EXPECT_THAT(Reply(message::EnteringApplication), ElementsAre(message::ReqStatus));
  EXPECT_THAT(Reply(message::StatusBlock, status), IsEmpty());
  EXPECT_THAT(initialiser.notices, ElementsAre(4685));
}

TEST_F(StartupDialogue, ListsTheBackplaneAndEverySlot) {
  SStatusBlock status = OlderUnit();
  status.inventory.backplane = {.version = 2, .model = wire::Text<4>("5917"), .serial = wire::Text<4>("1234")};
  status.inventory.boards[0] = {.version = 65, .revision = wire::Text<2>("AB"), .baseAddress = 0xA5C1, .blockSize = 10};
  Begin();
  Reply(message::StatusBlock, status);
  std::wostringstream out;
  dialogue.WriteInventory(out);
  const std::string listing = CStr(out.str()).ToUtf8();
  EXPECT_THAT(listing, testing::StartsWith("\nBackplane\n   Version:  2\n"));
  EXPECT_THAT(listing, HasSubstr("   Model #:  5917\n   Serial #: 1234\n   App info: \n\nSlot 1\n   Version:    65\n"));
  EXPECT_THAT(listing, HasSubstr("   Revision:   AB\n   Base Addr:  0x0000A5C1\n   Block Size: 0x0A\n"));
  EXPECT_THAT(listing, HasSubstr("\nSlot 15\n"));
}

/// Counts the times that a window lays itself out again.
struct LayoutCounter : QObject {
  bool eventFilter(QObject*, QEvent* event) override {
    layouts += event->type() == QEvent::LayoutRequest ? 1 : 0;
    return false;
  }
  int layouts = 0;
};

TEST_F(StartupDialogue, EachProgressLineShowsWholeWithoutLayingTheDialogOutAgain) {
  initialiser.OpenProgressDialog();
  QWidget* dialog = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (dynamic_cast<CCommInstInitDialog*>(window)) dialog = window;
  }
  ASSERT_TRUE(dialog);
  const auto line = [dialog](int id) { return dialog->findChild<QLabel*>(QString::number(id)); };
  ASSERT_TRUE(line(CCommInstInitDialog::Activity) && line(CCommInstInitDialog::BootVersion));
  // A layout may post the next, which waits for the next pass.
  const auto settle = [] {
    for (int pass = 0; pass < 3; ++pass) QCoreApplication::sendPostedEvents();
  };
  LayoutCounter counter;
  dialog->installEventFilter(&counter);
  const QSize size = dialog->size();

  // The longest version text that a unit can report, and every line of progress that a start writes.
  initialiser.SetIdentText(CStr(std::wstring(31, L'8')));
  initialiser.SetVersionText(CStr(std::wstring(31, L'8')));
  settle();
  counter.layouts = 0;
  for (const TextId progress :
       {text::ProgressConnecting, text::ProgressStillConnecting, text::ProgressEnteringBootBlock,
        text::ProgressStartingFirmware, text::ProgressUploading, text::ProgressCheckingFirmware,
        text::ProgressInitializing, text::ProgressCancellingRun}) {
    SCOPED_TRACE(TextNumber(progress));
    initialiser.ShowProgress(progress);
    settle();
    const QLabel& activity = *line(CCommInstInitDialog::Activity);
    EXPECT_EQ(activity.text(), CStr(progress).ToQString());
    EXPECT_LE(activity.heightForWidth(activity.width()), activity.height());
  }
  for (const int id : {CCommInstInitDialog::BootVersion, CCommInstInitDialog::FirmwareVersion})
    EXPECT_LE(line(id)->sizeHint().width(), line(id)->width());
  EXPECT_EQ(counter.layouts, 0);
  EXPECT_EQ(dialog->size(), size);
  initialiser.CloseProgressDialog();
}

TEST(UnitImage, APointerThatLeadsNowhereGivesNoVersion) {
  EXPECT_EQ(UnitImage(Bytes(3, 'x')).GetVersionText(), "");
  EXPECT_EQ(UnitImage(Bytes(64, 'x')).GetVersionText(), "");
}

}  // namespace

#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <functional>

#include "foundation/byte_stream.h"
#include "foundation/profile.h"
#include "support/captured_messages.h"
#include "support/driver.h"
#include "support/environment.h"
#include "support/workspace_window.h"
#include "texts/windows.h"
#include "ui_framework/activity/instrument_controller.h"
#include "ui_framework/forms.h"
#include "ui_framework/frames/draw_view.h"
#include "ui_framework/frames/workspace.h"
#include "ui_framework/menus/menu.h"
#include "ui_framework/wizard/wizzard_handler.h"
#include "ui_framework/wizard/wizzard_view.h"

namespace {

using testing::ElementsAre;

constexpr CommandId kCommand = 4137;
constexpr SActivityDescriptor kActivity{
    .commandOffset = 37, .placementKey = L"TestWindow", .title = text::DocumentUntitled};
enum Control { Skip = 100, Back = 500, Next = 501, Stop = 502, Cancel = 503 };

const form::Template kPageForm{99811, L"Page", form::Column{form::Button{Skip, L"Skip"}}};

struct SecondUnit final : ActivityUnit {
  CStr GetSectionName() const override { return L"Unit 2"; }
  CStr GetDisplayName() const override { return L"Lab B"; }
  int GetUnitNumber() const override { return 2; }
  CommandId GetUnitBase() const override { return 4100; }
};

/// Three steps in a row that tell what happens to them.
class Wizard final : public CWizzardHandler {
 public:
  explicit Wizard(std::vector<std::string>& events) : events_(events) {
    AddTransition(1, wizard_button::Next, 2);
    AddTransition(2, wizard_button::Next, 3);
    AddTransition(3, wizard_button::Cancel, kEnd);
    ShowButton(wizard_button::Stop, false);
  }

 private:
  struct Step final : CWizzardState {
    Step(Wizard& owner, int number) : CWizzardState(&owner), events(owner.events_), name(std::to_string(number)) {}
    ~Step() override { events.push_back("delete " + name); }
    void Enter() override { events.push_back("enter " + name); }
    void Leave() override { events.push_back("leave " + name); }
    void OnButton(int button) override {
      Navigate(button);
      events.push_back("handled " + name);
    }
    CKQFrameInterface* CreateView(CInstrumentSystemFrame& frame) override {
      auto* page = new CKQFormView(&frame, kPageForm);
      page->AddField<CKQButtonField>(Skip, [this] { OnButton(wizard_button::Next); });
      page->InitView();
      QObject::connect(page, &QObject::destroyed, [this] { events.push_back("page " + name); });
      return page;
    }

    std::vector<std::string>& events;
    std::string name;
  };

  std::unique_ptr<CWizzardState> CreateState(int index) override { return std::make_unique<Step>(*this, index); }

  std::vector<std::string>& events_;
};

/// Tells when an object is sent events of a type.
class EventSpy final : public QObject {
 public:
  EventSpy(QObject& watched, QEvent::Type type, std::function<void()> seen) : type_(type), seen_(std::move(seen)) {
    watched.installEventFilter(this);
  }

 private:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == type_) seen_();
    return false;
  }

  QEvent::Type type_;
  std::function<void()> seen_;
};

class WizardController final : public CInstrumentControllerBase {
 public:
  explicit WizardController(std::vector<std::string>& events)
      : CInstrumentControllerBase(std::make_shared<SecondUnit>(), kActivity) {
    SetWizard(std::make_unique<Wizard>(events));
    Start();
  }

  bool available = true;

 private:
  void UpdateMenuItem(CommandId command) override { GetMainMenu()->EnableMenuItem(command, available); }
  CInstrumentSystemFrame* CreateFrame() override {
    auto* frame = new CInstrumentSystemFrame(*this);
    frame->ShowWizard(*GetWizard());
    frame->SetPreferredChars(70, 14);
    GetWizard()->GoTo(1);
    return frame;
  }
};

class Activity : public testing::Test, public test::WorkspaceWindow {
 protected:
  Activity() {
    menu.InsertMenu(0, menu::Popup(L"Unit", {menu::Item(kCommand, L"Test")}));
    ShowWorkArea();
  }

  static std::unique_ptr<CInstrumentSimpleController> StartStatusActivity() {
    const auto view = [](CKQViewFrame& frame) { return new CTextView(&frame, L"Idle"); };
    return std::make_unique<CInstrumentSimpleController>(
        std::make_shared<SecondUnit>(), kActivity,
        SSimpleViews{.main = view, .preferredSize = {300, 200}, .bottom = view, .bottomHeight = 30});
  }

  std::vector<std::string> events;
};

TEST_F(Activity, AWindowLeftOpenComesBackAtItsPlace) {
  auto controller = StartStatusActivity();
  EXPECT_FALSE(controller->GetFrame());
  ui.Menu({"Unit", "Test"});
  EXPECT_EQ(controller->GetFrame()->windowTitle(), "Untitled Lab B");
  EXPECT_EQ(controller->GetFrame()->GetFrameWidget()->size(), QSize(300, 200));
  controller->GetFrame()->setGeometry(-20, 30, 400, 300);
  controller->GetFrame()->showMaximized();
  controller.reset();
  EXPECT_TRUE(area->subWindowList().isEmpty());
  EXPECT_EQ(ReadProfileString(GetSettingsFile(), L"Unit 2", L"TestWindow"), L"1 0 3 -1 -1 -1 -1 -20 30 380 330");

  controller = StartStatusActivity();
  ASSERT_TRUE(controller->GetFrame());
  EXPECT_TRUE(controller->GetFrame()->isMaximized());
  controller->GetFrame()->showNormal();
  EXPECT_EQ(controller->GetFrame()->geometry(), QRect(-20, 30, 400, 300));

  std::vector<unsigned> closing;
  controller->GetFrame()->Subscribe(EEventKind::WindowClosing, this,
                                    [&](zEvent* event) { closing.push_back(event->id); });
  EXPECT_TRUE(ui.Close(controller->GetFrame()));
  EXPECT_THAT(closing, ElementsAre(window_event::Close, window_event::Destroyed));
  controller.reset();
  EXPECT_FALSE(StartStatusActivity()->GetFrame());
}

TEST_F(Activity, AWindowComesBackWithTheTitleOfItsState) {
  constexpr SActivityDescriptor kShortened{.commandOffset = 37,
                                           .placementKey = L"TestWindow",
                                           .title = text::DocumentUntitled,
                                           .shortTitle = text::SaveChanges};
  ASSERT_TRUE(WriteProfileString(GetSettingsFile(), L"Unit 2", L"TestWindow", L"1 0 2 -1 -1 -1 -1 10 10 310 210"));
  const auto view = [](CKQViewFrame& frame) { return new CTextView(&frame, L"Idle"); };
  CInstrumentSimpleController controller(std::make_shared<SecondUnit>(), kShortened, SSimpleViews{.main = view});
  ASSERT_TRUE(controller.GetFrame());
  EXPECT_TRUE(controller.GetFrame()->isMinimized());
  EXPECT_EQ(controller.GetFrame()->windowTitle(), "Do you want to save Lab B?");
  controller.GetFrame()->showNormal();
  EXPECT_EQ(controller.GetFrame()->windowTitle(), "Untitled Lab B");
}

// A window that opens at a start is laid out before the work queued after it, which runs before it is painted.
TEST_F(Activity, AWindowOpensLaidOutAndLeavesTheQueueInOrder) {
  QCoreApplication::processEvents();
  ASSERT_TRUE(WriteProfileString(GetSettingsFile(), L"Unit 2", L"TestWindow", L"1 0 1 -1 -1 -1 -1 10 10 410 310"));
  std::vector<std::string> order;
  EventSpy paints(window, QEvent::UpdateRequest, [&] { order.push_back("painted"); });
  const auto controller = StartStatusActivity();
  QMetaObject::invokeMethod(
      &window, [&] { order.push_back("queued"); }, Qt::QueuedConnection);

  CInstrumentSystemFrame* frame = controller->GetFrame();
  ASSERT_TRUE(frame);
  const auto places = [&] {
    std::vector<QRect> rects{frame->geometry()};
    for (const QWidget* view : frame->GetFrameWidget()->findChildren<CTextView*>()) rects.push_back(view->geometry());
    return rects;
  };
  const QSize client = frame->GetFrameWidget()->size();
  const std::vector<QRect> opened = places();
  EXPECT_THAT(opened, ElementsAre(QRect(10, 10, 400, 300), QRect(0, 0, client.width(), client.height() - 30),
                                  QRect(0, client.height() - 30, client.width(), 30)));
  QCoreApplication::processEvents();
  EXPECT_EQ(places(), opened);
  EXPECT_THAT(order, ElementsAre("queued", "painted"));
}

TEST_F(Activity, AStepOutlivesItsHandlerAndItsPage) {
  WizardController controller(events);
  ui.Menu({"Unit", "Test"});
  ui.Press(Skip);
  EXPECT_THAT(events, ElementsAre("enter 1", "leave 1", "enter 2", "handled 1", "page 1", "delete 1"));

  ui.Press(Back);
  EXPECT_EQ(controller.GetWizard()->GetCurrentIndex(), 2) << "there is no such transition";
  controller.GetWizard()->EnableButton(wizard_button::Next, false);
  EXPECT_FALSE(ui.IsEnabled(Next));
  EXPECT_FALSE(ui.IsVisible(Stop));

  ByteWriter out;
  controller.GetWizard()->WriteState(out);
  EXPECT_EQ(out.Take(), test::Hex("0200"));
}

TEST_F(Activity, ClosingAWizardPressesItsCancelButton) {
  WizardController controller(events);
  ui.Menu({"Unit", "Test"});
  EXPECT_FALSE(ui.Close(controller.GetFrame()));
  EXPECT_EQ(events.back(), "handled 1");

  // A page that belongs to no step stays while the steps go on.
  CWizzardView& pages = *controller.GetWizard()->GetPageView();
  pages.SetFollowsState(false);
  pages.ShowPage(new CTextView(controller.GetFrame(), L"Log"));
  ui.Press(Next);
  ui.Press(Next);
  EXPECT_TRUE(dynamic_cast<CTextView*>(pages.GetPageWindow()));

  EXPECT_TRUE(ui.Close(controller.GetFrame()));
  EXPECT_FALSE(controller.GetFrame() || controller.GetWizard()->HasStoredState());
  ui.Menu({"Unit", "Test"});
  EXPECT_TRUE(ui.IsVisible(Skip));
}

TEST_F(Activity, PanelsListedPastTheEndTakeTheFocusInTurn) {
  CKQViewFrame frame;
  const auto addPanel = [&](int index) {
    auto* panel = new CKQFormView(&frame, kPageForm);
    panel->AddField<CKQButtonField>(Skip);
    frame.AddChild(panel, index);
    return panel;
  };
  CKQFormView* last = addPanel(7);
  CKQFormView* first = addPanel(1);
  frame.AddChild(new CTextView(&frame), 0);
  frame.SetCurrentChild(last);
  EXPECT_TRUE(frame.NextChild());
  EXPECT_EQ(frame.GetCurrentChild(), first);
  EXPECT_TRUE(frame.PrevChild());
  EXPECT_EQ(frame.GetCurrentChild(), last);
}

TEST_F(Activity, AGreyCommandDoesNotOpenItsWindow) {
  test::CapturedMessages messages;
  WizardController controller(events);
  controller.available = false;
  EXPECT_FALSE(ui.IsMenuEnabled({"Unit", "Test"}));
  menu.Execute(kCommand);
  EXPECT_EQ(messages.Count(text::ActivityUnavailable), 1);
  EXPECT_FALSE(controller.GetFrame());

  menu.DeleteMenu(0);
  EXPECT_FALSE(menu.FindItem(kCommand) || ui.FindMenuItem({"Unit"}));
}

TEST(ProgressBar, FillsItsShare) {
  QImage image(101, 21, QImage::Format_RGB32);
  QPainter painter(&image);
  DrawProgressBar(painter, {0, 0, 100, 20}, Qt::blue, {}, 30);
  EXPECT_EQ(image.pixelColor(29, 10), Qt::blue);
  EXPECT_EQ(image.pixelColor(30, 10), Qt::white);
}

}  // namespace

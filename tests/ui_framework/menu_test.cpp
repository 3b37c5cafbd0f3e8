#include "ui_framework/menus/menu.h"

#include <gmock/gmock.h>

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace {

using testing::ElementsAre;

enum Command : CommandId { Open = 9101, Close = 9102, Nested = 9103, Other = 9104 };

const menu::Template kMenus{99101,
                            {
                                menu::Popup(L"&File",
                                            {
                                                menu::Item(Open, L"&Open", L"Ctrl+O"),
                                                menu::Separator(),
                                                menu::Popup(L"&More", {menu::Item(Nested, L"&Nested", L"Ctrl+J")}),
                                                menu::Item(Close, L"&Close"),
                                            }),
                                menu::Popup(L"&Edit", {menu::Item(Other, L"&Other")}),
                            }};

class Menu : public testing::Test {
 protected:
  Menu() {
    menu.LoadMenu(kMenus.Id());
    menu.AttachTo(*window.menuBar());
    menu.OnCommand(Open, this, [this] { run.push_back(Open); });
    menu.OnCommand(Nested, this, [this] { run.push_back(Nested); });
  }

  QMenu& Popup(int position) { return *window.menuBar()->actions().at(position)->menu(); }

  static QStringList Texts(const QMenu& popup) {
    QStringList texts;
    for (const QAction* item : popup.actions()) texts << item->text();
    return texts;
  }

  QList<QShortcut*> Shortcuts(const QKeySequence& keys) const {
    QList<QShortcut*> found;
    for (QShortcut* shortcut : window.findChildren<QShortcut*>()) {
      if (shortcut->key() == keys) found << shortcut;
    }
    return found;
  }

  void Press(const QKeySequence& keys) {
    const QList<QShortcut*> shortcuts = Shortcuts(keys);
    ASSERT_EQ(shortcuts.size(), 1);
    Q_EMIT shortcuts.front()->activated();
  }

  QMainWindow window;
  zMenu menu;
  std::vector<CommandId> run;
};

TEST_F(Menu, ASubmenuOpensWithItsItemsInTheStateThatTheyWereGivenBeforeItWasMade) {
  menu.EnableMenuItem(Close, false);
  menu.SetLocked(true);
  menu.SetLocked(false);
  bool madeBeforeSubscribersHeard = false;
  menu.OnOpening(this, [&] { madeBeforeSubscribersHeard = !Popup(0).actions().isEmpty(); });

  Q_EMIT Popup(0).aboutToShow();
  EXPECT_TRUE(madeBeforeSubscribersHeard);
  EXPECT_THAT(Texts(Popup(0)), ElementsAre(u"&Open\tCtrl+O", u"", u"&More", u"&Close"));
  EXPECT_TRUE(menu.FindItem(Open)->isEnabled());
  EXPECT_FALSE(menu.FindItem(Close)->isEnabled());

  QMenu* more = Popup(0).actions().at(2)->menu();
  ASSERT_NE(more, nullptr);
  Q_EMIT more->aboutToShow();
  EXPECT_THAT(Texts(*more), ElementsAre(u"&Nested\tCtrl+J"));
}

TEST_F(Menu, AnItemLookedForIsMadeWithItsSubmenuAndTakesTheLockOfTheFirstMenu) {
  menu.SetLocked(true);
  QAction* nested = menu.FindItem(Nested);
  ASSERT_NE(nested, nullptr);
  EXPECT_EQ(nested->parent(), Popup(0).actions().at(2)->menu());
  EXPECT_FALSE(menu.FindItem(Open)->isEnabled());  // The last item of the first menu stays free.
  EXPECT_TRUE(menu.FindItem(Close)->isEnabled());

  menu.CheckMenuItem(Other, true);
  EXPECT_TRUE(menu.FindItem(Other)->isChecked());
  EXPECT_EQ(menu.FindItem(Other + 100), nullptr);
}

TEST_F(Menu, ShortcutsWorkBeforeTheirMenuIsMadeAndAreNotMadeAgainWithIt) {
  Press(QKeySequence(u"Ctrl+J"_qs));
  menu.EnableMenuItem(Open, false);
  Press(QKeySequence(u"Ctrl+O"_qs));
  EXPECT_THAT(run, ElementsAre(Nested));

  menu.EnableMenuItem(Open, true);
  Q_EMIT Popup(0).aboutToShow();
  Press(QKeySequence(u"Ctrl+O"_qs));
  EXPECT_THAT(run, ElementsAre(Nested, Open));
}

TEST_F(Menu, ARemovedMenuIsNotFoundNorObeyedEvenWhereItsItemsWereNeverMade) {
  menu.DeleteMenu(0);
  EXPECT_EQ(menu.FindItem(Open), nullptr);
  EXPECT_EQ(menu.FindItem(Nested), nullptr);
  Press(QKeySequence(u"Ctrl+O"_qs));
  EXPECT_TRUE(run.empty());
  EXPECT_EQ(menu.GetMenuText(0), u"&Edit");
}

}  // namespace

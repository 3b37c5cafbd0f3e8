#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QWheelEvent>

#include "support/driver.h"
#include "ui_framework/fields/progress_bar_field.h"
#include "ui_framework/fields/spin_button_field.h"
#include "ui_framework/forms.h"

namespace {

using namespace form;

enum Control {
  First = 1001,
  Second,
  Third,
  Either,
  Neither,
  Master,
  Gas,
  List,
  Many,
  Marks,
  Repeats,
  RepeatsEdit,
  Done,
  Pages,
  Table,
  Files,
};

const Template kChoicesForm{
    90002, L"Choices",
    Column{
        Text{L"A paragraph that explains at some length what the choices below are for, and therefore has to wrap."},
        Row{
            Group{L"Method", Radios{First, {L"&First", L"&Second", L"&Third"}}},
            Group{L"Actions",
                  Column{Check{Master, L"&Master"}, Button{Either, L"Either"}, Button{Neither, L"Neither"}}},
        },
        Rows{
            {Label{L"&Gas:"}, Combo{Gas}.Sorted()},
            {Label{L"&Repeats:"}, Spin{Repeats, RepeatsEdit}, Unit{L"times"}},
            {Label{L"Done:"}, Progress{Done}},
        },
        Separator{},
        Tabs{Pages,
             {
                 Page{L"Lists",
                      Row{ListBox{List}.Chars(16), ListBox{Many}.Chars(16).MultiSelect(), ListBox{Marks}.Chars(16)}},
                 Page{L"Tables", Column{Grid{Table}.Lines(3), ListCtrl{Files}.Lines(3)}},
             }},
    }};

enum class EMethod : short { A, B, C };

class Choices : public testing::Test {
 protected:
  void Open() {
    EXPECT_TRUE(view.InitView());
    ui.Show(&view);
  }
  void Record(CKQField* field, EEventKind kind) {
    field->Subscribe(kind, this, [this](const zEvent* event) {
      codes.push_back(event->code);
      return 0;
    });
  }

  Driver ui;
  CKQFormView view{nullptr, kChoicesForm};
  std::vector<int> codes;
};

TEST_F(Choices, RadioRulesCombineWhenWithOrAndUnlessWithAnd) {
  auto method = static_cast<EMethod>(7);
  auto* either = view.AddField<CKQButtonField>(Either);
  auto* neither = view.AddField<CKQButtonField>(Neither);
  auto* radios = view.AddField<CKQRadioField>(First, Third, &method);
  for (const int button : {First, Second})
    radios->EnableWhenSelected(either, button)->EnableWhenNotSelected(neither, button);
  Record(radios, EEventKind::ButtonClicked);
  Open();
  EXPECT_EQ(method, EMethod::A);
  EXPECT_TRUE(ui.IsChecked(First));

  for (const int button : {Second, Third, First}) {
    ui.Press(button);
    EXPECT_EQ(static_cast<int>(method), button - First);
    EXPECT_EQ(ui.IsEnabled(Either), button != Third);
    EXPECT_EQ(ui.IsEnabled(Neither), button == Third);
  }
  EXPECT_EQ(codes.size(), 3u);
  EXPECT_TRUE(view.IsModified());
}

TEST_F(Choices, AClickOnTheChosenButtonChangesNothing) {
  auto method = EMethod::B;
  auto* radios = view.AddField<CKQRadioField>(First, Third, &method);
  Record(radios, EEventKind::ButtonClicked);
  Open();
  ui.Press(Second);
  EXPECT_EQ(method, EMethod::B);
  EXPECT_TRUE(ui.IsChecked(Second));
  EXPECT_TRUE(codes.empty());
  EXPECT_FALSE(view.IsModified());
  ui.Press(Third);
  EXPECT_EQ(method, EMethod::C);
  EXPECT_EQ(codes.size(), 1u);
  EXPECT_TRUE(view.IsModified());
}

TEST_F(Choices, StatesGivenBeforeAttachingApplyAndCascade) {
  bool master = true;
  int method = 2;
  auto* radios = view.AddField<CKQRadioField>(First, Third, &method);
  radios->ShowButton(Second, false);
  auto* check = view.AddField<CKQCheckField>(Master, &master)->EnableWhenChecked(radios);
  check->Disable();
  Open();
  EXPECT_FALSE(ui.IsVisible(Second));
  EXPECT_TRUE(ui.IsChecked(Third));
  EXPECT_FALSE(ui.IsEnabled(First));
  check->Enable();
  EXPECT_TRUE(ui.IsEnabled(First));
  EXPECT_FALSE(view.IsModified());
}

TEST_F(Choices, TypedComboKeepsDataWithItsItemAndFollowsItsVariable) {
  int gas = 28;
  auto* combo = view.AddField<CKQComboBoxTypedField>(Gas, &gas);
  combo->AddItem(L"H2", 2);
  combo->AddItem(L"CO2", 44);
  combo->AddItem(L"CO", 28);
  Record(combo, EEventKind::SelectionChanged);
  Open();
  combo->AddItem(L"Ar", 40);
  EXPECT_EQ(ui.Items(Gas), QStringList({"Ar", "CO", "CO2", "H2"}));
  EXPECT_EQ(ui.Text(Gas), "CO");

  gas = 2;
  view.UpdateControls();
  EXPECT_EQ(ui.Text(Gas), "H2");
  EXPECT_FALSE(view.IsModified());

  ui.Choose(Gas, "CO2");
  EXPECT_EQ(gas, 44);
  EXPECT_EQ(codes, std::vector{2});
  combo->SetAutoNotify(false);
  ui.Choose(Gas, "Ar");
  EXPECT_EQ(gas, 44);
}

TEST_F(Choices, ListSelectionFollowsItsItem) {
  auto* list = view.AddField<CKQListBoxField>(List);
  list->AddItem(L"one", 1);
  list->AddItem(L"two", &view, true);
  Record(list, EEventKind::ItemActivated);
  Open();
  list->InsertString(0, L"zero");
  EXPECT_EQ(list->GetCurSel(), 2);
  EXPECT_EQ(list->GetItemDataPtr(2), &view);
  list->DeleteItem(2);
  EXPECT_EQ(list->GetCurSel(), -1);
  EXPECT_TRUE(list->GetSelection().empty());
  view.UpdateControls();
  EXPECT_FALSE(view.IsModified());

  ui.DoubleClick(List, 1);
  EXPECT_EQ(list->GetCurSel(), 1);
  EXPECT_EQ(codes, std::vector{1});
  EXPECT_TRUE(view.IsModified());
}

TEST_F(Choices, ListWithSeveralSelections) {
  auto* list = view.AddField<CKQListBoxField>(Many);
  for (const bool select : {true, false, true}) list->AddItem(L"a\tb", 0, select);
  list->SetTabStops({8});
  Record(list, EEventKind::SelectionChanged);
  Open();
  EXPECT_EQ(list->GetSelection(), std::vector({0, 2}));
  list->SetCurSel(2, false);
  EXPECT_EQ(list->GetSelection(), std::vector{0});
  ui.Choose(Many, 1);
  EXPECT_EQ(list->GetSelection(), std::vector{1});
  EXPECT_EQ(codes, std::vector({2, 1}));
}

TEST_F(Choices, OnlyTheMarksOfACheckListAreEdits) {
  auto* list = view.AddField<CKQCheckListBoxField>(Marks);
  for (const bool checked : {false, true, false}) list->AddItem(L"report", 0, checked);
  Record(list, EEventKind::ItemCheckChanged);
  Open();
  ui.Choose(Marks, 2);
  EXPECT_FALSE(view.IsModified());
  ui.ToggleItem(Marks, 2);
  EXPECT_TRUE(view.IsModified());
  EXPECT_EQ(list->GetCheckedItems(), std::vector({1, 2}));
  EXPECT_EQ(codes, std::vector{2});
}

TEST_F(Choices, ScrollingPastAControlChangesNothing) {
  int gas = 0;
  unsigned short repeats = 5;
  auto* combo = view.AddField<CKQComboBoxTypedField>(Gas, &gas);
  for (const wchar_t* name : {L"CO", L"H2"}) combo->AddItem(name);
  view.AddField<CKQSpinButtonField>(Repeats, &repeats);
  Open();
  for (const int id : {Gas, Repeats}) {
    QWheelEvent down({}, {}, {}, {0, -QWheelEvent::DefaultDeltasPerStep}, {}, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(ui.Control(id), &down);
  }
  EXPECT_EQ(gas, 0);
  EXPECT_EQ(repeats, 5);
}

TEST_F(Choices, SpinButtonStoresEachChange) {
  unsigned short repeats = 12;
  Record(view.AddField<CKQSpinButtonField>(Repeats, &repeats)->SetRange(2, 9), EEventKind::ValueCommitted);
  view.AddField<CKQProgressBarField>(Done)->SetPos(40);
  Open();
  EXPECT_EQ(ui.Text(RepeatsEdit), "2");
  EXPECT_EQ(repeats, 12);
  ui.Key(Repeats, Qt::Key_Up);
  EXPECT_EQ(repeats, 3);
  EXPECT_EQ(codes.size(), 1u);
}

// A box with arrows takes a typed number whole, as every field reads one, when it is left or Enter is pressed; a text
// that is no number of its range leaves the number that it holds. Taken key by key, "5 0" would have been 5 at its
// first digit, "1.5" and "1'5" 1, and "3 380,5" 3. Every key is kept as it was typed, and a number grouped as the
// user's are is taken.
TEST_F(Choices, ASpinButtonTakesATypedNumberWholeWhenLeft) {
  constexpr unsigned short kHeld = 2;
  struct SCase {
    const char* typed;
    unsigned short taken;
  };
  const SCase cases[] = {
      {"7", 7},       {"5 0", kHeld},      {"1.5", kHeld},      {"1,5", kHeld},
      {"1'5", kHeld}, {"1\u20195", kHeld}, {"1\u202F5", kHeld}, {"3 380,5", kHeld},
      {"12", kHeld},  {"0", kHeld},        {"", kHeld},
  };
  for (const QLocale& locale :
       {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::French, QLocale::France),
        QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::German, QLocale::Switzerland)}) {
    QLocale::setDefault(locale);
    SCOPED_TRACE(locale.name().toStdString());
    CKQFormView spinView{nullptr, kChoicesForm};
    unsigned short repeats = kHeld;
    auto* field = spinView.AddField<CKQSpinButtonField>(Repeats, &repeats)->SetRange(1, 10);
    std::vector<int> committed;
    field->On(EEventKind::ValueCommitted, [&] { committed.push_back(repeats); });
    spinView.InitView();
    ui.Show(&spinView);
    for (const Qt::Key leave : {Qt::Key_Tab, Qt::Key_Return}) {
      for (const SCase& c : cases) {
        SCOPED_TRACE(c.typed);
        repeats = kHeld;
        field->UpdateControl();
        committed.clear();
        ui.Type(RepeatsEdit, QString::fromUtf8(c.typed));
        EXPECT_EQ(ui.Text(RepeatsEdit), QString::fromUtf8(c.typed)) << "every key is kept";
        EXPECT_EQ(repeats, kHeld) << "nothing is taken while the box is being typed in";
        ui.Key(RepeatsEdit, leave);
        EXPECT_EQ(repeats, c.taken);
        EXPECT_EQ(committed, c.taken == kHeld ? std::vector<int>{} : std::vector<int>{c.taken});
        if (leave == Qt::Key_Tab) {
          EXPECT_EQ(ui.Text(RepeatsEdit), QString::number(repeats));
        }
      }
    }
    // The arrows act at once.
    ui.Key(RepeatsEdit, Qt::Key_Up);
    EXPECT_EQ(repeats, kHeld + 1);
    field->SetRange(1, 2000);
    ui.Type(RepeatsEdit, locale.toString(1500));
    ui.Key(RepeatsEdit, Qt::Key_Tab);
    EXPECT_EQ(repeats, 1500);
  }
}

// A button that is pressed while the focus stays in a box with arrows, as a mnemonic or Next > of a wizard does, and
// a save or change of view, which take what the user has typed, see the number typed in the box; a text that is no
// number of its range changes nothing there either.
TEST_F(Choices, APressThatLeavesTheFocusInABoxWithArrowsTakesTheNumberTyped) {
  unsigned short repeats = 2;
  view.AddField<CKQSpinButtonField>(Repeats, &repeats)->SetRange(1, 10);
  unsigned short seen = 0;
  view.AddField<CKQButtonField>(Either)->On(EEventKind::ButtonClicked, [&] { seen = repeats; });
  Open();
  ui.Type(RepeatsEdit, "7");
  static_cast<QAbstractButton*>(ui.Control(Either))->click();
  EXPECT_EQ(seen, 7);
  EXPECT_EQ(repeats, 7);

  view.SetModified(false);
  ui.Type(RepeatsEdit, "5 0");
  view.CommitCurrentField();
  EXPECT_EQ(repeats, 7);
  EXPECT_EQ(ui.Text(RepeatsEdit), "7");
  EXPECT_FALSE(view.IsModified()) << "a text that is refused changes nothing";

  ui.Type(RepeatsEdit, "4");
  view.CommitCurrentField();
  EXPECT_EQ(repeats, 4);
  EXPECT_TRUE(view.IsModified());
}

}  // namespace

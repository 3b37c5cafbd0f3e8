#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLocale>

#include "support/driver.h"
#include "ui_framework/fields/unit_text.h"
#include "ui_framework/form/form_builder.h"
#include "ui_framework/forms.h"
#include "ui_framework/views/min_max_sub_editor.h"
#include "ui_framework/views/post_dialogs.h"

namespace {

using namespace form;

enum Control {
  Name = 101,
  Count,
  CountLabel,
  Repeat,
  Minimum,
  MinimumUnit,
  Maximum,
  MaximumUnit,
  PerMinute,
  Comment,
  Browse,
};

const Template kSettingsForm{90001, L"Edit %1%",
                             Column{
                                 Rows{
                                     {Label{L"&Name:"}, Row{TextEdit{Name}, Button{Browse, L"&Browse..."}}},
                                     NumberRow(L"&Minimum pressure:", Minimum, 0, MinimumUnit),
                                     {Label{L"Ma&ximum pressure:"}, Edit{Maximum}, Unit{MaximumUnit}, Unit{PerMinute}},
                                 },
                                 Group{L"Repetition", Column{Check{Repeat, L"&Repeat the test"},
                                                             Indent{Rows{NumberRow(L"&Count:", Count, CountLabel)}}}},
                                 Rows{{Label{L"C&omment:"}, Memo{Comment}}},
                                 OkCancel{},
                             }};

struct Settings {
  CStr name{L"first"};
  CStr comment;
  bool repeat = true;
  short count = 5;
  TFormatter<double> pressure{
      0, 1000, 0, SNumericFormat::Fixed(8, 2), SNumericFormat::Fixed(8, 2), GasPressure_T::Instance()};
  TFormattedNumeric<double> minimum{pressure, 10.004};
  TFormattedNumeric<double> maximum{pressure, 760};
};

class SettingsDialog : public CMessageFormDlg {
 public:
  explicit SettingsDialog(Settings& data, bool okLocked = false)
      : CMessageFormDlg(nullptr, kSettingsForm, okLocked, L"Test") {
    name = AddField<CKQTextEditField>(Name, &data.name, 8, input::kPrintable);
    AddField<CKQTextEditField>(Comment, &data.comment);
    count = AddField<CKQNumericEditField>(Count, &data.count, 6, 0, CountLabel)->SetRange(0, 100);
    AddField<CKQCheckField>(Repeat, &data.repeat)->EnableWhenChecked(count);
    minimum = AddField<CKQNumericEditField>(Minimum, &data.minimum, 0, MinimumUnit);
    maximum = AddField<CKQNumericEditField>(Maximum, &data.maximum, 0, MaximumUnit);
    AddField<CUnitText>(PerMinute, UnitsOf<GasPressure_T>());
    new CKQMinMaxSubEditor(this, minimum, maximum, 1);
  }

  CKQTextEditField* name;
  CKQNumericEditField<short>* count;
  CKQNumericEditField<double>* minimum;
  CKQNumericEditField<double>* maximum;
};

class Dialog : public testing::Test {
 protected:
  void Open() {
    ASSERT_TRUE(dialog.Create());
    ui.Show(&dialog);
  }
  QColor Background(int id) { return ui.Control(id)->palette().color(QPalette::Base); }

  Driver ui;
  Settings data;
  SettingsDialog dialog{data};
};

TEST_F(Dialog, ValueOutOfRangeTurnsRedAndLocksOkUntilCorrected) {
  ui.OnDialog(kSettingsForm, [&] {
    EXPECT_EQ(dialog.windowTitle(), "Edit Test");
    ui.Enter(Count, "150");
    EXPECT_EQ(Background(Count), Qt::red);
    EXPECT_EQ(ui.StatusText(), "Out of range: enter 0 to 100.");
    EXPECT_FALSE(ui.IsEnabled(OkButton));
    EXPECT_EQ(data.count, 5);
    ui.Screenshot("error");

    ui.Type(Count, "50");
    EXPECT_FALSE(ui.IsMarked(Count));
    EXPECT_EQ(ui.StatusText(), "Enter a value from 0 to 100.");
    ui.Key(Count, Qt::Key_Return);
  });
  EXPECT_TRUE(dialog.RunModal());
  EXPECT_FALSE(dialog.IsCancelled());
  EXPECT_EQ(data.count, 50);
}

TEST_F(Dialog, TheStatusLineIsFramedOnlyWhileItHoldsAMessage) {
  Open();
  const auto* line = dialog.findChild<QLabel*>("statusLine");
  ASSERT_NE(line, nullptr);
  const int height = dialog.height();
  ui.Type(Name, "first");
  EXPECT_EQ(ui.StatusText(), "");
  EXPECT_EQ(line->frameShape(), QFrame::NoFrame) << "an empty strip would look like a missing control";
  ui.Type(Count, "50");
  EXPECT_EQ(ui.StatusText(), "Enter a value from 0 to 100.");
  EXPECT_EQ(line->frameShape(), QFrame::StyledPanel);
  EXPECT_EQ(dialog.height(), height);
}

TEST_F(Dialog, CancelClosesDespiteAnErrorAndStoresNothingFurther) {
  ui.OnDialog([&] {
    ui.Enter(Count, "150");
    ui.Type(Name, "second");
    ui.Key(Name, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    ui.Press(CancelButton);
  });
  EXPECT_FALSE(dialog.RunModal());
  EXPECT_TRUE(dialog.IsCancelled());
  EXPECT_EQ(data.count, 5);
  EXPECT_EQ(data.name.ToQString(), "first");
}

TEST_F(Dialog, DisablingAFieldInErrorFreesOk) {
  Open();
  ui.Type(Count, "150");
  ui.Press(Repeat);
  EXPECT_FALSE(ui.IsEnabled(CountLabel));
  EXPECT_TRUE(ui.IsEnabled(OkButton));
  ui.Press(Repeat);
  EXPECT_FALSE(ui.IsEnabled(OkButton));
}

TEST_F(Dialog, EmptyRequiredTextNeverCommits) {
  data.name = CStr();
  SettingsDialog dialog(data);
  dialog.Create();
  ui.Press(OkButton);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.name->GetError(), EFieldError::Empty);

  ui.Enter(Name, "kept");
  ui.Type(Name, "x");
  ui.Paste(Name, "a\"b");
  EXPECT_EQ(dialog.name->GetError(), EFieldError::BadCharacter);
  ui.Enter(Name, "");
  EXPECT_EQ(dialog.name->GetError(), EFieldError::Empty);
  EXPECT_EQ(data.name.ToQString(), "kept");
}

TEST_F(Dialog, FilterAndLimitBindTheUserButNotTheProgram) {
  Open();
  ui.Type(Count, "1a2");
  EXPECT_EQ(ui.Text(Count), "12");
  ui.Paste(Count, "1a2");
  EXPECT_EQ(dialog.count->GetError(), EFieldError::BadCharacter);
  ui.Type(Name, "ab\"cdefghijk");
  EXPECT_EQ(ui.Text(Name), "abcdefgh");
  ui.Paste(Name, "0123456789");
  EXPECT_EQ(ui.Text(Name), "01234567");
  dialog.name->SetText(L"longer than eight");
  EXPECT_EQ(ui.Text(Name), "longer than eight");
  ui.Enter(Comment, "two\nlines");
  EXPECT_EQ(data.comment.ToQString(), "two\nlines");
}

TEST_F(Dialog, OnlyTheUsersEditsModifyAndFire) {
  Open();
  int changes = 0;
  int commits = 0;
  dialog.name->On(EEventKind::TextChanged, [&] { ++changes; })->On(EEventKind::ValueCommitted, [&] { ++commits; });
  data.name = CStr(L"other");
  data.count = 7;
  dialog.UpdateControls();
  EXPECT_EQ(ui.Text(Count), "7");
  EXPECT_FALSE(dialog.IsModified());

  ui.Enter(Name, "abc");
  EXPECT_TRUE(dialog.IsModified());
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(commits, 1);
}

TEST_F(Dialog, RetypingTheShownNumberKeepsItsHiddenDigits) {
  Open();
  ui.Enter(Minimum, "10.00");
  EXPECT_EQ(data.minimum.GetValue(), 10.004);
}

// In German "0.5" would otherwise be 5: a thousands separator out of place leaves the stored number as it was. A space
// or an apostrophe stays as it was typed too: read where it groups thousands as the user's numbers are grouped, "1 000"
// in French or "1'000" in Swiss German, and refused anywhere else, where dropped it would make "0 5" 5 and "1'5" 15.
TEST_F(Dialog, ADecimalWrittenTheOtherWayIsRefusedWithHowNumbersAreWritten) {
  struct Case {
    QLocale locale;
    std::vector<const char*> refused;
    const char* decimal;
    const char* grouped;
    const char* message;
  };
  const Case cases[] = {
      {QLocale(QLocale::German),
       {"0.5", "0 5", "1'5", "1\u20195", "4'25", "1 000"},
       "0,5",
       "1.000",
       "Write numbers as 1.234,5 here. Enter a value from 0,00 to 1.000,00."},
      {QLocale(QLocale::English, QLocale::UnitedStates),
       {"0,5", "0 5", "1'5", "1\u2009000"},
       "0.5",
       "1,000",
       "Write numbers as 1,234.5 here. Enter a value from 0.00 to 1,000.00."},
      {QLocale(QLocale::French, QLocale::France),
       {"0.5", "0 5", "12 3,5", "1\u202F5", "0\u00A05", "1'5", "1\u20195"},
       "0,5",
       "1 000",
       "Write numbers as 1\u202F234,5 here. Enter a value from 0,00 to 1\u202F000,00."},
      {QLocale(QLocale::German, QLocale::Switzerland),
       {"0,5", "1'5", "1\u20195", "0 5", "1 000"},
       "0.5",
       "1'000",
       "Write numbers as 1\u2019234.5 here. Enter a value from 0.00 to 1\u2019000.00."},
  };
  for (const Case& c : cases) {
    QLocale::setDefault(c.locale);
    Settings data;
    SettingsDialog dialog(data);
    ASSERT_TRUE(dialog.Create());
    ui.Show(&dialog);
    for (const char* refused : c.refused) {
      ui.Enter(Minimum, QString::fromUtf8(refused));
      EXPECT_EQ(ui.Text(Minimum), QString::fromUtf8(refused)) << "every key is taken";
      EXPECT_EQ(dialog.minimum->GetError(), EFieldError::BadCharacter) << refused;
      EXPECT_EQ(Background(Minimum), Qt::red);
      EXPECT_FALSE(ui.IsEnabled(OkButton));
      EXPECT_EQ(data.minimum.GetValue(), 10.004) << refused;
      EXPECT_EQ(ui.StatusText(), QString::fromUtf8(c.message)) << refused;
    }
    ui.Enter(Minimum, c.decimal);
    EXPECT_EQ(data.minimum.GetValue(), 0.5);
    EXPECT_FALSE(ui.IsMarked(Minimum));
    ui.Enter(Maximum, c.grouped);
    EXPECT_EQ(data.maximum.GetValue(), 1000);
    EXPECT_FALSE(ui.IsMarked(Maximum));
    dialog.close();
  }
}

TEST_F(Dialog, MinimumAboveMaximumTurnsYellow) {
  Open();
  ui.Enter(Minimum, "759.5");
  EXPECT_EQ(Background(Minimum), Qt::yellow);
  EXPECT_FALSE(ui.IsEnabled(OkButton));
  GetBaseUnits().NotifyUnitsChanged();
  EXPECT_EQ(Background(Minimum), Qt::yellow);
  EXPECT_FALSE(ui.IsEnabled(OkButton));
  ui.Enter(Maximum, "2000");
  EXPECT_EQ(Background(Maximum), Qt::red);
  ui.Enter(Maximum, "760.5");
  EXPECT_FALSE(ui.IsMarked(Minimum));
  EXPECT_TRUE(ui.IsEnabled(OkButton));
}

TEST_F(Dialog, NumbersFollowTheUsersUnit) {
  Open();
  GetBaseUnits().SetActiveUnit(GasPressure_T::Instance(), EUnit::KPa);
  GetBaseUnits().NotifyUnitsChanged();
  EXPECT_EQ(ui.Text(Maximum), "101.325");
  EXPECT_EQ(ui.Text(MaximumUnit), "kPa");
  EXPECT_EQ(ui.Text(PerMinute), "kPa");
  EXPECT_FALSE(dialog.IsModified());
  ui.Enter(Maximum, "50.6625");
  EXPECT_NEAR(data.maximum.GetValue(), 380, 1e-3);
}

// The field takes, in every unit, a number as long as those that it writes itself.
TEST_F(Dialog, AfterAUnitChangeTheFieldStillTakesTheExponentOfItsNumber) {
  const TFormatter<double> vacuum{
      1e-7, 1000, 1, SNumericFormat::Scientific(8, 6), SNumericFormat::Scientific(0, 0), GasPressure_T::Instance()};
  TFormattedNumeric<double> level{vacuum, 1};
  CMessageFormDlg plain(nullptr, kSettingsForm);
  plain.AddField<CKQNumericEditField>(Minimum, &level, 0, MinimumUnit);
  ASSERT_TRUE(plain.Create());
  ui.Show(&plain);
  // 1.5e-3 mbar is 1.1250923e-3 mmHg (1 mmHg = 1.333224 mbar).
  for (const auto& [unit, internal] : {std::pair{EUnit::Mbar, 1.1250923e-3}, std::pair{EUnit::MmHg, 1.5e-3}}) {
    GetBaseUnits().SetActiveUnit(GasPressure_T::Instance(), unit);
    GetBaseUnits().NotifyUnitsChanged();
    ui.Enter(Minimum, "1.500000e-003");
    EXPECT_EQ(ui.Text(Minimum), "1.500000e-003");
    EXPECT_NEAR(level.GetValue(), internal, 1e-10);
  }
}

TEST_F(Dialog, FieldRangeClampsOnOpeningAndLeavesTheFormatterAlone) {
  dialog.maximum->SetRange(0, 500);
  Open();
  EXPECT_EQ(data.maximum.GetValue(), 500);
  EXPECT_EQ(data.pressure.GetMax(), 1000);
  dialog.maximum->SetValue(600);
  EXPECT_EQ(data.maximum.GetValue(), 600);
  EXPECT_FALSE(ui.IsEnabled(OkButton));
}

TEST_F(Dialog, AnUnsignedNumberWithoutARangeMayBeZero) {
  unsigned short count = 0;
  CMessageFormDlg plain(nullptr, kSettingsForm);
  plain.AddField<CKQNumericEditField>(Count, &count, 5, 0);
  plain.Create();
  ui.Show(&plain);
  EXPECT_EQ(count, 0);
  ui.Type(Count, "65535");
  EXPECT_EQ(ui.StatusText(), "Enter a value from 0 to 65,535.");
  // A whole number that the type cannot hold is out of range, not badly written.
  ui.Type(Count, "70000");
  EXPECT_TRUE(ui.IsMarked(Count));
  EXPECT_EQ(ui.StatusText(), "Out of range: enter 0 to 65,535.");
  // A minus sign stays as it was typed and is refused: dropped, it would make "-5" the number 5.
  ui.Type(Count, "-5");
  EXPECT_EQ(ui.Text(Count), "-5");
  EXPECT_TRUE(ui.IsMarked(Count));
  EXPECT_EQ(ui.StatusText(), "Out of range: enter 0 to 65,535.");
  ui.Key(Count, Qt::Key_Tab);
  EXPECT_EQ(count, 0);
}

TEST_F(Dialog, AWholeNumberIsTakenBackAsItsFieldShowsIt) {
  for (const QLocale& locale : {QLocale(QLocale::German), QLocale(QLocale::English, QLocale::UnitedStates)}) {
    QLocale::setDefault(locale);
    unsigned short large = 65535;
    short count = -10000;
    CMessageFormDlg plain(nullptr, kSettingsForm);
    plain.AddField<CKQNumericEditField>(Count, &large, 5, 0);
    plain.AddField<CKQNumericEditField>(Minimum, &count, 6, 0);
    ASSERT_TRUE(plain.Create());
    ui.Show(&plain);
    const QString shownLarge = ui.Text(Count);
    const QString shownCount = ui.Text(Minimum);
    EXPECT_EQ(shownLarge, locale.toString(65535)) << "grouped as the user writes numbers";
    EXPECT_EQ(shownCount, locale.toString(-10000));
    large = 1;
    count = 1;
    ui.Type(Count, shownLarge);
    EXPECT_EQ(ui.Text(Count), shownLarge) << "every key of the shown text is taken";
    ui.Type(Minimum, shownCount);
    EXPECT_EQ(ui.Text(Minimum), shownCount);
    ui.Key(Minimum, Qt::Key_Tab);
    EXPECT_EQ(large, 65535);
    EXPECT_EQ(count, -10000);
    EXPECT_FALSE(ui.IsMarked(Count));
    EXPECT_FALSE(ui.IsMarked(Minimum));
    plain.close();
  }
}

// A decimal typed into a whole-number field stays as it was typed and is refused: with its decimal sign dropped, or its
// last keys cut off for want of room, "0,5" would be 5 minutes and "1,000.5" would be 1000. A double shown without
// decimals is such a field too: it would keep 2.5 and show 2. A decimal written as the user writes numbers is told
// that only whole numbers are taken; one that is no number here, such as "0.5" where "," is the decimal sign (and
// "." is kept as it was typed where the user's numbers are written "1 234,5"), is told how numbers are written.
TEST_F(Dialog, ADecimalTypedIntoAWholeNumberFieldIsRefusedAsItWasTyped) {
  struct Case {
    QLocale locale;
    std::vector<const char*> decimals;
    std::vector<const char*> foreign;
    const char* form;
    const char* range;
    const char* doubleRange;
  };
  const Case cases[] = {
      {QLocale(QLocale::German),
       {"0,5", "1,5", "2,5", "3,5", "1.000,5", "2,0"},
       {"0.5", "25.5"},
       "Write numbers as 1.234 here.",
       "Enter a value from 0 to 65.535.",
       "Enter a value from 0 to 9.999."},
      {QLocale(QLocale::English, QLocale::UnitedStates),
       {"0.5", "1.5", "1.000", "1,000.5", "25.5"},
       {"0,5"},
       "Write numbers as 1,234 here.",
       "Enter a value from 0 to 65,535.",
       "Enter a value from 0 to 9,999."},
      {QLocale(QLocale::French, QLocale::France),
       {"0,5", "30,5"},
       {"0.5", "1.5", "1.000", "1,000.5"},
       "Write numbers as 1\u202F234 here.",
       "Enter a value from 0 to 65\u202F535.",
       "Enter a value from 0 to 9\u202F999."},
  };
  for (const Case& c : cases) {
    QLocale::setDefault(c.locale);
    unsigned short minutes = 10;
    short count = 10;
    double hours = 10;
    CMessageFormDlg plain(nullptr, kSettingsForm);
    plain.AddField<CKQNumericEditField>(Count, &minutes, 4, 0);
    plain.AddField<CKQNumericEditField>(Minimum, &count, 4, 0);
    plain.AddField<CKQNumericEditField>(Maximum, &hours, 4, 0)->SetRange(0, 9999);
    ASSERT_TRUE(plain.Create());
    ui.Show(&plain);
    for (const bool decimal : {true, false}) {
      const QString told = decimal ? "Only whole numbers are taken here." : QString::fromUtf8(c.form);
      for (const char* typed : decimal ? c.decimals : c.foreign) {
        for (const int field : {Count, Minimum, Maximum}) {
          ui.Type(field, typed);
          EXPECT_EQ(ui.Text(field), QString::fromUtf8(typed)) << field;
          EXPECT_TRUE(ui.IsMarked(field)) << typed << " in " << field;
        }
        EXPECT_EQ(ui.StatusText(), told + " " + QString::fromUtf8(c.doubleRange)) << typed;
        ui.Type(Count, typed);
        EXPECT_EQ(ui.StatusText(), told + " " + QString::fromUtf8(c.range)) << typed;
        ui.Key(Count, Qt::Key_Tab);
        EXPECT_EQ(minutes, 10) << typed;
        EXPECT_EQ(count, 10) << typed;
        EXPECT_EQ(hours, 10) << typed;
      }
    }
    ui.Type(Maximum, QLocale().toString(1234).toUtf8().constData());
    ui.Key(Maximum, Qt::Key_Tab);
    EXPECT_EQ(hours, 1234);
    plain.close();
  }
}

TEST_F(Dialog, FocusStartsAtTheFirstFieldAndFollowsTheTemplate) {
  Open();
  for (const int expected : {Name, Browse, Minimum, Maximum, Repeat, Count, Comment}) {
    EXPECT_EQ(ControlId(*QApplication::focusWidget()), expected);
    ui.Key(expected, Qt::Key_Tab);
  }
  EXPECT_EQ(ui.Control<QLabel>(CountLabel)->buddy(), ui.Control(Count));
}

TEST_F(Dialog, LockedOkStaysDisabled) {
  SettingsDialog locked(data, true);
  locked.Create();
  ui.Type(Count, "150");
  ui.Type(Count, "50");
  EXPECT_FALSE(ui.IsEnabled(OkButton));
}

TEST_F(Dialog, MissingControlIsReportedUnlessOptional) {
  QStringList problems;
  SetProblemHandler([&](const QString& problem) { problems << problem; });
  dialog.AddField<CKQStaticField>(777)->Optional();
  EXPECT_TRUE(dialog.InitView());
  dialog.AddField<CKQStaticField>(778);
  EXPECT_FALSE(dialog.InitView());
  EXPECT_EQ(problems, QStringList{"Form 90001 has no control 778"});
}

TEST_F(Dialog, PostedReportDeletesItself) {
  const QPointer report(new CKQPostErrorDlg(nullptr, L"Line 3: \"x\" is no number", true));
  report->Create();
  EXPECT_FALSE(ui.IsVisible(CancelButton));
  ui.Press("OK");
  EXPECT_TRUE(report.isNull());
}

TEST(FormTemplate, IsFoundAtOnceAndBuiltOnceWhenFirstNeeded) {
  int builds = 0;
  const Template later{90090, L"Later", [&builds] {
                         ++builds;
                         return Column{Label{L"Built"}};
                       }};
  EXPECT_EQ(Find(90090), &later);
  EXPECT_EQ(builds, 0);
  QWidget first;
  QWidget second;
  Build(later.GetContent(), first);
  Build(later.GetContent(), second);
  EXPECT_EQ(builds, 1);
  ASSERT_NE(second.findChild<QLabel*>(), nullptr);
  EXPECT_EQ(second.findChild<QLabel*>()->text(), "Built");
}

TEST(FormControls, AreFoundByIdBesideAViewButNotInsideIt) {
  QWidget outer;
  // The view comes first among the children, so that a search that looked into it would find its control first.
  auto* view = new QWidget(&outer);
  MarkAsView(*view);
  Build(Column{Value{Count}, Value{Name}}, *view);
  Build(Column{Label{L"Outer"}, Value{Name}}, outer);
  // A widget may carry dynamic properties of its own beside the mark.
  view->setProperty("other", 1);

  QWidget* found = FindControl(outer, Name);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->parentWidget(), &outer);
  EXPECT_EQ(FindControl(outer, Count), nullptr);
  ASSERT_NE(FindControl(*view, Count), nullptr);
  EXPECT_EQ(FindControl(*view, Name)->parentWidget(), view);
}

TEST(InputFilter, AcceptsItsClassOnly) {
  const struct {
    input::Filter filter;
    std::wstring accepted;
    std::wstring rejected;
  } cases[] = {
      {input::kAnything, L"\"a1\n", L""},
      {input::kWords, L"aé ,", L"1\""},
      {input::kSignedInteger, L"09+-,. '", L"e"},
      {input::kUnsignedInteger, L"09,.\u00A0\u2019+-", L"e"},
      {input::kDecimal, L"0.,-+eEdD \u00A0\u202F\u2009'\u2019", L"x\t\n`"},
      {input::kHexadecimal, L"9aF", L"g"},
      {input::kDefaultText, L"a{°Ω", L"\"\t"},
      {input::kParagraphs, L"a\n\t", L"{}\""},
      {input::kFileName, L"a1 ./\\_(", L"*?|<"},
      {input::kFilePattern, L"a*?", L"|"},
      {input::kAllowEmpty, L"", L"a1"},
  };
  for (const auto& each : cases) {
    for (const wchar_t c : each.accepted) EXPECT_TRUE(AcceptInputChar(c, each.filter)) << each.filter << ' ' << int{c};
    for (const wchar_t c : each.rejected) EXPECT_FALSE(AcceptInputChar(c, each.filter)) << each.filter << ' ' << int{c};
  }
}

}  // namespace

#include "support/control_sweep.h"

#include <gmock/gmock.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "support/driver.h"

// The sweep that tests of whole windows use to work every control that is still open.

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

std::vector<std::string> Std(const QStringList& texts) {
  std::vector<std::string> all;
  for (const QString& text : texts) all.push_back(text.toStdString());
  return all;
}

class ControlSweep : public testing::Test {
 protected:
  ControlSweep() {
    window.setWindowTitle("Sweep");
    auto* tabs = new QTabWidget;
    auto* first = new QWidget;
    auto* fields = new QVBoxLayout(first);
    fields->addWidget(mass);
    fields->addWidget(locked);
    fields->addWidget(verified);
    fields->addWidget(entered);
    fields->addWidget(fromTube);
    fields->addWidget(gas);
    tabs->addTab(first, "Fields");
    auto* second = new QWidget;
    auto* buttons = new QVBoxLayout(second);
    buttons->addWidget(edit);
    buttons->addWidget(clear);
    buttons->addWidget(close);
    tabs->addTab(second, "Buttons");
    (new QVBoxLayout(&window))->addWidget(tabs);

    mass->setText("0.5000");
    locked->setText("2.0");
    locked->setEnabled(false);
    entered->setChecked(true);
    gas->addItems({"Nitrogen", "Argon", "Krypton"});
    QObject::connect(edit, &QPushButton::clicked, [this] {
      QDialog dialog(&window);
      auto* layout = new QVBoxLayout(&dialog);
      auto* value = new QLineEdit("12");
      auto* ok = new QPushButton("OK");
      layout->addWidget(value);
      layout->addWidget(ok);
      QObject::connect(value, &QLineEdit::editingFinished, [&, value] { dialogValues << value->text(); });
      QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
      accepted = dialog.exec() == QDialog::Accepted;
    });
    QObject::connect(clear, &QPushButton::clicked, [this] {
      if (QMessageBox::question(&window, "Sweep", "Clear the points?") == QMessageBox::Yes) cleared = true;
    });
    QObject::connect(close, &QPushButton::clicked, [this] { closed = true; });
    ui.Show(&window);
  }

  Driver ui;
  QWidget window;
  QLineEdit* mass = new QLineEdit;
  QLineEdit* locked = new QLineEdit;
  QCheckBox* verified = new QCheckBox("Property data &verified");
  QRadioButton* entered = new QRadioButton("&Entered");
  QRadioButton* fromTube = new QRadioButton("From the &tube");
  QComboBox* gas = new QComboBox;
  QPushButton* edit = new QPushButton("&Free Space...");
  QPushButton* clear = new QPushButton("Clear");
  QPushButton* close = new QPushButton("Close");
  QStringList dialogValues;
  bool accepted = false;
  bool cleared = false;
  bool closed = false;
};

TEST_F(ControlSweep, WorksEachOpenControlOnEveryTabAndInTheDialogsOfItsButtonsAndPutsItBack) {
  QStringList masses;
  QStringList checked;
  const QStringList worked = test::SweepControls(ui, window, {.check = [&](const QString& what) {
                                                   masses << mass->text();
                                                   checked << what;
                                                 }});
  EXPECT_EQ(worked, checked);
  const std::vector<std::string> done = Std(worked);
  // Each kind, once from the window's own state, and back.
  EXPECT_THAT(masses, testing::IsSupersetOf({"0.7500", "0.5000"}));
  EXPECT_THAT(done, Contains(HasSubstr("check 0 \"Property data verified\": clicked back")));
  EXPECT_THAT(done, Contains(HasSubstr("radio 0 \"From the tube\": chosen")));
  EXPECT_THAT(done, Contains(HasSubstr("\"Entered\" chosen back")));
  EXPECT_THAT(done, Contains(HasSubstr("Sweep | Fields | combo 0 \"\": chose \"Krypton\"")));
  EXPECT_THAT(done, Contains(HasSubstr("chose back \"Nitrogen\"")));
  EXPECT_THAT(done, Not(Contains(HasSubstr("typed 3.0"))));
  // The dialog of a button is worked and accepted; a question is declined; Close is not pressed.
  EXPECT_THAT(dialogValues, testing::ElementsAre("18", "12"));
  EXPECT_TRUE(accepted);
  EXPECT_FALSE(cleared);
  EXPECT_FALSE(closed);
  EXPECT_THAT(done, Contains(HasSubstr("Buttons | button 0 \"Free Space\": pressed")));

  EXPECT_EQ(mass->text(), "0.5000");
  EXPECT_FALSE(verified->isChecked());
  EXPECT_TRUE(entered->isChecked());
  EXPECT_EQ(gas->currentText(), "Nitrogen");
}

TEST_F(ControlSweep, LeavesOutWhatTheTestSays) {
  const std::vector<std::string> done =
      Std(test::SweepControls(ui, window, {.leaveOut = [&](const QWidget& widget) { return &widget == gas; }}));
  EXPECT_THAT(done, Not(Contains(HasSubstr("combo"))));
  EXPECT_THAT(done, Contains(HasSubstr("edit")));
}

TEST(DifferentNumber, KeepsTheFormOfTheNumber) {
  EXPECT_EQ(test::DifferentNumber("0.5000"), "0.7500");
  EXPECT_EQ(test::DifferentNumber("0.000"), "1.000");
  EXPECT_EQ(test::DifferentNumber("1"), "2");
  EXPECT_EQ(test::DifferentNumber("240"), "360");
  EXPECT_EQ(test::DifferentNumber("-3.4"), "-5.1");
  EXPECT_EQ(test::DifferentNumber("1.050e-029"), "1.575e-29");
  EXPECT_EQ(test::DifferentNumber("Silica"), "Silica7");
}

}  // namespace

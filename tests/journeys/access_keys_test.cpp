#include <QApplication>
#include <QMenu>
#include <QTest>

#include "adsorptives/ui/adsorptive_forms.h"
#include "samples/ui/sample_forms.h"
#include "shell/main_frame.h"
#include "support/journey.h"

// Alt and a letter in a document window: the window's own caption takes it before the main menu.

namespace {

class AccessKeys : public Journey {
 protected:
  void SetUp() override { Start(); }

  /// Alt and the key, typed in the control, as the keyboard sends it.
  void AltKey(int control, Qt::Key key) const {
    Key(control, key, Qt::AltModifier);
    Settle();
  }

  static bool AMenuIsOpen() {
    const QWidget* popup = QApplication::activePopupWidget();
    return popup && qobject_cast<const QMenu*>(popup);
  }
};

TEST_F(AccessKeys, AltAndALetterOfTheSampleWindowGoesToItsFieldNotToTheMenu) {
  Menu({"File", "New Sample"});
  Type(sample_control::SampleMass, "0.25");
  AltKey(sample_control::SampleMass, Qt::Key_D);
  EXPECT_FALSE(AMenuIsOpen());
  EXPECT_EQ(QApplication::focusWidget(), Control(sample_control::Density));
  Screenshot("alt_d_reaches_density", &MainFrame());
  // Nothing was typed into the field that had the focus.
  EXPECT_EQ(Text(sample_control::SampleMass), "0.2500");
  // A radio button's letter chooses it.
  AltKey(sample_control::Density, Qt::Key_L);
  EXPECT_TRUE(IsChecked(sample_control::MassCalculated));
  // A letter that the window does not have is the main menu's.
  AltKey(sample_control::Density, Qt::Key_W);
  EXPECT_TRUE(AMenuIsOpen());
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
  Settle();
}

TEST_F(AccessKeys, OnePressOfAltAndALetterReachesTheAdsorptiveFieldWhoseLetterTheMainMenuHasToo) {
  OpenFile(test::HomeFile(L"params/Nitrogen.ADP"));
  AltKey(adsorptive_form::Diameter, Qt::Key_W);
  EXPECT_FALSE(AMenuIsOpen());
  EXPECT_EQ(QApplication::focusWidget(), Control(adsorptive_form::Weight));
}

}  // namespace

#include "shell/ui/unit_selection_dialog.h"

#include <gtest/gtest.h>

#include "support/driver.h"
#include "ui_framework/forms.h"
#include "units/value_types/result_values.h"

namespace {

TEST(UnitSelectionDialog, AChoiceReachesOpenFieldsAtOnceAndCancelRestores) {
  enum { Pressure = 10, PressureUnit = 11, KPa = 630, Mbar = 631 };
  const form::Template pressureForm{99001, L"Pressure", form::Rows{form::NumberRow(L"P:", Pressure, 0, PressureUnit)}};
  Driver ui;
  DPressureAbs pressure(760);
  Editor editor(pressureForm, nullptr, nullptr);
  editor.AddField<CKQNumericEditField<double>>(Pressure, &pressure, 0, PressureUnit);
  editor.InitView();
  ui.Show(&editor);
  const auto shown = [&] { return ui.In(&editor).Text(Pressure) + " " + ui.In(&editor).Text(PressureUnit); };

  ShowUnitSelectionDialog(nullptr);
  ui.Press(KPa);
  EXPECT_EQ(shown(), "101.3250240 kPa");
  ui.Press(form::OkButton);

  ShowUnitSelectionDialog(nullptr);
  EXPECT_TRUE(ui.IsChecked(KPa));
  ui.Press(Mbar);
  EXPECT_EQ(shown(), "1,013.250240 mbar");
  ui.Press(form::CancelButton);
  EXPECT_EQ(shown(), "101.3250240 kPa");
}

}  // namespace

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <set>

#include "support/driver.h"
#include "ui_framework/fields/spin_button_field.h"
#include "ui_framework/form/form_builder.h"
#include "ui_framework/form/size_check.h"
#include "ui_framework/views/form_view.h"

namespace {

/// The largest form that still leaves room for its frame on a common laptop screen.
constexpr QSize kLargestForm{1280, 900};

void ExpectNoClippedCaption(const QWidget& window) {
  for (const form::ClippedCaption& caption : form::FindClippedCaptions(window)) {
    ADD_FAILURE() << '"' << caption.text.toStdString() << "\" needs " << caption.needed << " pixels and has "
                  << caption.available;
  }
}

/// Alt and a letter reaches one control. Where two captions of the page shown share the letter, the key only moves the
/// focus between them, and presses neither button nor box. Equal captions (a button to each port) take it in turn.
void ExpectEachAccessKeyOnce(const QWidget& window) {
  std::map<QKeySequence, QString> captions;
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    if (!control->isVisibleTo(&window)) continue;
    QString caption;
    if (const auto* label = qobject_cast<const QLabel*>(control)) caption = label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) caption = button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(control)) caption = group->title();
    const QKeySequence key = QKeySequence::mnemonic(caption);
    if (key.isEmpty()) continue;
    const auto [first, isNew] = captions.emplace(key, caption);
    EXPECT_TRUE(isNew || first->second == caption)
        << '"' << caption.toStdString() << "\" has the access key of \"" << first->second.toStdString() << '"';
  }
}

TEST(AllForms, HaveUniqueIdsAndFitTheirCaptions) {
  ASSERT_FALSE(form::AllTemplates().empty());
  std::set<int> templateIds;
  for (const form::Template* source : form::AllTemplates()) {
    SCOPED_TRACE("Form " + std::to_string(source->GetId()));
    EXPECT_TRUE(templateIds.insert(source->GetId()).second) << "Another form has the same id";

    QWidget window;
    form::Build(source->GetContent(), window);
    window.resize(window.sizeHint());
    Driver::Show(&window);
    Driver::Screenshot(QString::number(source->GetId()), &window);

    std::set<int> controlIds;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
      const int id = form::ControlId(*control);
      EXPECT_TRUE(id == 0 || controlIds.insert(id).second) << "Control id " << id << " is used twice";
    }
    EXPECT_LE(window.width(), kLargestForm.width());
    EXPECT_LE(window.height(), kLargestForm.height());
    ExpectNoClippedCaption(window);
    ExpectEachAccessKeyOnce(window);
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
      for (int page = 1; page < tabs->count(); ++page) {
        tabs->setCurrentIndex(page);
        Driver::Settle();
        ExpectNoClippedCaption(window);
        ExpectEachAccessKeyOnce(window);
      }
    }
  }
}

// Every box with arrows takes a typed number whole when it is left or Enter is pressed, and a text that is no number
// of its range leaves the number that it holds; the arrows act at once. The table lists every box of every form, each
// with the range that its dialog gives it.
TEST(AllForms, EveryBoxWithArrowsTakesATypedNumberWholeWhenLeft) {
  struct SBox {
    int form;
    int control;
    unsigned short lower;
    unsigned short upper;
    auto operator<=>(const SBox&) const = default;
  };
  const std::set<SBox> boxes = {
      {2126, 1452, 1, 10},   // Diagnostics: copies
      {2231, 1452, 1, 10},   // Report After Analysis: copies printed
      {2231, 1465, 1, 10},   // Report After Analysis: copies exported
      {2240, 1452, 1, 10},   // Report Destination: copies
      {2242, 1452, 1, 10},   // Report Destination: copies
      {2243, 1465, 1, 10},   // Export Destination: copies
      {2244, 1452, 1, 10},   // Log Report: copies
      {12900, 1465, 1, 10},  // Export Options: copies
      {15049, 2315, 1, 9},   // Reference Volume: number of measurements
      {15051, 2315, 1, 5},   // System Volume: number of last measurements, up to those received
      {53502, 211, 1, 10},   // Curve Properties: line width
      {53502, 221, 0, 8},    // Curve Properties: marker size
  };
  std::set<SBox> found;
  for (const form::Template* source : form::AllTemplates()) {
    QWidget window;
    form::Build(source->GetContent(), window);
    for (const QSpinBox* spin : window.findChildren<QSpinBox*>()) {
      const int id = form::ControlId(*spin);
      const auto listed = std::ranges::find_if(
          boxes, [&](const SBox& box) { return box.form == source->GetId() && box.control == id; });
      found.insert(listed != boxes.end() ? *listed : SBox{source->GetId(), id, 0, 0});
    }
  }
  EXPECT_EQ(found, boxes) << "a box that is not listed, or one that is gone";

  constexpr unsigned short kHeld = 2;
  const std::pair<const char*, unsigned short> typed[] = {
      {"4", 4}, {"5 0", kHeld}, {"1.5", kHeld}, {"1,5", kHeld}, {"1\u20195", kHeld}, {"3 380,5", kHeld}, {"12", kHeld},
  };
  for (const QLocale& locale :
       {QLocale(QLocale::English, QLocale::UnitedKingdom), QLocale(QLocale::German, QLocale::Germany)}) {
    QLocale::setDefault(locale);
    for (const SBox& box : boxes) {
      SCOPED_TRACE(locale.name().toStdString() + " form " + std::to_string(box.form) + " box " +
                   std::to_string(box.control));
      CKQFormView view(nullptr, box.form);
      unsigned short value = kHeld;
      int commits = 0;
      view.AddField<CKQSpinButtonField<unsigned short>>(box.control, &value)
          ->SetRange(box.lower, box.upper)
          ->On(EEventKind::ValueCommitted, [&] { ++commits; });
      view.InitView();
      Driver::Show(&view);
      const Hands ui = Driver::In(&view);
      for (const auto& [text, taken] : typed) {
        ui.Type(box.control, QString::fromUtf8(text));
        EXPECT_EQ(value, kHeld) << text;
        ui.Key(box.control, Qt::Key_Return);
        EXPECT_EQ(value, taken) << text;
        EXPECT_EQ(ui.Text(box.control), QString::number(taken)) << text;
        value = kHeld;
        view.UpdateControls();
      }
      EXPECT_EQ(commits, 1);
      ui.Key(box.control, Qt::Key_Up);
      EXPECT_EQ(value, kHeld + 1) << "the arrows act at once";
    }
  }
}

}  // namespace

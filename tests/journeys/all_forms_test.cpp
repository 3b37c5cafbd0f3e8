#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <set>

#include "support/driver.h"
#include "ui_framework/form/form_builder.h"
#include "ui_framework/form/size_check.h"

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

}  // namespace

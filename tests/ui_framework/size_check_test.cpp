#include "ui_framework/form/size_check.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "foundation/profile.h"
#include "platform/file_system.h"
#include "platform/home_folder.h"
#include "support/driver.h"

namespace {

/// With the private setting on, the check logs each caption whose text and its room (2 pixels beside a label, 18
/// beside a button or box) do not fit the control, as "need" and "avail".
TEST(CaptionSizeLog, LogsACaptionThatLacksItsRoomByTheKindOfControl) {
  ASSERT_TRUE(WriteProfileIntAt(GetSettingsFile(), EProfileSection::Private, L"LogDlgSizeError", 1));
  QWidget form;
  form.resize(600, 400);
  struct Case {
    QWidget* control;
    int spare;  ///< Pixels beside the text.
    int room;
  };
  auto place = [&form, top = 0](QWidget* control, int id) mutable {
    control->setParent(&form);
    control->setObjectName(QString::number(id));
    control->move(0, top += 30);
    return control;
  };
  const QString caption = QStringLiteral("Sample mass:");
  const std::vector<Case> cases{
      {place(new QLabel(caption), 101), 1, 2},
      {place(new QLabel(caption), 102), 2, 2},
      {place(new QPushButton(caption), 103), 17, 18},
      {place(new QPushButton(caption), 104), 18, 18},
      {place(new QCheckBox(caption), 105), 17, 18},
      {place(new QCheckBox(caption), 106), 18, 18},
      // A control of no width is never logged.
      {place(new QLabel(caption), 107), -1, 2},
  };
  for (const Case& c : cases) {
    const int text = c.control->fontMetrics().size(Qt::TextShowMnemonic, caption).width();
    c.control->setFixedWidth(c.spare < 0 ? 0 : text + c.spare);
  }
  form.show();
  Driver::Settle();
  form::LogClippedCaptions(90100, form);
  Driver::Settle();

  const std::optional<Bytes> bytes = ReadWholeFile(HomeFolder() + L"FieldSizes.txt");
  ASSERT_TRUE(bytes);
  const QString log = QString::fromUtf8(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  EXPECT_TRUE(log.startsWith(QString(69, u'-') + QStringLiteral("\nStart:"))) << log.toStdString();
  QStringList expected;
  for (const Case& c : cases) {
    if (c.spare < 0 || c.spare >= c.room) continue;
    const int text = c.control->fontMetrics().size(Qt::TextShowMnemonic, caption).width();
    expected << QStringLiteral("Dialog 90100: Control %1: need %2  avail %3 ")
                    .arg(c.control->objectName())
                    .arg(text + c.room)
                    .arg(text + c.spare);
  }
  QStringList lines = log.split(u'\n', Qt::SkipEmptyParts);
  lines.removeFirst();  // The rule and the start time.
  lines.removeFirst();
  EXPECT_EQ(lines, expected);
}

}  // namespace

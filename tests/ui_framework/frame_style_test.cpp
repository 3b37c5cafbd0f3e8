#include "ui_framework/frames/frame_style.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QVBoxLayout>

namespace {

QImage Picture(const QIcon& icon) { return icon.pixmap(16).toImage(); }

/// A frame in a work area, with a few controls, as the user sees it.
QImage FramePicture() {
  QMdiArea area;
  area.resize(400, 300);
  auto* content = new QWidget;
  auto* layout = new QVBoxLayout(content);
  layout->addWidget(new QComboBox);
  layout->addWidget(new QPushButton(QStringLiteral("Start")));
  QMdiSubWindow* frame = area.addSubWindow(content);
  frame->setWindowTitle(QStringLiteral("Unit 1"));
  frame->resize(250, 150);
  area.show();
  return area.grab().toImage();
}

}  // namespace

TEST(KeepStandardIcons, TheStyleMakesEachTitleBarIconOnceAndDrawsAsBefore) {
  const QString styleName = QApplication::style()->name();
  const std::unique_ptr<QStyle> plain(QStyleFactory::create(styleName));
  const QImage before = FramePicture();
  KeepStandardIcons();
  QStyle* style = QApplication::style();
  KeepStandardIcons();  // A second call changes nothing.
  EXPECT_EQ(QApplication::style(), style);

  for (const QStyle::StandardPixmap icon :
       {QStyle::SP_TitleBarCloseButton, QStyle::SP_TitleBarMaxButton, QStyle::SP_TitleBarNormalButton,
        QStyle::SP_DirOpenIcon, QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_TitleBarMenuButton}) {
    const QIcon first = style->standardIcon(icon);
    EXPECT_EQ(first.cacheKey(), style->standardIcon(icon).cacheKey()) << icon;
    EXPECT_EQ(Picture(first), Picture(plain->standardIcon(icon))) << icon;
    EXPECT_EQ(first.availableSizes(), plain->standardIcon(icon).availableSizes()) << icon;
    EXPECT_EQ(first.actualSize({20, 20}), plain->standardIcon(icon).actualSize({20, 20})) << icon;
    EXPECT_FALSE(first.isNull()) << icon;
  }
  EXPECT_EQ(FramePicture(), before);

  QApplication::setStyle(QStyleFactory::create(styleName));
}

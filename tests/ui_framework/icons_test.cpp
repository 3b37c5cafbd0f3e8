#include "ui_framework/menus/icons.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "ui_framework/form/form_builder.h"

namespace {

bool IsGrey(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      if (pixel.alpha() > 0 && (pixel.red() != pixel.green() || pixel.green() != pixel.blue())) return false;
    }
  }
  return true;
}

}  // namespace

TEST(LoadIcon, DrawsThePictureAtEachSizeAskedForOnceAndGreysItWhenDisabled) {
  const QIcon icon = LoadIcon(icon::Product);
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {64, 64}, {128, 128}}));
  EXPECT_EQ(LoadIcon(icon::Product).cacheKey(), icon.cacheKey());

  // Drawn at 20 pixels, not scaled from a picture of another size.
  QImage expected(20, 20, QImage::Format_ARGB32_Premultiplied);
  expected.fill(Qt::transparent);
  {
    QPainter painter(&expected);
    QSvgRenderer(GetImagePath(icon::Product)).render(&painter);
  }
  const QPixmap drawn = icon.pixmap(20);
  EXPECT_EQ(drawn.size(), QSize(20, 20));
  EXPECT_EQ(drawn.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);
  EXPECT_EQ(icon.pixmap(20).cacheKey(), drawn.cacheKey());
  EXPECT_EQ(icon.pixmap(QSize(40, 20)).size(), QSize(20, 20)) << "the picture keeps its shape";

  EXPECT_FALSE(IsGrey(icon.pixmap(16).toImage()));
  const QImage disabled = icon.pixmap(16, QIcon::Disabled).toImage();
  EXPECT_EQ(disabled.size(), QSize(16, 16));
  EXPECT_TRUE(IsGrey(disabled));

  EXPECT_TRUE(LoadIcon(IconId::None).isNull());
}

TEST(GetImagePath, FindsEachPictureByItsWholeNumberAndReportsANumberWithoutOne) {
  QStringList problems;
  form::SetProblemHandler([&](const QString& problem) { problems << problem; });
  // 201 and 2010 share their first digits; 53500 is the logo of the reports.
  const std::pair<IconId, QString> pictures[] = {{icon::Product, ":/images/201-product.svg"},
                                                 {IconId{2010}, ":/images/2010-event_log.svg"},
                                                 {IconId{53500}, ":/images/53500-report_logo.svg"}};
  for (const auto& [id, path] : pictures) {
    EXPECT_EQ(GetImagePath(id), path);
    EXPECT_TRUE(QFile::exists(GetImagePath(id))) << path.toStdString();
  }
  EXPECT_TRUE(problems.isEmpty());

  EXPECT_TRUE(GetImagePath(IconId{20}).isEmpty());
  EXPECT_EQ(problems, QStringList{"0 pictures have the number 20"});
  form::SetProblemHandler({});
}

#include "ui_framework/menus/icons.h"

#include <QDir>
#include <QPainter>
#include <QSvgRenderer>

#include "ui_framework/form/form_builder.h"

QString GetImagePath(IconId id) {
  const QDir images(QStringLiteral(":/images"));
  const QStringList names = images.entryList({QStringLiteral("%1-*").arg(static_cast<unsigned>(id))});
  if (names.size() == 1) return images.filePath(names.front());
  form::ReportProblem(
      QStringLiteral("%1 pictures have the number %2").arg(names.size()).arg(static_cast<unsigned>(id)));
  return {};
}

QIcon LoadIcon(IconId id) {
  if (id == IconId::None) return {};
  // Rendered here, so that icons do not depend on an image plug-in being installed.
  QSvgRenderer picture(GetImagePath(id));
  QIcon icon;
  for (const int side : {16, 24, 32, 64, 128}) {
    QPixmap pixmap(picture.defaultSize().scaled(side, side, Qt::KeepAspectRatio));
    if (pixmap.isNull()) break;
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    picture.render(&painter);
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

#include "ui_framework/menus/icons.h"

#include <QDir>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

#include "ui_framework/form/form_builder.h"

namespace {

/// The pictures are built into the program, so they are listed once.
const QStringList& PictureNames() {
  static const QStringList& names = *new QStringList(QDir(QStringLiteral(":/images")).entryList());
  return names;
}

}  // namespace

QString GetImagePath(IconId id) {
  const QString prefix = QStringLiteral("%1-").arg(static_cast<unsigned>(id));
  QStringList names;
  std::ranges::copy_if(PictureNames(), std::back_inserter(names),
                       [&](const QString& name) { return name.startsWith(prefix); });
  if (names.size() == 1) return QStringLiteral(":/images/") + names.front();
  form::ReportProblem(
      QStringLiteral("%1 pictures have the number %2").arg(names.size()).arg(static_cast<unsigned>(id)));
  return {};
}

QIcon LoadIcon(IconId id) {
  if (id == IconId::None) return {};
  const QString path = GetImagePath(id);
  // Each is rendered once: a start gives a dozen windows their icons, most of them the same few.
  static QHash<QString, QIcon>& rendered = *new QHash<QString, QIcon>;
  if (const auto known = rendered.constFind(path); known != rendered.cend()) return *known;
  // Rendered here, so that icons do not depend on an image plug-in being installed.
  QSvgRenderer picture(path);
  QIcon& icon = rendered[path];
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

#include "ui_framework/menus/icons.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QResource>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include "ui_framework/form/form_builder.h"

namespace {

/// The pictures are built into the program, so they are listed once, from the resource tree itself: a listing through
/// the file system's classes would ask each entry whether it is hidden, and sort them, for a search that needs neither.
class BuiltInFolder final : public QResource {
 public:
  using QResource::children;
  using QResource::QResource;
};

const QStringList& PictureNames() {
  static const QStringList& names = *new QStringList(BuiltInFolder(QStringLiteral(":/images")).children());
  return names;
}

/// Draws a picture at each size that is asked for, when it is first asked for: a window that only ever shows its icon
/// in a title bar costs one small rendering. The sizes that it offers are those that a desktop takes for a window.
class RenderedPicture final : public QIconEngine {
 public:
  explicit RenderedPicture(const QString& path) : picture_(std::make_shared<QSvgRenderer>(path)) {}

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    const QSize side = actualSize(size, mode, state);
    if (side.isEmpty()) return {};
    const auto key = std::tuple(side.width(), side.height(), static_cast<int>(mode));
    if (const auto known = drawn_.find(key); known != drawn_.end()) return known->second;
    QPixmap drawn = mode == QIcon::Normal ? Render(side) : Styled(mode, pixmap(size, QIcon::Normal, state));
    drawn_.emplace(key, drawn);
    return drawn;
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal ratio = painter->device()->devicePixelRatio();
    QPixmap drawn = pixmap(rect.size() * ratio, mode, state);
    drawn.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect, drawn);
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    if (!picture_->isValid()) return {};
    return picture_->defaultSize().scaled(size, Qt::KeepAspectRatio);
  }

  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    QList<QSize> sizes;
    for (const int side : {16, 24, 32, 64, 128}) sizes.push_back(actualSize({side, side}, mode, state));
    return picture_->isValid() ? sizes : QList<QSize>();
  }

  bool isNull() override { return !picture_->isValid(); }
  QString key() const override { return QStringLiteral("RenderedPicture"); }
  QIconEngine* clone() const override { return new RenderedPicture(*this); }

 private:
  QPixmap Render(const QSize& side) const {
    QPixmap pixmap(side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    picture_->render(&painter);
    return pixmap;
  }

  /// Greyed or highlighted by the style, as for any other icon.
  static QPixmap Styled(QIcon::Mode mode, const QPixmap& normal) {
    QStyleOption option;
    option.palette = QApplication::palette();
    return QApplication::style()->generatedIconPixmap(mode, normal, &option);
  }

  std::shared_ptr<QSvgRenderer> picture_;
  std::map<std::tuple<int, int, int>, QPixmap> drawn_;
};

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
  // Each is read once: a start gives a dozen windows their icons, most of them the same few.
  static QHash<QString, QIcon>& rendered = *new QHash<QString, QIcon>;
  if (const auto known = rendered.constFind(path); known != rendered.cend()) return *known;
  // Rendered here, so that icons do not depend on an image plug-in being installed.
  return rendered.insert(path, QIcon(new RenderedPicture(path))).value();
}

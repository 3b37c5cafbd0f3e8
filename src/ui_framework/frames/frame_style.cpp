#include "ui_framework/frames/frame_style.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPointer>
#include <QProxyStyle>
#include <functional>
#include <memory>
#include <optional>

namespace {

/// A standard icon that is read from the style's pictures when it is first drawn, measured or asked whether it has
/// any. Widgets such as the menu bar's extension button take their icon when they are made and mostly never show it,
/// and reading one picture would load every picture format that Qt has, to ask each whether it reads the file.
class IconOnFirstUse final : public QIconEngine {
 public:
  explicit IconOnFirstUse(std::function<QIcon()> make) : icon_(std::make_shared<Made>(std::move(make))) {}

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  bool isNull() override { return Icon().isNull(); }
  QString key() const override { return QStringLiteral("IconOnFirstUse"); }
  // Copies share the icon, so that it is read once whichever copy is drawn first.
  QIconEngine* clone() const override { return new IconOnFirstUse(*this); }

 private:
  struct Made {
    std::function<QIcon()> make;
    std::optional<QIcon> icon;
  };

  const QIcon& Icon() {
    if (!icon_->icon) icon_->icon = std::exchange(icon_->make, {})();
    return *icon_->icon;
  }

  std::shared_ptr<Made> icon_;
};

/// The application's own style, with the icons that it makes without an option kept. Those depend on nothing but the
/// icon and the direction of the application's layout.
class IconKeepingStyle final : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
    if (option) return QProxyStyle::standardIcon(icon, option, widget);
    const int key = static_cast<int>(icon) * 2 + (QGuiApplication::layoutDirection() == Qt::RightToLeft ? 1 : 0);
    if (const auto known = icons_.constFind(key); known != icons_.cend()) return *known;
    // An icon may be drawn first after the application has changed its style.
    return icons_[key] = QIcon(new IconOnFirstUse([style = QPointer(const_cast<IconKeepingStyle*>(this)), icon] {
             return style ? style->QProxyStyle::standardIcon(icon) : QApplication::style()->standardIcon(icon);
           }));
  }

 private:
  mutable QHash<int, QIcon> icons_;
};

}  // namespace

void KeepStandardIcons() {
  if (dynamic_cast<const IconKeepingStyle*>(QApplication::style())) return;
  // Each icon is read from its picture when a window first draws it, which the main window alone never does.
  QApplication::setStyle(new IconKeepingStyle(QApplication::style()->name()));
}

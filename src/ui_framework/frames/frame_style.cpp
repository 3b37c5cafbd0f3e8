#include "ui_framework/frames/frame_style.h"

#include <QApplication>
#include <QHash>
#include <QProxyStyle>

namespace {

/// The application's own style, with the icons that it makes without an option kept. Those depend on nothing but the
/// icon and the direction of the application's layout.
class IconKeepingStyle final : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
    if (option) return QProxyStyle::standardIcon(icon, option, widget);
    const int key = static_cast<int>(icon) * 2 + (QGuiApplication::layoutDirection() == Qt::RightToLeft ? 1 : 0);
    if (const auto known = icons_.constFind(key); known != icons_.cend()) return *known;
    return icons_[key] = QProxyStyle::standardIcon(icon, option, widget);
  }

 private:
  mutable QHash<int, QIcon> icons_;
};

}  // namespace

void KeepStandardIcons() {
  if (dynamic_cast<const IconKeepingStyle*>(QApplication::style())) return;
  // Each icon is read from its picture when a window first asks for it, which the main window alone never does.
  QApplication::setStyle(new IconKeepingStyle(QApplication::style()->name()));
}

#include "shell/ui/work_area.h"

#include <QImageReader>
#include <QPainter>

#include "foundation/file_spec.h"

namespace {

constexpr double kCentreMarkOpacity = 37.0 / 255;

/// Null when the file is absent or no picture.
QImage LoadPicture(const CStr& name) {
  const CFileSpec file = CFileSpec::InHome(name);
  // Asked about a file that is not there, the reader would first load every picture format that Qt has.
  if (!file.Exists()) return {};
  QImageReader reader(file.GetPath().ToQString());
  reader.setDecideFormatFromContent(true);
  return reader.read();
}

}  // namespace

WorkAreaWidget::WorkAreaWidget(QWidget* parent)
    : QMdiArea(parent), background_(LoadPicture(L"Bkgnd.png")), centreMark_(LoadPicture(L"TvxCenterIcon.emf")) {
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void WorkAreaWidget::paintEvent(QPaintEvent* event) {
  QMdiArea::paintEvent(event);
  QPainter painter(viewport());
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(viewport()->rect(), background_);
  painter.setOpacity(kCentreMarkOpacity);
  painter.drawImage(viewport()->rect().center() - centreMark_.rect().center(), centreMark_);
}

void WorkAreaWidget::resizeEvent(QResizeEvent* event) {
  QMdiArea::resizeEvent(event);
  viewport()->update();
}

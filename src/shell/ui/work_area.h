#pragma once

#include <QImage>
#include <QMdiArea>

/// The main window's work area. A site can give it a background and a faint mark in the middle by putting pictures into
/// the home folder.
class WorkAreaWidget final : public QMdiArea {
 public:
  explicit WorkAreaWidget(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QImage background_;
  QImage centreMark_;
};

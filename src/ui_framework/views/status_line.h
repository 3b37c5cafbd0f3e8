#pragma once

#include <QLabel>

/// The line at the foot of a dialog or a window that shows the current field's message. A message that is wider than
/// the line wraps, and the line grows to show it whole. The line never shrinks back while it lives, so that the window
/// does not jump as the user moves from field to field. The owner sets the line's look and its one-line height, which a
/// message that fits keeps. The dialog or window that the line stands in grows with it.
class CStatusLine final : public QLabel {
 public:
  explicit CStatusLine(QWidget* parent);

  /// Shows `text`; an empty text clears the line.
  void ShowMessage(const QString& text);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  /// Makes the line as high as its message needs at its present width, once the layout has given it that width.
  void Fit();
};

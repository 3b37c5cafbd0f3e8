#pragma once

#include <QString>
#include <vector>

class QWidget;

namespace form {

struct ClippedCaption {
  int controlId;
  QString text;
  int needed;
  int available;
};

/// The visible labels and buttons, among `root` and all below it, whose caption is wider than they are.
std::vector<ClippedCaption> FindClippedCaptions(const QWidget& root);

/// With "LogDlgSizeError" set in the settings, appends those to FieldSizes.txt in the home folder once `root` has been
/// laid out. Failure to write is silent.
void LogClippedCaptions(int templateId, QWidget& root);

}  // namespace form

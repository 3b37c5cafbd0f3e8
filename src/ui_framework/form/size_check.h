#pragma once

#include <QString>
#include <vector>

class QWidget;

namespace form {

/// The room beside its text that a caption needs, in pixels, by the kind of control: the frame of a button or the box
/// of a check box or radio button, a grid's border, a label's edge. The forms give their captions this room, and the
/// check asks for it.
namespace caption_room {
constexpr int kLabel = 2;
constexpr int kButton = 18;
constexpr int kGrid = 8;
}  // namespace caption_room

struct ClippedCaption {
  int controlId;
  QString text;
  int needed;
  int available;
};

/// The visible labels, buttons and group boxes, among `root` and all below it, whose caption and its room are wider
/// than they are.
std::vector<ClippedCaption> FindClippedCaptions(const QWidget& root);

/// With "LogDlgSizeError" set in the settings, appends those to FieldSizes.txt in the home folder once `root` has been
/// laid out. Failure to write is silent.
void LogClippedCaptions(int templateId, QWidget& root);

}  // namespace form

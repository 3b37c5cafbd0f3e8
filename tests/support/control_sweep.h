#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class Driver;
class QAbstractButton;
class QMessageBox;
class QWidget;

namespace test {

/// What a sweep leaves alone, and what it looks at after each control.
struct SweepRules {
  /// Controls that are not worked, nor anything inside them: a page, a group or a single control.
  std::function<bool(const QWidget&)> leaveOut;
  /// Called after each working of a control and after each putting back, with what was done (see `SweepControls`).
  /// This is where a test looks at its data; a failure there names the control by `SCOPED_TRACE(done)` or `<< done`.
  std::function<void(const QString& done)> check;
  /// Which push and tool buttons are pressed; by default all but those that `PressedBySweep` declines.
  std::function<bool(const QAbstractButton&)> press;
  /// Answers a message box: presses one of its buttons. By default the button that declines (No, then Cancel, then
  /// the only or first button), so that a question that guards a change keeps it from being made.
  std::function<void(QMessageBox&)> answer;
  /// Files that each file dialog which opens a file is offered, one after another, by full path: the control that
  /// opened it is worked again for each, the dialog takes the file, and `check` hears what was done, such as
  /// `... button 103 "Load Gas Properties": offered "Hydrogen.FPI"`. Without any, such a dialog is cancelled as every
  /// standard dialog is.
  QStringList offeredFiles;
  /// The entries of a combo box that are chosen in turn, at most; the others are left out.
  int mostEntries = 8;
  /// The cells of a grid or list that are worked, at most, row by row.
  int mostCells = 40;
  /// How deep windows that open from windows that the sweep opened are swept in turn.
  int depth = 3;
};

/// Works every control of a window that an operator could still work, as the operator would, and puts each back
/// before the next, so that a test can find what none of them may change without naming them one by one.
///
/// `root` is a document window, view or dialog; the sweep reaches every page behind its tabs, turning to each. Each
/// visible, enabled control is worked once from the state that the window had:
/// - an edit box (not read-only) is typed a different number, or text when it holds no number, and left, which stores
///   it; then it is given its text back and left again;
/// - a check box or checkable button is clicked, and clicked back;
/// - a radio button that is not chosen is clicked; then the one of its group that was chosen is clicked again;
/// - a combo box has each other entry chosen (up to `mostEntries`), and then its own again;
/// - a spin box is stepped up and down again;
/// - a grid or list has each editable cell typed a different number, and each check box of a cell or item flipped,
///   and each put back (up to `mostCells`); rows are neither added nor removed by it;
/// - a push or tool button that `press` allows, and that has no menu of its own, is pressed. A window that it opens
///   beside the others (a child window of the work area) is swept in turn, and then closed by its "OK" or, without
///   one, its close box. Graphs are left to `TryEveryGesture` (support/graph_gestures.h).
/// A modal dialog that opens on any of these is swept in turn too, and then closed: by "OK" (its "Cancel" or close box
/// when it stays open), a message box by `answer`, and a file, print or other standard dialog by Cancel without being
/// worked, unless it opens a file and `offeredFiles` are given. Dialogs that a test itself expects with
/// `Driver::OnDialog` are answered by the test as usual.
///
/// The sweep never presses "OK", "Cancel", "Close", "Save", "Save As", "Print", "Report", "Help", "Yes" or "No" of the
/// window it sweeps, nor picks another view of a document window (its mode selector in the container bar is left to
/// the test, which turns to each view and sweeps it). Leave out with `leaveOut` whatever else would leave the window or
/// stand beyond the test's point, such as a window's own list of reports.
///
/// It answers the descriptions of what it worked: each names the window, the tab, the kind of control, its id and its
/// caption, then what was done, such as `Sample Information | Sample Description | check 203 "Degassed": clicked`.
/// Call it from a test whose fixture is the `Driver` (a `Journey`); it must not be called while a modal dialog that
/// the test itself has opened waits for an answer.
///
///     const QStringList worked = test::SweepControls(*this, window, {.check = [&](const QString& done) {
///       EXPECT_EQ(Points(), before) << done.toStdString();
///     }});
///     EXPECT_GT(worked.size(), 20);
QStringList SweepControls(Driver& driver, QWidget& root, const SweepRules& rules = {});

/// How a sweep answers a message box by default: with the button that declines (No, then Cancel, then the only or
/// first button).
void DeclineQuestion(QMessageBox& box);

/// Whether a sweep presses a button by default: not those that close, save, print or report, nor one with a menu.
bool PressedBySweep(const QAbstractButton& button);

/// A different number in the form of `text`, with as many decimals; for text without a number, that text with more.
QString DifferentNumber(const QString& text);

}  // namespace test

#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <deque>
#include <functional>
#include <ostream>
#include <stdexcept>

#include "platform/texts.h"

class QAbstractButton;
class QAbstractItemView;
class QAction;
class QComboBox;
class QFileDialog;
class QModelIndex;

/// Lets GoogleTest show Qt's strings.
void PrintTo(const QString& text, std::ostream* out);

/// What `Hands` does to a control, for a test that has found the control itself rather than by its id. Each action runs
/// inside the delivery of an event, as the operator's would, and ends when everything it started has settled.
namespace hand {
/// A caption as a test writes it: without "&", a trailing "..." or a shortcut.
QString PlainCaption(QString caption);
void Act(const std::function<void()>& action);
/// Gives the window the keyboard, and the control the focus.
void Focus(QWidget& control);
/// Replaces the content of an edit box key by key, and leaves it, which stores it.
void Enter(QWidget& field, const QString& text);
void Click(QAbstractButton& button);
/// Chooses an entry of a combo box, as a click in its list does.
void Choose(QComboBox& combo, int index);
/// Types into a cell of a grid and leaves it; false when the cell opens no editor.
bool EnterCell(QAbstractItemView& grid, const QModelIndex& cell, const QString& text);
/// Flips the check box in a cell, or of an item of a check list.
void ToggleCell(QAbstractItemView& grid, const QModelIndex& cell);
}  // namespace hand

/// Works the controls of windows as an operator does. A control is looked for in the scope given to `Driver::In`; else
/// in the open modal dialog; else in the active window, and then in any other. Whatever an operator could not do, such
/// as pressing a missing, hidden or disabled button, throws and thereby fails the test.
///
/// Captions are given without "&" and without a trailing "...".
class Hands {
 public:
  explicit Hands(QWidget* scope = nullptr) : scope_(scope) {}

  /// The visible control with this id; turns to its page when it is behind a tab of its form.
  QWidget* Control(int id) const;
  template <class Widget>
  Widget* Control(int id) const {
    auto* control = qobject_cast<Widget*>(Control(id));
    if (!control) throw std::runtime_error("Control " + std::to_string(id) + " is of another class");
    return control;
  }

  bool IsVisible(int id) const;
  bool IsEnabled(int id) const { return Control(id)->isEnabled(); }
  bool IsChecked(int id) const;
  /// Whether an edit box is red or yellow.
  bool IsMarked(int id) const;
  QString Text(int id) const;
  /// The texts of a combo box, a list, or a column of a list control or grid.
  QStringList Items(int id, int column = 0) const;
  QString CellText(int id, int row, int column) const;
  /// The status line of the dialog or document window.
  QString StatusText() const;

  /// Replaces the content of an edit box key by key; the focus stays there.
  void Type(int id, const QString& text) const;
  /// `Type`, and then leaves the field, which stores it.
  void Enter(int id, const QString& text) const;
  void Paste(int id, const QString& text) const;
  void EnterCell(int id, int row, int column, const QString& text) const;
  /// Makes a cell of a grid current by a click. Rows and columns count from 0, without the headers.
  void ClickCell(int id, int row, int column) const;
  /// Flips the check box in a cell.
  void ToggleCell(int id, int row, int column) const;
  /// Whether a cell is red.
  bool IsCellMarked(int id, int row, int column) const;
  void Key(int id, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const;
  /// Clicks a push button, check box or radio button.
  void Press(int id) const;
  void Press(const QString& caption) const;
  void SetChecked(int id, bool checked) const;
  /// Chooses an item of a combo box, list or list control, or a row of a grid.
  void Choose(int id, const QString& item) const;
  void Choose(int id, int index) const;
  void DoubleClick(int id, int index) const;
  /// Flips the mark of an item of a check list.
  void ToggleItem(int id, int index) const;
  /// Clicks the tab with this title; line breaks in titles count as blanks.
  void SelectTab(const QString& title) const;
  /// Types a path into the open file dialog and accepts it.
  void ChooseFile(const QString& path) const;
  /// Selects listed files of the open file dialog by their names, and accepts them.
  void ChooseFiles(const QStringList& names) const;
  /// Selects listed files of the open file dialog by clicks on their names, as `ChooseFiles` does, and leaves it open.
  void SelectFiles(const QStringList& names) const;
  /// Chooses the type of the open file dialog whose entry contains the text, for example "*.MTH".
  void ChooseFileType(const QString& text) const;
  /// Accepts the file name that the open file dialog proposes; its path in the dialog's folder.
  QString ChooseProposedFile() const;
  /// One column of the files that the open file dialog lists: 0 name, 1 creator, 2 status. Folders are left out.
  QStringList ListedFiles(int column = 0) const;

 private:
  /// The windows to search, the most likely first.
  QWidgetList Scopes() const;
  QWidget* Find(const std::function<bool(QWidget*)>& matches) const;
  /// The control, which is enabled and now has the focus.
  QWidget* Focused(int id) const;
  /// The open file dialog, once it has read its folder.
  QFileDialog* FileDialog() const;

  QPointer<QWidget> scope_;
};

/// The operator of a test. While it exists, the test fails on a message box or other modal dialog that nobody expects,
/// and on a field whose control is missing from its form; a text without wording fails every test. With
/// TARVEX_SCREENSHOTS set to a folder, a picture of every window that opens is left there.
///
/// Message boxes open only in a running application. A test without one expects its messages with `CapturedMessages`.
class Driver : public Hands, private QObject {
 public:
  Driver();
  /// Fails the test when an expected dialog never opened.
  ~Driver() override;

  /// Hands that reach only into this window, view or dialog.
  static Hands In(QWidget* scope) { return Hands(scope); }

  /// The visible view or dialog that was built from this template, or null.
  static QWidget* FindView(int templateId);
  /// The visible window, dialog or document window whose title contains the text, or null.
  static QWidget* FindWindow(const QString& title);
  /// The first visible widget of this class within `window`, or null.
  template <class Widget>
  static Widget* FindIn(QWidget* window) {
    for (QWidget* child : window->findChildren<QWidget*>()) {
      if (auto* found = dynamic_cast<Widget*>(child); found && child->isVisible()) return found;
    }
    return nullptr;
  }
  /// Shows a window or a view without a frame, and gives it the keyboard.
  static void Show(QWidget* window);
  /// Closes a window as its close box does; false when it stayed open.
  static bool Close(QWidget* window);

  /// Chooses an item of the main menu: `Menu({"File", "Open"})`.
  static void Menu(const QStringList& path);
  /// The item, as it is when its menu has just opened; null when there is none.
  static QAction* FindMenuItem(const QStringList& path);
  static bool IsMenuEnabled(const QStringList& path);

  /// Has `answer` work the next modal dialog that opens, which it must close. Call it before the action that opens the
  /// dialog; several calls queue up. With a `templateId`, another dialog fails the test.
  void OnDialog(std::function<void()> answer) { OnDialog(0, std::move(answer)); }
  void OnDialog(int templateId, std::function<void()> answer);
  /// Expects the next modal dialog to be a message box with this text, and presses the button.
  void OnMessage(TextId text, const QString& button = QStringLiteral("OK"));
  /// For an action that may or may not open a dialog. False when every expected one had opened.
  bool ForgetExpectedDialogs() { return !std::exchange(expected_, {}).empty(); }
  /// Has `answer` work each modal dialog that opens while no `OnDialog` expects one, for a test that works controls in
  /// bulk and cannot tell which of them ask; an empty one lets such a dialog fail the test again. Returns the answer
  /// that it replaces.
  std::function<void()> AnswerOtherDialogs(std::function<void()> answer) {
    return std::exchange(otherDialogs_, std::move(answer));
  }

  /// Lets everything happen that waits for the event loop. Each action above ends with it.
  static void Settle();
  /// Moves the clock on, with every timer that falls due on the way.
  static void Advance(int milliseconds);
  /// Advances the clock in steps until `done`; false when `limitMilliseconds` pass first.
  [[nodiscard]] static bool AdvanceUntil(const std::function<bool()>& done, int limitMilliseconds, int step = 100);

  /// Leaves a picture of the window, by default the active one, when TARVEX_SCREENSHOTS is set.
  static void Screenshot(const QString& name, QWidget* window = nullptr);

 private:
  struct ExpectedDialog {
    int templateId;
    std::function<void()> answer;
  };

  bool eventFilter(QObject* watched, QEvent* event) override;
  void OnShown(QWidget& window);

  std::deque<ExpectedDialog> expected_;
  std::function<void()> otherDialogs_;
};

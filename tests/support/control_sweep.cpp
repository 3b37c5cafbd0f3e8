#include "support/control_sweep.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include "support/driver.h"
#include "ui_framework/form/form_builder.h"
#include "ui_framework/frames/container_bar.h"

namespace test {
namespace {

/// Buttons that leave the window, keep it or make something else of it, which a sweep does not press.
const QStringList kLeavingCaptions{"OK",     "Cancel", "Close", "Save", "Save As", "Print",
                                   "Report", "Help",   "Yes",   "No",   "Exit"};

/// Qt's own dialogs, which choose files, printers and the like rather than the data: cancelled, not worked.
constexpr const char* kStandardDialogs[] = {"QFileDialog",     "QAbstractPrintDialog", "QPageSetupDialog",
                                            "QColorDialog",    "QFontDialog",          "QInputDialog",
                                            "QProgressDialog", "QErrorMessage",        "QWizard"};

bool IsTextBox(const QWidget& widget) {
  if (const auto* line = qobject_cast<const QLineEdit*>(&widget)) {
    // The boxes inside combo and spin boxes, and a grid's cell editor, belong to those.
    const QWidget* parent = line->parentWidget();
    return !line->isReadOnly() && !qobject_cast<const QComboBox*>(parent) &&
           !qobject_cast<const QAbstractSpinBox*>(parent) &&
           !(parent && qobject_cast<const QAbstractItemView*>(parent->parentWidget()));
  }
  if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&widget)) return !plain->isReadOnly();
  if (const auto* rich = qobject_cast<const QTextEdit*>(&widget)) return !rich->isReadOnly();
  return false;
}

bool IsModeSelector(const QWidget& widget) {
  if (form::ControlId(widget) != ContainerBar::ModeSelector) return false;
  for (const QWidget* parent = widget.parentWidget(); parent; parent = parent->parentWidget()) {
    if (dynamic_cast<const ContainerBar*>(parent)) return true;
  }
  return false;
}

QString KindOf(const QWidget& control) {
  if (IsTextBox(control)) return QStringLiteral("edit");
  if (qobject_cast<const QRadioButton*>(&control)) return QStringLiteral("radio");
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
    return button->isCheckable() ? QStringLiteral("check") : QStringLiteral("button");
  if (qobject_cast<const QComboBox*>(&control)) return QStringLiteral("combo");
  if (qobject_cast<const QAbstractSpinBox*>(&control)) return QStringLiteral("spin");
  if (qobject_cast<const QAbstractItemView*>(&control) && !qobject_cast<const QHeaderView*>(&control))
    return QStringLiteral("grid");
  return {};
}

/// The caption of a control: its own, or that of the label that names it.
QString CaptionOf(const QWidget& control) {
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
    return hand::PlainCaption(button->text().isEmpty() ? button->toolTip() : button->text());
  for (const QLabel* label : control.window()->findChildren<QLabel*>()) {
    if (label->buddy() == &control) return hand::PlainCaption(label->text());
  }
  return {};
}

/// Where a control stands within `root`, the same for a control that a page builds again: the class, id and place
/// among its likes of it and of each parent.
QString KeyOf(const QWidget& control, const QWidget& root) {
  QStringList path;
  for (const QWidget* widget = &control; widget && widget != &root; widget = widget->parentWidget()) {
    int place = 0;
    if (const QWidget* parent = widget->parentWidget()) {
      const QList<QWidget*> likes = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
      for (const QWidget* like : likes) {
        if (like == widget) break;
        if (like->metaObject() == widget->metaObject() && form::ControlId(*like) == form::ControlId(*widget)) ++place;
      }
    }
    path.prepend(
        QStringLiteral("%1:%2:%3").arg(widget->metaObject()->className()).arg(form::ControlId(*widget)).arg(place));
  }
  return path.join(u'/') + u'/' + CaptionOf(control);
}

/// The tabs that stand open in a window, outermost first.
QString OpenTabs(const QWidget& window) {
  QStringList tabs;
  for (const QTabBar* bar : window.findChildren<QTabBar*>()) {
    if (bar->isVisible() && bar->currentIndex() >= 0) tabs << hand::PlainCaption(bar->tabText(bar->currentIndex()));
  }
  return tabs.join(QStringLiteral(" | "));
}

/// The windows that stand open now: top-level windows and the child windows of work areas.
QList<QPointer<QWidget>> OpenWindows() {
  QList<QPointer<QWidget>> windows;
  for (QWidget* widget : QApplication::allWidgets()) {
    const bool window =
        (widget->isWindow() && widget->windowType() != Qt::Popup && widget->windowType() != Qt::ToolTip) ||
        qobject_cast<QMdiSubWindow*>(widget);
    if (window && widget->isVisible()) windows << widget;
  }
  return windows;
}

QAbstractButton* ButtonCaptioned(QWidget& window, const QString& caption) {
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (button->isVisible() && button->isEnabled() && hand::PlainCaption(button->text()) == caption) return button;
  }
  return nullptr;
}

}  // namespace

void DeclineQuestion(QMessageBox& box) {
  for (const QMessageBox::StandardButton which :
       {QMessageBox::No, QMessageBox::Cancel, QMessageBox::Close, QMessageBox::Abort, QMessageBox::Ok}) {
    if (QAbstractButton* button = box.button(which)) return hand::Click(*button);
  }
  if (!box.buttons().isEmpty()) return hand::Click(*box.buttons().front());
  hand::Act([&] { box.done(QDialog::Rejected); });
}

namespace {

class Sweep {
 public:
  Sweep(Driver& driver, const SweepRules& rules) : driver_(driver), rules_(rules) {
    if (!rules_.press) rules_.press = PressedBySweep;
    if (!rules_.answer) rules_.answer = DeclineQuestion;
    previous_ = driver_.AnswerOtherDialogs([this] { AnswerDialog(); });
  }
  ~Sweep() { driver_.AnswerOtherDialogs(std::move(previous_)); }
  Sweep(const Sweep&) = delete;
  Sweep& operator=(const Sweep&) = delete;

  QStringList Run(QWidget& root) {
    SweepWindow(root);
    return done_;
  }

 private:
  struct Scope {
    QPointer<QWidget> root;
    QSet<QString> worked;
    QSet<QString> visitedTabs;
  };

  void SweepWindow(QWidget& window) {
    if (depth_ > rules_.depth) return;
    ++depth_;
    Scope scope{&window, {}, {}};
    while (scope.root && scope.root->isVisible()) {
      if (QWidget* next = NextControl(scope)) {
        Work(*next, scope);
      } else if (!TurnToNewTab(scope)) {
        break;
      }
    }
    --depth_;
  }

  bool IsLeftOut(const QWidget& widget, const QWidget& root) const {
    for (const QWidget* part = &widget; part; part = part->parentWidget()) {
      if (rules_.leaveOut && rules_.leaveOut(*part)) return true;
      if (part == &root) break;
    }
    return IsModeSelector(widget);
  }

  QWidget* NextControl(Scope& scope) const {
    for (QWidget* widget : scope.root->findChildren<QWidget*>()) {
      if (!widget->isVisible() || !widget->isEnabled() || KindOf(*widget).isEmpty()) continue;
      if (widget->window() != scope.root->window() || IsLeftOut(*widget, *scope.root)) continue;
      // Tab strips have their own buttons for scrolling.
      if (qobject_cast<QTabBar*>(widget->parentWidget())) continue;
      if (!scope.worked.contains(KeyOf(*widget, *scope.root))) return widget;
    }
    return nullptr;
  }

  bool TurnToNewTab(Scope& scope) const {
    for (QTabBar* bar : scope.root->findChildren<QTabBar*>()) {
      if (!bar->isVisible() || IsLeftOut(*bar, *scope.root)) continue;
      for (int index = 0; index < bar->count(); ++index) {
        const QString key = KeyOf(*bar, *scope.root) + QString::number(index);
        if (!bar->isTabEnabled(index) || scope.visitedTabs.contains(key)) continue;
        scope.visitedTabs.insert(key);
        hand::Act([&] { bar->setCurrentIndex(index); });
        return true;
      }
    }
    return false;
  }

  void Done(const QString& what) {
    done_ << what;
    if (rules_.check) rules_.check(what);
  }

  void Work(QWidget& control, Scope& scope) {
    scope.worked.insert(KeyOf(control, *scope.root));
    const QString kind = KindOf(control);
    const QString name = QStringLiteral("%1 | %2 | %3 %4 \"%5\"")
                             .arg(scope.root->windowTitle(), OpenTabs(*scope.root), kind)
                             .arg(form::ControlId(control))
                             .arg(CaptionOf(control));
    const QPointer alive(&control);
    if (kind == u"edit") {
      const QString before = form::GetControlText(control);
      hand::Enter(control, DifferentNumber(before));
      Done(name + QStringLiteral(": typed ") + DifferentNumber(before));
      if (!alive || !alive->isEnabled()) return;
      hand::Enter(control, before);
      Done(name + QStringLiteral(": given back ") + before);
    } else if (kind == u"check") {
      auto& box = static_cast<QAbstractButton&>(control);
      hand::Click(box);
      Done(name + QStringLiteral(": clicked"));
      if (!alive || !alive->isEnabled()) return;
      hand::Click(box);
      Done(name + QStringLiteral(": clicked back"));
    } else if (kind == u"radio") {
      WorkRadio(static_cast<QRadioButton&>(control), name);
    } else if (kind == u"combo") {
      WorkCombo(static_cast<QComboBox&>(control), name);
    } else if (kind == u"spin") {
      auto& spin = static_cast<QAbstractSpinBox&>(control);
      hand::Focus(spin);
      hand::Act([&] { QTest::keyClick(&spin, Qt::Key_Up); });
      hand::Act([&] { spin.clearFocus(); });
      Done(name + QStringLiteral(": stepped up"));
      if (!alive || !alive->isEnabled()) return;
      hand::Focus(spin);
      hand::Act([&] { QTest::keyClick(&spin, Qt::Key_Down); });
      hand::Act([&] { spin.clearFocus(); });
      Done(name + QStringLiteral(": stepped back"));
    } else if (kind == u"grid") {
      WorkGrid(static_cast<QAbstractItemView&>(control), name);
    } else if (kind == u"button") {
      PressButton(static_cast<QAbstractButton&>(control), name);
    }
  }

  void WorkRadio(QRadioButton& radio, const QString& name) {
    if (radio.isChecked()) return;
    QList<QPointer<QAbstractButton>> group;
    if (radio.group()) {
      for (QAbstractButton* button : radio.group()->buttons()) group << button;
    } else if (radio.autoExclusive() && radio.parentWidget()) {
      for (QRadioButton* button : radio.parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        group << button;
    }
    const auto chosen = std::ranges::find_if(group, [](const auto& button) { return button && button->isChecked(); });
    const QPointer<QAbstractButton> before = chosen == group.end() ? nullptr : *chosen;
    hand::Click(radio);
    Done(name + QStringLiteral(": chosen"));
    if (before && before->isVisible() && before->isEnabled() && !before->isChecked()) {
      hand::Click(*before);
      Done(name + QStringLiteral(": \"") + CaptionOf(*before) + QStringLiteral("\" chosen back"));
    }
  }

  void WorkCombo(QComboBox& combo, const QString& name) {
    const QPointer alive(&combo);
    // Opening its list is what makes a combo box of files look for new ones.
    hand::Focus(combo);
    hand::Act([&] {
      combo.showPopup();
      combo.hidePopup();
    });
    const int before = combo.currentIndex();
    const QString beforeText = combo.currentText();
    for (int index = 0, tried = 0; alive && index < combo.count() && tried < rules_.mostEntries; ++index) {
      if (index == before) continue;
      ++tried;
      const QString entry = combo.itemText(index);
      hand::Choose(combo, index);
      Done(name + QStringLiteral(": chose \"") + entry + u'"');
      OfferFiles([&] { hand::Choose(combo, index); }, name + QStringLiteral(" \"") + entry + u'"',
                 QPointer<QWidget>(alive.data()));
      if (!alive || !alive->isEnabled()) return;
    }
    if (alive && alive->isEnabled() && before >= 0 && before < combo.count() && combo.currentIndex() != before) {
      hand::Choose(combo, before);
      Done(name + QStringLiteral(": chose back \"") + beforeText + u'"');
    }
  }

  void WorkGrid(QAbstractItemView& grid, const QString& name) {
    const QPointer alive(&grid);
    QAbstractItemModel* model = grid.model();
    if (!model) return;
    int cells = 0;
    bool worked = false;
    for (int row = 0; alive && row < model->rowCount() && cells < rules_.mostCells; ++row) {
      for (int column = 0; alive && column < model->columnCount() && cells < rules_.mostCells; ++column) {
        const QModelIndex cell = model->index(row, column);
        const Qt::ItemFlags flags = model->flags(cell);
        if (!(flags & Qt::ItemIsEnabled)) continue;
        const QString where = name + QStringLiteral(" cell %1, %2").arg(row).arg(column);
        if ((flags & Qt::ItemIsUserCheckable) && cell.data(Qt::CheckStateRole).isValid()) {
          ++cells;
          worked = true;
          hand::ToggleCell(grid, cell);
          Done(where + QStringLiteral(": flipped"));
          if (!alive || !alive->isEnabled()) return;
          hand::ToggleCell(grid, model->index(row, column));
          Done(where + QStringLiteral(": flipped back"));
        } else if ((flags & Qt::ItemIsEditable) && grid.editTriggers() != QAbstractItemView::NoEditTriggers) {
          ++cells;
          const QString before = cell.data(Qt::EditRole).toString();
          if (!hand::EnterCell(grid, cell, DifferentNumber(before))) continue;
          worked = true;
          Done(where + QStringLiteral(": typed ") + DifferentNumber(before));
          if (!alive || !alive->isEnabled()) return;
          hand::EnterCell(grid, model->index(row, column), before);
          Done(where + QStringLiteral(": given back ") + before);
        }
      }
    }
    if (worked || !alive) return;
    // A list to choose from: each row is clicked, and then the one that was current again.
    const QModelIndex before = grid.currentIndex();
    for (int row = 0; alive && row < model->rowCount() && row < rules_.mostCells; ++row) {
      const QModelIndex item = model->index(row, 0);
      if (!(model->flags(item) & Qt::ItemIsEnabled) || item == before) continue;
      grid.scrollTo(item);
      hand::Focus(grid);
      hand::Act([&] {
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                          (grid.visualRect(item) & grid.viewport()->rect()).center());
      });
      Done(name + QStringLiteral(": clicked row %1").arg(row));
    }
    if (alive && alive->isEnabled() && before.isValid()) {
      hand::Act([&] { grid.setCurrentIndex(model->index(before.row(), before.column())); });
      Done(name + QStringLiteral(": row %1 current again").arg(before.row()));
    }
  }

  void PressButton(QAbstractButton& button, const QString& name) {
    if (!rules_.press(button)) return;
    const QList<QPointer<QWidget>> before = OpenWindows();
    const QPointer<QWidget> alive(&button);
    hand::Click(button);
    Done(name + QStringLiteral(": pressed"));
    OfferFiles([&] { hand::Click(button); }, name, alive);
    for (const QPointer<QWidget>& window : OpenWindows()) {
      if (!window || before.contains(window) || !window->isVisible()) continue;
      const QString title = window->windowTitle();
      SweepWindow(*window);
      if (window && window->isVisible()) {
        if (QAbstractButton* ok = ButtonCaptioned(*window, QStringLiteral("OK"))) hand::Click(*ok);
      }
      if (window && window->isVisible()) Driver::Close(window);
      Done(name + QStringLiteral(": its window \"") + title + QStringLiteral("\" closed"));
    }
  }

  /// After `act` opened a file dialog that opens a file: does it again for each offered file, which the dialog takes.
  void OfferFiles(const std::function<void()>& act, const QString& name, const QPointer<QWidget>& control) {
    if (!std::exchange(openedFileDialog_, false)) return;
    for (const QString& file : rules_.offeredFiles) {
      if (!control || !control->isVisible() || !control->isEnabled()) return;
      offering_ = file;
      offerTaken_ = false;
      act();
      offering_.clear();
      openedFileDialog_ = false;
      if (offerTaken_) Done(name + QStringLiteral(": offered \"") + QFileInfo(file).fileName() + u'"');
    }
  }

  /// A dialog that opens files takes the file on offer, if there is one.
  bool TakeOfferedFile(QDialog& dialog) {
    const auto* files = qobject_cast<QFileDialog*>(&dialog);
    if (!files || files->acceptMode() != QFileDialog::AcceptOpen || files->fileMode() == QFileDialog::Directory)
      return false;
    if (offering_.isEmpty()) {
      openedFileDialog_ = true;
      return false;
    }
    const QPointer<QDialog> alive(&dialog);
    driver_.ChooseFile(std::exchange(offering_, {}));
    // One that refuses the file, as a dialog of another type does, stays open: the file was not taken.
    offerTaken_ = !alive || !alive->isVisible();
    if (!offerTaken_) hand::Act([&] { alive->reject(); });
    return true;
  }

  void AnswerDialog() {
    QWidget* modal = QApplication::activeModalWidget();
    const QPointer dialog(qobject_cast<QDialog*>(modal));
    if (!dialog) return;
    if (TakeOfferedFile(*dialog)) return;
    if (auto* box = qobject_cast<QMessageBox*>(dialog.data())) {
      rules_.answer(*box);
      return;
    }
    const bool standard =
        std::ranges::any_of(kStandardDialogs, [&](const char* kind) { return dialog->inherits(kind); });
    if (!standard) SweepWindow(*dialog);
    for (const QString& caption : {QStringLiteral("OK"), QStringLiteral("Cancel")}) {
      if (!dialog || !dialog->isVisible()) return;
      if (QAbstractButton* button = ButtonCaptioned(*dialog, caption); button && !standard) hand::Click(*button);
    }
    if (dialog && dialog->isVisible()) hand::Act([&] { dialog->reject(); });
  }

  Driver& driver_;
  SweepRules rules_;
  std::function<void()> previous_;
  QStringList done_;
  int depth_ = 0;
  /// The file that the next file dialog takes, and whether one opened while none was on offer.
  QString offering_;
  bool openedFileDialog_ = false;
  bool offerTaken_ = false;
};

}  // namespace

QStringList SweepControls(Driver& driver, QWidget& root, const SweepRules& rules) {
  Sweep sweep(driver, rules);
  return sweep.Run(root);
}

bool PressedBySweep(const QAbstractButton& button) {
  if (const auto* push = qobject_cast<const QPushButton*>(&button); push && push->menu()) return false;
  if (const auto* tool = qobject_cast<const QToolButton*>(&button); tool && tool->menu()) return false;
  return !kLeavingCaptions.contains(hand::PlainCaption(button.text().isEmpty() ? button.toolTip() : button.text()));
}

QString DifferentNumber(const QString& text) {
  static const QRegularExpression number(QStringLiteral(R"(^\s*-?(\d*)(?:\.(\d*))?([eE][-+]?\d+)?\s*$)"));
  const QRegularExpressionMatch found = number.match(text);
  if (!found.hasMatch() || (found.captured(1).isEmpty() && found.captured(2).isEmpty()))
    return text + QStringLiteral("7");
  const int decimals = static_cast<int>(found.captured(2).size());
  const double value = text.trimmed().toDouble();
  double other = value == 0 ? 1 : value * 1.5;
  if (decimals == 0 && std::round(other) == value) other = value + 1;
  return QString::number(other, found.captured(3).isEmpty() ? 'f' : 'e', decimals);
}

}  // namespace test

#include "ui_framework/frames/frame_mnemonics.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPointer>
#include <QTabBar>
#include <vector>

#include "ui_framework/frames/view_frame.h"

namespace {

/// A place that Alt and a letter reach: a control, or one tab of a tab bar.
struct Target {
  QWidget* control;
  int tab = -1;
};

bool IsReachable(const QWidget& widget) { return widget.isVisible() && widget.isEnabled(); }

/// A label counts only with a control to go to: one without shows its text, an ampersand included.
QString CaptionOf(const QWidget& widget) {
  if (const auto* label = qobject_cast<const QLabel*>(&widget))
    return label->buddy() && label->buddy() != label ? label->text() : QString();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) return button->text();
  if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) return group->title();
  return {};
}

bool HasMnemonic(const QString& caption, const QKeySequence& key) {
  return !caption.isEmpty() && QKeySequence::mnemonic(caption) == key;
}

std::vector<Target> FindTargets(const QWidget& frame, const QKeySequence& key) {
  std::vector<Target> found;
  for (QWidget* widget : frame.findChildren<QWidget*>()) {
    if (!IsReachable(*widget)) continue;
    if (auto* bar = qobject_cast<QTabBar*>(widget)) {
      for (int tab = 0; tab < bar->count(); ++tab) {
        if (bar->isTabEnabled(tab) && bar->isTabVisible(tab) && HasMnemonic(bar->tabText(tab), key))
          found.push_back({bar, tab});
      }
    } else if (HasMnemonic(CaptionOf(*widget), key)) {
      found.push_back({widget});
    }
  }
  return found;
}

/// The document window that holds `widget`; null outside one, as in a dialog.
const QWidget* FrameOf(const QWidget& widget) {
  for (const QWidget* at = &widget; at; at = at->parentWidget()) {
    if (dynamic_cast<const CKQViewFrame*>(at)) return at;
    if (at->isWindow()) return nullptr;
  }
  return nullptr;
}

/// Where the focus goes for a target.
QWidget* FocusOf(const Target& target) {
  if (const auto* label = qobject_cast<const QLabel*>(target.control)) return label->buddy();
  if (auto* group = qobject_cast<QGroupBox*>(target.control)) {
    if (group->isCheckable()) return group;
    for (QWidget* child : group->findChildren<QWidget*>()) {
      if (IsReachable(*child) && (child->focusPolicy() & Qt::TabFocus)) return child;
    }
    return nullptr;
  }
  return target.control;
}

void Focus(QWidget* widget) {
  if (widget && widget->focusPolicy() != Qt::NoFocus) widget->setFocus(Qt::ShortcutFocusReason);
}

/// `shared`: other captions have the letter too, so the key only moves the focus.
void Activate(const Target& target, bool shared) {
  if (auto* bar = qobject_cast<QTabBar*>(target.control)) {
    bar->setCurrentIndex(target.tab);
    return;
  }
  QWidget* focus = FocusOf(target);
  auto* button = qobject_cast<QAbstractButton*>(focus);
  if (auto* group = qobject_cast<QGroupBox*>(target.control); group && group->isCheckable()) {
    if (!shared) group->setChecked(!group->isChecked());
    Focus(group);
  } else if (button && !shared) {
    button->click();  // A pressed button leaves the focus where it was, as its own shortcut does.
    if (qobject_cast<QLabel*>(target.control)) Focus(button);
  } else {
    Focus(focus);
  }
}

void Reach(const std::vector<Target>& targets) {
  if (targets.size() == 1) return Activate(targets.front(), false);
  // The next of those that share the letter, after the one that has the focus.
  const QWidget* current = QApplication::focusWidget();
  std::size_t next = 0;
  for (std::size_t i = 0; i < targets.size(); ++i) {
    const QWidget* focus = FocusOf(targets[i]);
    if (focus && current && (focus == current || focus->isAncestorOf(current))) next = (i + 1) % targets.size();
  }
  Activate(targets[next], true);
}

class FrameMnemonicFilter final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) return false;
    const auto* widget = qobject_cast<const QWidget*>(receiver);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (!widget || (key.modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier) return false;
    const QWidget* frame = FrameOf(*widget);
    if (!frame) return false;
    const std::vector<Target> targets = FindTargets(*frame, QKeySequence(Qt::ALT | Qt::Key(key.key())));
    if (targets.empty()) return false;
    // Accepting the override keeps the key from every shortcut; it then comes as a key press, which is served here.
    if (type == QEvent::ShortcutOverride) {
      event->accept();
    } else {
      Reach(targets);
    }
    return true;
  }
};

}  // namespace

void HandleFrameMnemonics() {
  static QPointer<QObject> filter;
  if (filter || !qApp) return;
  filter = new FrameMnemonicFilter(qApp);
  qApp->installEventFilter(filter);
}

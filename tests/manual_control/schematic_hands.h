#pragma once

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "manual_control/schematic/analyzer/layout_5917.h"
#include "manual_control/schematic/elements/mc_ctrl_border_text.h"
#include "manual_control/schematic/elements/mc_ctrl_valve.h"
#include "manual_control/schematic/manual_control_view_5917.h"
#include "manual_control/schematic/manual_control_view_graph.h"
#include "support/driver.h"

/// Works a schematic as an operator does.
class SchematicHands {
 public:
  explicit SchematicHands(CManualControlViewGraph& view) : view_(view) {}

  CMCCtrlBitmap& At(char key, int index) const { return *view_.FindInGroup<CMCCtrlBitmap>(key, index); }
  QString Text(char key, int index) const {
    return view_.FindInGroup<CMCCtrlBorderText>(key, index)->GetText().ToQString();
  }
  CMCCtrlValve& Valve(const CStr& label) const {
    for (int index = 0; index < view_.GetElementCount(); ++index) {
      auto* valve = dynamic_cast<CMCCtrlValve*>(&view_.GetElement(index));
      if (valve && valve->GetLabel() == label) return *valve;
    }
    throw std::runtime_error("No valve " + label.ToUtf8());
  }
  bool IsCurrent(const CMCControl& element) const {
    return view_.GetCurrent() >= 0 && &view_.GetElement(view_.GetCurrent()) == &element;
  }

  void Click(const CMCControl& element) const { QTest::mouseClick(&view_, Qt::LeftButton, {}, PointOf(element)); }
  void DoubleClick(const CMCControl& element) const {
    Click(element);
    QTest::mouseDClick(&view_, Qt::LeftButton, {}, PointOf(element));
    Driver::Settle();
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const {
    QTest::keyClick(&view_, key, modifiers);
    Driver::Settle();
  }

  /// Clicks with the right button and chooses `item`, if one is given. Returns the items that could be chosen.
  QStringList Menu(const CMCControl& element, const QString& item = {}) const {
    return WorkMenu(item, [&] {
      QContextMenuEvent click(QContextMenuEvent::Mouse, PointOf(element), view_.mapToGlobal(PointOf(element)));
      QApplication::sendEvent(&view_, &click);
    });
  }
  QStringList MenuByKeyboard(const QString& item = {}) const {
    return WorkMenu(item, [&] { QTest::keyClick(&view_, Qt::Key_F9, Qt::ShiftModifier); });
  }

 private:
  QPoint PointOf(const CMCControl& element) const {
    return view_.GetTransform().map(element.GetFocusBounds().center()).toPoint();
  }

  static QStringList WorkMenu(const QString& item, const std::function<void()>& open) {
    QStringList offered;
    const QObject waiting;
    QTimer::singleShot(0, &waiting, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      for (QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isEnabled()) continue;
        offered << action->text().section(u'\t', 0, 0).remove(u'&').remove(QStringLiteral("..."));
        if (offered.back() == item) menu->setActiveAction(action);
      }
      QTest::keyClick(menu, offered.contains(item) ? Qt::Key_Return : Qt::Key_Escape);
    });
    open();
    Driver::Settle();
    return offered;
  }

  CManualControlViewGraph& view_;
};

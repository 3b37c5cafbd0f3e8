#pragma once

#include <QPointer>

#include "foundation/str.h"

class CKQViewFrame;
class QMenu;
class QWidget;
class zMenu;

/// Serves the Help menu: the manual, the About box, and what the site lists in "menu.txt" in the home folder.
class HelpMenu {
 public:
  HelpMenu(zMenu& menu, QMenu& popup, QWidget& mainWindow);
  HelpMenu(const HelpMenu&) = delete;
  HelpMenu& operator=(const HelpMenu&) = delete;
  ~HelpMenu();

  /// The address that the Help menu's Link item opens. The item is shown only while there is one.
  void SetLink(const CStr& link);

 private:
  void BuildUserMenu(QMenu& popup);
  void ShowManual();
  void ShowAbout();

  zMenu& menu_;
  QWidget& mainWindow_;
  QPointer<CKQViewFrame> manual_;
  CStr link_;
};

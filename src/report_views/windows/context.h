#pragma once

class CStr;
class QAction;
class QMenu;

/// Lets the owner of a report window extend the window's context menu.
class CContext {
 public:
  virtual ~CContext() = default;

  /// Appends items, made with AddCommand, and answers how many.
  virtual int AddContextMenuItems(QMenu& menu) = 0;
  /// One of this handler's own items was chosen; true when it was dealt with.
  virtual bool OnContextMenuCommand(int command) = 0;

 protected:
  /// The item belongs to the menu; the caller may go on to check or disable it.
  static QAction* AddCommand(QMenu& menu, const CStr& caption, int command);
};

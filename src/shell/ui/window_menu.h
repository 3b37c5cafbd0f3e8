#pragma once

#include <QPointer>
#include <vector>

class QMdiArea;
class QMdiSubWindow;
class QMenu;
class zMenu;

/// Serves the Window menu: arranges the windows, and lists them in the order in which they appeared.
class WindowMenu {
 public:
  WindowMenu(zMenu& menu, QMenu& popup, QMdiArea& workArea);
  WindowMenu(const WindowMenu&) = delete;
  WindowMenu& operator=(const WindowMenu&) = delete;
  ~WindowMenu();

 private:
  void UpdateList();
  void Rebuild();
  void Activate(int index);
  void ChooseFromAll();

  zMenu& menu_;
  QMenu& popup_;
  QMdiArea& workArea_;
  const int fixedItemCount_;
  std::vector<QPointer<QMdiSubWindow>> windows_;
};

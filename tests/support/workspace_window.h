#pragma once

#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>

#include "support/driver.h"
#include "ui_framework/frames/workspace.h"
#include "ui_framework/menus/menu.h"

namespace test {

/// A main window with a work area and a menu bar, the workspace of the windows that a test opens. Call `ShowWorkArea`
/// once the menu holds what the test needs.
class WorkspaceWindow : public Workspace {
 public:
  WorkspaceWindow() {
    window.setCentralWidget(area);
    window.resize(800, 600);
    menu.AttachTo(*window.menuBar());
  }

  void ShowWorkArea() { ui.Show(&window); }

  QWidget* MainWindow() override { return &window; }
  QMdiArea* WorkArea() override { return area; }
  zMenu& MainMenu() override { return menu; }

  Driver ui;
  QMainWindow window;
  QMdiArea* area = new QMdiArea;
  zMenu menu;
};

}  // namespace test

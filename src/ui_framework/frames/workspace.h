#pragma once

class QMdiArea;
class QWidget;
class zMenu;

/// What the framework's windows need of the main window. The main frame is the one workspace while it lives.
class Workspace {
 public:
  /// Null while there is no main frame.
  static Workspace* Get();

  virtual QWidget* MainWindow() = 0;
  virtual QMdiArea* WorkArea() = 0;
  /// The menu bar: the bus on which every command of the program is fired.
  virtual zMenu& MainMenu() = 0;

 protected:
  Workspace();
  virtual ~Workspace();
};

/// The workspace's menu; null while there is no main frame.
zMenu* GetMainMenu();

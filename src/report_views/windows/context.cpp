#include "report_views/windows/context.h"

#include <QMenu>

#include "foundation/str.h"

QAction* CContext::AddCommand(QMenu& menu, const CStr& caption, int command) {
  QAction* action = menu.addAction(caption.ToQString());
  action->setData(command);
  return action;
}

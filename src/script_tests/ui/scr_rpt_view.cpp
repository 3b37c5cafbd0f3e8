#include "script_tests/ui/scr_rpt_view.h"

CScrRptView::CScrRptView(QWidget* parent, const QRect& rect) : QWidget(parent) { setGeometry(rect); }

#include "degas/ui/diag_view_dsg.h"

QSize CDiagViewDSG::sizeHint() const {
  const QFontMetrics metrics = GetDialogFontMetrics();
  return {kPreferredChars * metrics.averageCharWidth(), kPreferredLines * (metrics.height() + metrics.leading())};
}

#include "degas/ui/diag_view_dsg.h"

// A dialog font narrower than the usual one would otherwise wrap the last tile under the window's lower edge.
QSize CDiagViewDSG::sizeHint() const {
  return GetDialogFontExtent(kPreferredChars, kPreferredLines).expandedTo(CDiagViewBase::sizeHint());
}

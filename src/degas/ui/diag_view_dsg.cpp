#include "degas/ui/diag_view_dsg.h"

QSize CDiagViewDSG::sizeHint() const { return GetDialogFontExtent(kPreferredChars, kPreferredLines); }

#pragma once

// The plotting library's header uses two of the Qt keywords that this project switches off. Include it only through
// this file, and this file only where the drawing is done.
#define signals Q_SIGNALS
#define foreach Q_FOREACH
#include <qcustomplot.h>
#undef foreach
#undef signals

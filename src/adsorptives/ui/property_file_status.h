#pragma once

#include "numerics/adsorptive_properties.h"

/// Tells the operator why a property file was refused, or what was odd about one that was taken; nothing for `Ok`. A
/// file that could not be made or written is told with the cause that the system gave, so call this at once after the
/// save.
void ReportPropertyFileStatus(CAdsorptiveProperties::EStatus status, const CStr& path);

#pragma once

#include "foundation/str.h"

class CAdsorptiveProperties;
class QWidget;

/// Whether the property file `path`, read into `record`, may reduce the points of a sample, which were computed for the
/// analysis adsorptive `adsorptive` of weight `pointsWeight` (`GetPointsMolecularWeight`). Another gas's file is
/// refused with a message that names the file, both weights and the adsorptive. One whose gas cannot be told, as the
/// file or the points give no weight, is taken for `measured` points only when the user answers Yes to a question that
/// says so, and at once for points that its properties do not reduce. A file without a weight that is taken is the
/// adsorptive's: `record` is given the points' weight, so that the file of another gas is still told from it later.
bool MayTakePropertyFile(const CStr& path, CAdsorptiveProperties& record, double pointsWeight, const CStr& adsorptive,
                         bool measured, QWidget* parent);

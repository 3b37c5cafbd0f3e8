#pragma once

#include <vector>

#include "ui_framework/form/form.h"

class CKQBaseView;
class CKQField;
class CKQIEditor;
class CPlotData;
class CPressureRange;
class CReportType;
class CUnitsList;
template <class T>
class CKQNumericEditField;

// The parts that the option forms of the pore-size reports share.

/// "Pressure range: [from] to [to] unit" on five consecutive controls from `first`.
form::Cells PressureRangeLine(int first);
/// Binds that line to the report's range, relative or absolute as the range is.
void AddPressureRangeFields(CKQBaseView* view, int first, CPressureRange& range);
/// The button that opens the report's pressures: its range and the points that it leaves out.
namespace report_pressures {
enum Control { Button = 11020 };
}
form::Element PressureRangeButton();
/// Binds that button, where the view's form has it, to `type`'s range; it shows the view's data again after OK. Without
/// a sample it is disabled.
void AddPressureRangeButton(CKQBaseView& view, CReportType& type);
/// Enters `fields` among those that audit mode locks and locks them as the edited document's status asks. With
/// `restrictedSeesOnly`, a restricted user finds every field disabled. Option forms call it after `InitView`.
void ApplyReportFormAccess(CKQIEditor& editor, const std::vector<CKQField*>& fields, bool restrictedSeesOnly);
/// The list of the report's pages with their check marks, and the button that opens the options of the highlighted
/// one.
namespace report_pages {
enum Control { List = 11007, Options = 11011 };
}
form::Element ReportPagesList();

/// "Column n:" and its kind list (id 11020 + n) for the columns `firstColumn` to 6.
form::Element ColumnFormContent(int firstColumn);

/// The controls of the plot options form that the micropore reports share.
namespace pore_plot {
enum Control {
  Curve = 11030,
  Points = 11031,
  AutoX = 11032,
  AutoY = 11033,
  XMin = 11034,
  XMax = 11035,
  YMin = 11036,
  YMax = 11037,
  Overlay = 11050,
  XUnit = 11051,
  YUnit = 11052,
  XLabel = 11057,
  YLabel = 11060,
  PlotType = 11063,
};
}  // namespace pore_plot

/// Quantity and overlay, curve and points, and the ranges of both axes.
form::Element PorePlotFormContent();
struct SPorePlotAxisFields {
  CKQNumericEditField<double>* yMin;
  CKQNumericEditField<double>* yMax;
  std::vector<CKQField*> all;
};
/// Binds the axis switches and ranges of that form: x as a width in the user's length unit, y in `yUnits`.
SPorePlotAxisFields AddPorePlotAxisFields(CKQBaseView* view, CPlotData& plot, const CUnitsList& yUnits);

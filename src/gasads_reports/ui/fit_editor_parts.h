#pragma once

#include <array>
#include <vector>

#include "ui_framework/fields/unit_text.h"
#include "ui_framework/form/form.h"
#include "units/units_list.h"
#include "units/value_types/result_values.h"

class CKQCheckField;
class CKQField;
class CKQIEditor;
class CPlotData;
class CReportType;

// The parts that the option forms of the isotherm-fit reports share: each has a plot of its linear form and an
// isotherm plot, with the same controls.

/// "Autoscale" and then "From [min] to [max] unit" of one axis.
form::Cells AxisLine(int automatic, const wchar_t* caption, int label, int minimum, int maximum, int unit);
/// A plot's switch with, indented below it, overlays and both axes; `axes` lists auto, label, min, max and unit of x,
/// then of y.
form::Element PlotBlock(int selected, const wchar_t* caption, int overlays, std::array<int, 10> axes);

/// Ties a linear plot's fields together: each autoscale switch turns its axis' range off, and the plot's switch
/// turns the rest on.
void LinkPlotFields(CKQCheckField* selected, CKQCheckField* overlays, CKQCheckField* autoX, CKQField* minX,
                    CKQField* maxX, CKQCheckField* autoY, CKQField* minY, CKQField* maxY);

/// The controls beside the plots that those forms share.
namespace fit_form {
enum Control {
  /// "Relative to" (or "Per") a monolayer capacity, of the Freundlich and Temkin forms.
  UseMonolayer = 100,
  Monolayer = 101,
  MonolayerUnit = 102,
  /// The switch of the results page.
  ReportSelected = 11016,
  /// "Pressures..." beside the BET and Langmuir limits.
  LimitsPressures = 11017,
  /// "Pressures..." of the other forms.
  Pressures = 11020,
  LowerLimit = 11678,
  UpperLimit = 11679,
  LimitsUnit = 11680,
  LimitsLabel = 11681,
};
}  // namespace fit_form

/// The controls of the one plot of a comparison report's form.
namespace linear_plot {
enum Control {
  Selected = 11014,
  AutoX = 11032,
  AutoY = 11033,
  MinimumX = 11034,
  MaximumX = 11035,
  MinimumY = 11036,
  MaximumY = 11037,
  Overlays = 11046,
  XUnit = 11051,
  YUnit = 11052,
  XLabel = 11057,
  YLabel = 11060,
};
}  // namespace linear_plot

/// How one axis' range is typed: its width, decimals, unit and limits.
struct SAxisEntry {
  int width;
  int decimals;
  CUnitsList units;
  double lower;
  double upper;
};

/// The plot's switch with its overlays and axes, and the binding of those fields, each among those that audit mode
/// locks; each "from" is kept below its "to".
form::Element LinearPlotBlock(const wchar_t* caption);
void AddLinearPlotFields(CKQIEditor& editor, CPlotData& plot, bool& selected, const SAxisEntry& x, const SAxisEntry& y);

/// The same block for a model whose x is a logarithm of pressure: the x unit names the user's pressure symbol through
/// `symbols` and is enabled while the x axis is not autoscaled, and only the y pair keeps its "from" below its "to".
void AddLogPressurePlotFields(CKQIEditor& editor, CPlotData& plot, bool& selected, const SAxisEntry& x,
                              const SAxisEntry& y, std::vector<CUnitText::Choice> symbols);

/// The controls of the isotherm plot on those forms.
namespace isotherm_plot {
enum Control {
  Selected = 11015,
  AutoX = 11040,
  AutoY = 11041,
  MinimumX = 11042,
  MaximumX = 11043,
  MinimumY = 11044,
  MaximumY = 11045,
  Overlays = 11047,
  XUnit = 11053,
  YUnit = 11054,
  XLabel = 11061,
  YLabel = 11062,
};
}  // namespace isotherm_plot

/// Enables an axis' range while its autoscale switch is clear, also while the plot is off and the switch disabled: the
/// plot's own switch then applies the same rule.
void FollowAutoscale(CKQCheckField* plot, CKQCheckField* automatic, const bool& on, CKQField* from, CKQField* to);

/// "Isotherm plot" and its options.
form::Element IsothermPlotBlock();
/// Binds that block, every field among those that audit mode locks: x the pressure from 0 to 1000, y the quantity
/// adsorbed from -M to M, shown `yWidth` wide. Each "from" is kept below its "to"; the x pair only with `pairX`.
void AddIsothermPlotFields(CKQIEditor& editor, CPlotData& plot, bool& selected, int yWidth, bool pairX);

/// The monolayer capacity and its switch, then the Pressures button where the form has one, which edits the report's
/// pressure range: the fields before the heat of adsorption on the Temkin form.
void AddMonolayerFields(CKQIEditor& editor, bool& use, DMonolayerCapacity& capacity);
void AddPressuresButton(CKQIEditor& editor, CReportType& type);
/// After `InitView`: outside a sample there is no range to edit.
void DisablePressuresOutsideSample(CKQIEditor& editor, const CReportType& type);

/// The three further switches that the Freundlich and Temkin reports keep in their options: nothing in this program
/// reads them, and they are kept for the files and programs that do.
form::Element FurtherFlagsBlock();
/// Binds them; they are not locked.
void AddFurtherFlagFields(CKQIEditor& editor, std::array<bool, 3>& flags);

#pragma once

#include <array>

#include "ui_framework/form/form.h"

class CKQBaseView;
class CKQCheckField;
class CKQField;
class CPlotData;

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

/// "Isotherm plot" and its options.
form::Element IsothermPlotBlock();
/// Binds that block: x the pressure from 0 to 1000, y the quantity adsorbed from -M to M.
void AddIsothermPlotFields(CKQBaseView* view, CPlotData& plot, bool& selected);

"""An example of a user-defined report: fits Q = Qm b P / (1 + b P) to the first isotherm.

The built-in Langmuir report fits a straight line to P/Q against P. This script fits the curve itself, which weighs the
points differently, so on measured data the two need not agree exactly.
"""
import numpy as np
from scipy.optimize import curve_fit

import tvx


def langmuir(pressure, capacity, b):
    return capacity * b * pressure / (1 + b * pressure)


pressure, quantity = map(np.array, tvx.chem_isotherm("primary"))
if len(pressure) < 3:
    raise ValueError("The fit needs at least three points in the pressure range.")

guess = quantity.max(), 1 / np.median(pressure)
(capacity, b), covariance = curve_fit(langmuir, pressure, quantity, guess, bounds=(0, np.inf))
capacity_error, b_error = np.sqrt(np.diag(covariance))
fitted = langmuir(pressure, capacity, b)

smooth = np.linspace(0, pressure.max(), 200)
tvx.graph("Langmuir Fit", "Pressure (mmHg)", "Quantity Adsorbed (cm³/g STP)")
tvx.graph.add("Measured", pressure, quantity, marker="o", graphtype="points")
tvx.graph.add("Fitted", smooth, langmuir(smooth, capacity, b), graphtype="curve")

tvx.table("Langmuir Points").addtable("Measured and Fitted Quantities")
tvx.table.addcolumn("Pressure (mmHg)", [f"{value:.3f}" for value in pressure])
tvx.table.addcolumn("Measured (cm³/g STP)", [f"{value:.5f}" for value in quantity])
tvx.table.addcolumn("Fitted (cm³/g STP)", [f"{value:.5f}" for value in fitted])

tvx.summary("Langmuir Results").add(
    "Langmuir Fit",
    ["Monolayer capacity:", "b:", "Points used:"],
    [f"{capacity:.4f} ± {capacity_error:.4f} cm³/g STP", f"{b:.5f} ± {b_error:.5f} 1/mmHg", len(pressure)])

"""An example of a user-defined report: fits Q = Qm b P / (1 + b P) to the first isotherm.

The built-in Langmuir report fits a straight line to P/Q against P. This script fits the curve itself, which weighs the
points differently, so on measured data the two need not agree exactly. The quantities come per gram of the sample's
mass, or for the whole sample where that mass is not above 0; the units that head the figures say which.
"""
import numpy as np
from scipy.optimize import curve_fit

import tvx


def langmuir(pressure, capacity, b):
    return capacity * b * pressure / (1 + b * pressure)


pressure, quantity = map(np.array, tvx.chem_isotherm("primary"))
if len(pressure) < 3:
    raise ValueError("The fit needs at least three points in the pressure range.")
QUANTITY = "cm³/g STP" if tvx.sample_information("sample mass") > 0 else "cm³ STP"

guess = quantity.max(), 1 / np.median(pressure)
(capacity, b), covariance = curve_fit(langmuir, pressure, quantity, guess, bounds=(0, np.inf))
capacity_error, b_error = np.sqrt(np.diag(covariance))
fitted = langmuir(pressure, capacity, b)

smooth = np.linspace(0, pressure.max(), 200)
tvx.graph("Langmuir Fit", "Pressure (mmHg)", f"Quantity Adsorbed ({QUANTITY})")
tvx.graph.add("Measured", pressure, quantity, marker="o", graphtype="points")
tvx.graph.add("Fitted", smooth, langmuir(smooth, capacity, b), graphtype="curve")

tvx.table("Langmuir Points").addtable("Measured and Fitted Quantities")
tvx.table.addcolumn("Pressure (mmHg)", [f"{value:.3f}" for value in pressure])
tvx.table.addcolumn(f"Measured ({QUANTITY})", [f"{value:.5f}" for value in quantity])
tvx.table.addcolumn(f"Fitted ({QUANTITY})", [f"{value:.5f}" for value in fitted])

tvx.summary("Langmuir Results").add(
    "Langmuir Fit",
    ["Monolayer capacity:", "b:", "Points used:"],
    [f"{capacity:.4f} ± {capacity_error:.4f} {QUANTITY}", f"{b:.5f} ± {b_error:.5f} 1/mmHg", len(pressure)])

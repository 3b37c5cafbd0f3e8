"""An example of a user-defined report of a gas-adsorption sample: the BET surface area of its first isotherm.

The script fits the BET equation from relative pressures 0.05 to 0.30 with NumPy, draws the BET plot with its line and
lists the points, and puts its own figures beside those of the program's BET report, which it names in quotes as
'bet' so that the report is calculated first. It takes the report's constants, so with the BET report's range at
0.05 to 0.30 the two agree to the digits printed; where the report has no result for the sample, it says so.

The quantities come per gram of the sample's mass, or for the whole sample where that mass is not above 0; the units
that head the figures say which.
"""
import numpy as np

import tvx

AVOGADRO = 6.02214129e23  # per mole, as the BET report takes it.
MOLAR_VOLUME = 22414.0  # cm³ STP per mole.

relative, quantity, adsorption_points, _warm, _cold, mass, description = tvx.isotherm("rel")
per_gram = mass > 0
QUANTITY = "cm³/g STP" if per_gram else "cm³ STP"
INVERSE_QUANTITY = "g/cm³ STP" if per_gram else "1/cm³ STP"
AREA = "m²/g" if per_gram else "m²"
relative, quantity = relative[:adsorption_points], quantity[:adsorption_points]
inside = (relative >= 0.05) & (relative <= 0.30) & (quantity > 0)
x, q = relative[inside], quantity[inside]
if len(x) < 3:
    raise ValueError("The BET fit needs at least three adsorption points from 0.05 to 0.30.")

transform = x / (q * (1 - x))
slope, intercept = np.polyfit(x, transform, 1)
capacity = 1 / (slope + intercept)
constant = 1 + slope / intercept
cross_section = tvx.adsorptive_data()[0]  # nm²
area = capacity * AVOGADRO * cross_section * 1e-18 / MOLAR_VOLUME
correlation = np.corrcoef(x, transform)[0, 1]

line = np.array([0, x.max()])
tvx.graph("BET Plot", "Relative Pressure (P/Po)", f"1/[Q(Po/P - 1)] ({INVERSE_QUANTITY})")
tvx.graph.add("Points", x, transform, marker="o", graphtype="points")
tvx.graph.add("Fitted line", line, intercept + slope * line, graphtype="curve")

tvx.table("BET Points").addtable(description)
tvx.table.addcolumn("Relative Pressure (P/Po)", [f"{value:.6f}" for value in x])
tvx.table.addcolumn(f"Quantity Adsorbed ({QUANTITY})", [f"{value:.4f}" for value in q])
tvx.table.addcolumn("1/[Q(Po/P - 1)]", [f"{value:.6f}" for value in transform])

program = [tvx.report('bet', name) for name in ("surface area", "bet constant", "monolayer capacity")]
# A report without a result for the sample, one whose range holds too few points, gives 0 for each; no fit has an
# area of 0, so that says that it has none.
fitted = program[0] > 0


def beside(own, report):
    return f"{own:.4f}   (report: {report:.4f})" if fitted else f"{own:.4f}   (report: no result)"


tvx.summary("BET Results").add(
    "This script and the BET report",
    [f"Surface area ({AREA}):", "C:", f"Monolayer capacity ({QUANTITY}):", "Correlation coefficient:", "Points used:"],
    [beside(area, program[0]), beside(constant, program[1]), beside(capacity, program[2]), f"{correlation:.6f}",
     len(x)])

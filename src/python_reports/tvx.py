"""Lets a user's script read a sample's data and declare graphs, tables and summaries.

The program makes this module afresh for every run. Sample number 0 is the sample itself; 1 to 8 are its overlays.
"""

import contextlib
import io
import linecache
import re
import sys
import traceback
import warnings

import numpy as np

_MAX_GRAPH_LEN = 8000
_MAX_OVERLAYS = 8
_MAX_PLOTS = _MAX_OVERLAYS + 1
_MAX_TABLE_COL = 8
_MAX_TABLE_COL_LEN = 8000
_MAX_SUMMARY_LEN = 8000
_MAX_GRAPHS = 10
_MAX_TABLES = 10
_MAX_SUMMARIES = 10
_MAX_PRINTED = 20000

_TVX_ERROR_GRAPH_BAD_DATATYPE = (
    "Graphical report title and labels must be convertible to strings; x- and y-data must be convertible to lists of "
    "floats; flags must be convertible to bools.")
_TVX_ERROR_GRAPH_BAD_ARGTYPE = "Graph (x, y) arguments must be convertible to lists of floats."
_TVX_ERROR_GRAPH_BAD_ARGLEN = "Graph (x, y) data must contain 1 or more values and must be of the same length."
_TVX_ERROR_GRAPH_BAD_VAL_LEN = f"Graph (x, y) data are limited to {_MAX_GRAPH_LEN} values."
_TVX_ERROR_GRAPH_BAD_OVERLAY_MAX = f"Graphical reports are limited to {_MAX_PLOTS} data sets."
_TVX_ERROR_GRAPH_TOO_MANY = f"Maximum number of graphical reports is {_MAX_GRAPHS}."
_TVX_ERROR_GRAPH_BAD_ADD = (
    "Could not access a graphical report when graph.add() or graph.addyy() was called; create a graphical report "
    "before adding graph data.")
_TVX_ERROR_GRAPH_CREATE = "Error creating graph."
_TVX_ERROR_GRAPH_BAD_COLOR = (
    "Graph color must be specified as an HTML hex code string (e.g., '#4169e1') or a three-element list or tuple "
    "(e.g., [65,105,225]).")
_TVX_ERROR_GRAPH_BAD_LINESTYLE = (
    "Graph line style must be one of the specified style strings (e.g., '-', '--', '.', '-.', '-..').")
_TVX_ERROR_GRAPH_BAD_MARKER = (
    "Graph marker style must be one of the specified style strings (e.g., '+', 'o', 'x', '^', 'v', 's', 'd', '8', "
    "'~').")
_TVX_ERROR_GRAPH_BAD_GRAPHTYPE = (
    "Graph type must be one of the specified type strings (e.g., 'curve', 'points', 'both', 'hist').")

_TVX_ERROR_TABLE_BAD_DATATYPE = (
    "Tabular report title, table names, and column headers must be convertible to strings; column data must be "
    "convertible to a list of strings.")
_TVX_ERROR_TABLE_BAD_ARGTYPE = "Table column arguments must be convertible to a list of strings."
_TVX_ERROR_TABLE_BAD_ARGLEN = "Table columns must contain 1 or more values and must be of the same length."
_TVX_ERROR_TABLE_BAD_COL_MAX = f"Tables are limited to {_MAX_TABLE_COL} columns."
_TVX_ERROR_TABLE_BAD_COL_LEN = f"Table columns are limited to {_MAX_TABLE_COL_LEN} values."
_TVX_ERROR_TABLE_TOO_MANY = f"Maximum number of tabular reports is {_MAX_TABLES}."
_TVX_ERROR_TABLE_BAD_ADD = (
    "Could not access a tabular report when table.add() was called; create a tabular report before adding tables.")
_TVX_ERROR_TABLE_BAD_ADDCOLUMN = (
    "Could not access a table when table.addcolumn() was called; create a table before adding table columns.")
_TVX_ERROR_TABLE_CREATE = "Error creating table."

_TVX_ERROR_SUMMARY_BAD_DATATYPE = (
    "Summary report title and summary section names must be convertible to strings; label and value arguments must be "
    "convertible to lists of strings.")
_TVX_ERROR_SUMMARY_BAD_ARGTYPE = "Summary label and value arguments must be convertible to lists of strings."
_TVX_ERROR_SUMMARY_BAD_ARGLEN = (
    "Summary labels and values must contain 1 or more values and must be of the same length.")
_TVX_ERROR_SUMMARY_BAD_COL_LEN = f"Summaries are limited to {_MAX_SUMMARY_LEN} values."
_TVX_ERROR_SUMMARY_BAD_ADD = (
    "Could not access a summary report when summary.add() was called; create a summary report before adding summary "
    "sections.")
_TVX_ERROR_SUMMARY_TOO_MANY = f"Maximum number of summary reports is {_MAX_SUMMARIES}."
_TVX_ERROR_SUMMARY_CREATE = "Error creating summary."

_TVX_ERROR_ISOTHERM_BAD_ARG = (
    "Isotherm (press_type='%s') was not expected in tvx.isotherm; press_type is 'rel' or 'abs'.")
_TVX_ERROR_OVERLAY_NAMED_ARG = (
    "Overlay (overlay_number=%s, press_type='%s') was not expected in tvx.overlay; overlay_number should be between 1 "
    f"and {_MAX_OVERLAYS}, press_type should be 'rel' or 'abs'.")
_TVX_ERROR_IMPORT_NAMED_ARG = (
    "Imported data (import_number=%s) was not expected in tvx.imported_pore_data; import_number should be between 1 "
    f"and {_MAX_OVERLAYS}. ")
_TVX_ERROR_ADSORPTIVES_NAMED_ARG = (
    "Adsorptive data (overlay_number=%s) was not expected in tvx.adsorptive_data; overlay_number should be between 0 "
    f"and {_MAX_OVERLAYS}. ")
_TVX_ERROR_SAMPLEINFO_NAMED_ARG = (
    "Overlay (overlay_number=%s) was not expected in tvx.sample_information; overlay_number should be between 0 and "
    f"{_MAX_OVERLAYS},")
_TVX_ERROR_REPORT_BAD_SAMPLENUM = (
    "Identifier (sample_number=%s) was not expected in tvx.report; sample_number should be between 0 and "
    f"{_MAX_OVERLAYS}. ")
_TVX_ERROR_REPORT_BAD_REPORTNAME = (
    "Identifier (report_name='%s') was not expected in tvx.report;\n"
    "report_name is bet, tplot, bjhads, bjhdes, dhads, dhdes, dft, nldft, hk ")
_TVX_ERROR_REPORT_BAD_RESULTNAME = (
    "Identifier (result='%s') was not expected in tvx.report; \n"
    "*  bet result is 'surface area', 'bet constant', 'monolayer capacity'.\n"
    "*  tplot result is 'external surface area', 'micropore volume'  \n"
    "*  distribution result is 'incremental distribution'. ")
_TVX_ERROR_CHEM_ISOTHERM_BAD_ARG = (
    "Isotherm (branch='%s') was not expected in tvx.chem_isotherm; branch is 'primary', 'repeat' or 'difference'.")
_TVX_ERROR_CHEM_OVERLAYS_BAD_ARG = (
    "Overlays (branch='%s') was not expected in tvx.chem_overlays; branch is 'primary', 'repeat' or 'difference'.")
_TVX_ERROR_CHEM_METALS_BAD_ARG = (
    "Metals (='%s') was not expected in tvx.chem_overlays; branch is 'primary', 'repeat' or 'difference'.")

_LINE_STYLES = {"-": 0, "--": 1, ".": 2, "-.": 3, "-..": 4}
_MARKERS = {"+": 0, "o": 1, "0": 1, "x": 2, "^": 3, "v": 4, "s": 5, "d": 6, "8": 7, "~": 8, "": 9, "a": 10}
_GRAPH_TYPES = {"h": 0, "hist": 0, "c": 1, "curve": 1, "p": 2, "points": 2, "b": 3, "both": 3}
_PRESSURE_TYPES = ("rel", "abs")
_BRANCHES = ("primary", "repeat", "difference")
_DISTRIBUTIONS = ("bjhads", "bjhdes", "dhads", "dhdes", "dft", "nldft", "hk")
_RESULTS = {
    "bet": ("surface area", "bet constant", "monolayer capacity"),
    "tplot": ("external surface area", "micropore volume"),
    **{name: ("incremental distribution",) for name in _DISTRIBUTIONS},
}
_SCRIPT_NAME = "<script>"


class _Captured(io.StringIO):
    """Keeps the beginning of what is printed, so that a script that prints for ever cannot fill the memory."""

    def write(self, text):
        super().write(text[:max(_MAX_PRINTED - self.tell(), 0)])
        return len(text)


_param = {}
_graph = []
_table = []
_summary = []
_lastError = ""
_stdout = _Captured()
_stderr = _Captured()
_reHexColor = re.compile("^#[a-fA-F0-9]{6}$")


# What the program calls.

def _Initialize(graphdata, tabledata, summarydata, params):
    global _graph, _table, _summary
    _graph, _table, _summary = graphdata, tabledata, summarydata
    _param.update(params)
    sys.stdin, sys.stdout, sys.stderr = io.StringIO(), _stdout, _stderr
    # Anything on stderr fails the run, and a warning comes only once in a process: the first run alone would fail.
    warnings.showwarning = lambda message, category, *where: print(f"{category.__name__}: {message}", file=_stdout)


def _Compile(source):
    linecache.cache[_SCRIPT_NAME] = (len(source), None, source.splitlines(True), _SCRIPT_NAME)
    return compile(source, _SCRIPT_NAME, "exec")


def _PrintException(error):
    """Prints the script's own frames; those of this module and of libraries would only hide the line at fault."""
    frames = [frame for frame in traceback.extract_tb(error.__traceback__) if frame.filename == _SCRIPT_NAME]
    if isinstance(error, _TvxException):
        lines = traceback.format_list(frames) + [error.message]
    else:
        lines = traceback.format_list(frames) + traceback.format_exception_only(error)
    io.StringIO.write(_stderr, "".join(lines)[-_MAX_PRINTED:])


# Argument checks.

class _TvxException(Exception):
    def __init__(self, message):
        global _lastError
        super().__init__(message)
        stack = traceback.format_list(traceback.extract_stack())
        self.message = message
        self.value = stack[0] + message if stack else message
        _lastError = self.value if stack else "Unknown error"

    def __str__(self):
        return repr(self.value)


@contextlib.contextmanager
def _failing_with(message):
    try:
        yield
    except _TvxException:
        raise
    except Exception:
        raise _TvxException(message) from None


def _require(condition, message):
    if not condition:
        raise _TvxException(message)


def _number(value, lowest):
    """`value` as a sample or overlay number, or None."""
    with contextlib.suppress(Exception):
        if lowest <= int(value) <= _MAX_OVERLAYS:
            return int(value)
    return None


def _checked_number(value, lowest, message):
    number = _number(value, lowest)
    _require(number is not None, message % "?")
    return number


def _choice(value, choices):
    """`value` in lower case when it is one of `choices`, or None."""
    return value.lower() if isinstance(value, str) and value.lower() in choices else None


def _color_code(color):
    if color is None:
        return -1
    if isinstance(color, str) and _reHexColor.match(color):
        red, green, blue = bytes.fromhex(color[1:])
    else:
        red, green, blue = (abs(int(part)) % 256 for part in color)
    return red + 256 * green + 65536 * blue


# The builders. Each call returns its builder, so that calls can be chained.

class _TvxGraph:
    def __call__(self, title="User Graph", xlabel="X axis", ylabel="Y axis", yylabel="YY axis", xlinear=True,
                 ylinear=True, yylinear=True):
        """Begins a graphical report. An axis that is not linear is logarithmic; yy is the second y axis."""
        with _failing_with(_TVX_ERROR_GRAPH_BAD_DATATYPE):
            record = {"title": str(title), "xlabel": str(xlabel), "ylabel": str(ylabel), "yylabel": str(yylabel),
                      "xlinear": bool(xlinear), "ylinear": bool(ylinear), "yylinear": bool(yylinear), "graph": []}
        _require(len(_graph) < _MAX_GRAPHS, _TVX_ERROR_GRAPH_TOO_MANY)
        with _failing_with(_TVX_ERROR_GRAPH_CREATE):
            _graph.append(record)
        return self

    def add(self, name, x, y, yyaxis=False, color=None, linestyle="-", marker="a", graphtype="both"):
        """Adds a curve to the latest graphical report."""
        with _failing_with(_TVX_ERROR_GRAPH_BAD_ADD):
            curves = _graph[-1]["graph"]
        with _failing_with(_TVX_ERROR_GRAPH_BAD_ARGTYPE):
            x, y = np.ravel(x), np.ravel(y)
        with _failing_with(_TVX_ERROR_GRAPH_BAD_DATATYPE):
            curve = {"name": str(name or f"Data Set {len(curves) + 1}"), "yaxis": not yyaxis,
                     "x": x.astype(float).tolist(), "y": y.astype(float).tolist()}
        _require(0 < len(x) == len(y), _TVX_ERROR_GRAPH_BAD_ARGLEN)
        _require(len(x) <= _MAX_GRAPH_LEN, _TVX_ERROR_GRAPH_BAD_VAL_LEN)
        _require(len(curves) < _MAX_PLOTS, _TVX_ERROR_GRAPH_BAD_OVERLAY_MAX)
        with _failing_with(_TVX_ERROR_GRAPH_BAD_COLOR):
            curve["color"] = _color_code(color)
        with _failing_with(_TVX_ERROR_GRAPH_BAD_LINESTYLE):
            curve["linestyle"] = _LINE_STYLES[linestyle]
        with _failing_with(_TVX_ERROR_GRAPH_BAD_MARKER):
            curve["marker"] = _MARKERS["" if marker is None else marker.lower()]
        with _failing_with(_TVX_ERROR_GRAPH_BAD_GRAPHTYPE):
            curve["graphtype"] = _GRAPH_TYPES[graphtype.lower()]
        curves.append(curve)
        return self

    def addyy(self, name, xx, yy):
        """Adds a curve on the second y axis."""
        return self.add(name, xx, yy, yyaxis=True)


class _TvxTable:
    def __call__(self, title="User Table"):
        """Begins a tabular report."""
        with _failing_with(_TVX_ERROR_TABLE_BAD_DATATYPE):
            record = {"title": str(title or "User Table"), "tables": []}
        _require(len(_table) < _MAX_TABLES, _TVX_ERROR_TABLE_TOO_MANY)
        with _failing_with(_TVX_ERROR_TABLE_CREATE):
            _table.append(record)
        return self

    def addtable(self, name):
        """Begins a table in the latest tabular report."""
        with _failing_with(_TVX_ERROR_TABLE_BAD_ADD):
            tables = _table[-1]["tables"]
        with _failing_with(_TVX_ERROR_TABLE_BAD_DATATYPE):
            tables.append({"name": str(name or f"Table {len(tables) + 1}"), "columns": []})
        return self

    def addcolumn(self, header, values):
        """Adds a column to the latest table."""
        with _failing_with(_TVX_ERROR_TABLE_BAD_ADDCOLUMN):
            columns = _table[-1]["tables"][-1]["columns"]
        _require(len(columns) < _MAX_TABLE_COL, _TVX_ERROR_TABLE_BAD_COL_MAX)
        with _failing_with(_TVX_ERROR_TABLE_BAD_ARGTYPE):
            values = np.ravel(values)
        with _failing_with(_TVX_ERROR_TABLE_BAD_DATATYPE):
            column = [str(header or f"Column {len(columns) + 1}")] + values.astype(str).tolist()
        _require(len(values) > 0 and (not columns or len(column) == len(columns[-1])), _TVX_ERROR_TABLE_BAD_ARGLEN)
        _require(len(values) <= _MAX_TABLE_COL_LEN, _TVX_ERROR_TABLE_BAD_COL_LEN)
        columns.append(column)
        return self


class _TvxSummary:
    def __call__(self, title="User Summary"):
        """Begins a summary report."""
        with _failing_with(_TVX_ERROR_SUMMARY_BAD_DATATYPE):
            record = {"title": str(title or "Summary"), "summaries": []}
        _require(len(_summary) < _MAX_SUMMARIES, _TVX_ERROR_SUMMARY_TOO_MANY)
        with _failing_with(_TVX_ERROR_SUMMARY_CREATE):
            _summary.append(record)
        return self

    def add(self, name, labels, values):
        """Adds a section of labelled values to the latest summary report."""
        with _failing_with(_TVX_ERROR_SUMMARY_BAD_ADD):
            sections = _summary[-1]["summaries"]
        with _failing_with(_TVX_ERROR_SUMMARY_BAD_ARGTYPE):
            labels, values = np.ravel(labels), np.ravel(values)
        with _failing_with(_TVX_ERROR_SUMMARY_BAD_DATATYPE):
            section = {"name": str(name or f"Section {len(sections) + 1}"),
                       "labels": labels.astype(str).tolist(), "values": values.astype(str).tolist()}
        _require(0 < len(labels) == len(values), _TVX_ERROR_SUMMARY_BAD_ARGLEN)
        _require(len(labels) <= _MAX_SUMMARY_LEN, _TVX_ERROR_SUMMARY_BAD_COL_LEN)
        sections.append(section)
        return self


graph = _TvxGraph()
table = _TvxTable()
summary = _TvxSummary()


# The data of any sample.

def adsorptive_data(sample_number=0):
    """Cross-section (nm²), hard-sphere diameter (Å), density conversion factor, molecular weight and gas."""
    number = _checked_number(sample_number, 0, _TVX_ERROR_ADSORPTIVES_NAMED_ARG)
    names = ("molecular csa", "hard sphere diameter", "density conversion factor", "molecular weight", "analysis gas")
    with contextlib.suppress(Exception):
        return tuple(_param["SampleInfo"][number][name] for name in names)
    return 0.0, 0.0, 0.0, 0.0, ""


def sample_information(item, sample_number=0):
    """One item, such as "sample mass", "sample description", "analysis temperature" or "sample density"."""
    number = _checked_number(sample_number, 0, _TVX_ERROR_SAMPLEINFO_NAMED_ARG)
    with _failing_with(_TVX_ERROR_SAMPLEINFO_NAMED_ARG % "?"):
        return _param["SampleInfo"][number][item]


# The data of a chemisorption sample.

def _checked_branch(branch):
    shown = branch.lower() if isinstance(branch, str) else branch
    _require(_choice(branch, _BRANCHES), _TVX_ERROR_CHEM_ISOTHERM_BAD_ARG % (shown,))
    return shown


def _branch_of(data, branch):
    pressures, quantities, repeat_pressures, repeat_quantities, differences = data
    if branch == "repeat":
        return repeat_pressures, repeat_quantities
    return pressures, differences if branch == "difference" else quantities


def chem_isotherm(branch="primary"):
    """Pressures (mmHg) and quantities (cm³/g STP) of the "primary", "repeat" or "difference" isotherm."""
    branch = _checked_branch(branch)
    with contextlib.suppress(Exception):
        return _branch_of(_param["Isotherm"], branch)
    return np.array([]), np.array([])


def chem_overlay(overlay_number=1, branch="primary"):
    """The same for an overlay."""
    branch = _checked_branch(branch)
    number = _number(overlay_number, 1)
    _require(number is not None, _TVX_ERROR_CHEM_OVERLAYS_BAD_ARG % branch)
    with _failing_with(_TVX_ERROR_CHEM_ISOTHERM_BAD_ARG % branch):
        return _branch_of(_param["Overlay"][number], branch)


def metal_composition(metal="", metal_property="", sample_number=0):
    """The names of the active metals, one metal's properties, or one property."""
    number = _checked_number(sample_number, 0, _TVX_ERROR_CHEM_METALS_BAD_ARG)
    metals = _param["Metals"][number]
    if metal == "":
        return list(metals)
    if not isinstance(metal, str) or metal not in metals:
        return []
    return metals[metal] if metal_property == "" else metals[metal][metal_property]


# The data of a gas-adsorption sample.

def _isotherm_of(data, press_type):
    with contextlib.suppress(Exception):
        relative, absolute, quantities, adsorption_points, warm, cold, mass, description = data
        pressures = absolute if press_type == "abs" else relative
        return np.array(pressures), np.array(quantities), adsorption_points, warm, cold, mass, description
    return np.array([]), np.array([]), 0, 0.0, 0.0, 0.0, ""


def _distribution_of(data):
    with contextlib.suppress(Exception):
        widths, volumes, name = data
        return np.array(widths), np.array(volumes), name
    return np.array([]), np.array([]), ""


def isotherm(press_type="rel"):
    """Pressures, quantities, number of adsorption points, warm and cold free space, mass and description."""
    press_type = _choice(press_type, _PRESSURE_TYPES)
    _require(press_type, _TVX_ERROR_ISOTHERM_BAD_ARG % "?")
    return _isotherm_of(_param.get("Isotherm"), press_type)


def overlay(overlay_number=1, press_type="rel"):
    """The same for an overlay."""
    number, press_type = _number(overlay_number, 1), _choice(press_type, _PRESSURE_TYPES)
    _require(number and press_type, _TVX_ERROR_OVERLAY_NAMED_ARG % (number or "?", press_type or "?"))
    return _isotherm_of(_param.get("Overlay", {}).get(number), press_type)


def imported_pore_data(import_number=1):
    """Pore widths, incremental volumes and name of an imported distribution."""
    number = _checked_number(import_number, 1, _TVX_ERROR_IMPORT_NAMED_ARG)
    return _distribution_of(_param.get("Import", {}).get(number))


def report(report_name, result, sample_number=0):
    """One result of another report: a number, or the widths, volumes and name of a distribution."""
    number = _checked_number(sample_number, 0, _TVX_ERROR_REPORT_BAD_SAMPLENUM)
    _require(isinstance(report_name, str) and report_name in _RESULTS, _TVX_ERROR_REPORT_BAD_REPORTNAME % "?")
    result = _choice(result, _RESULTS[report_name])
    _require(result, _TVX_ERROR_REPORT_BAD_RESULTNAME % "?")
    with contextlib.suppress(Exception):
        data = _param["ReportData"][number][report_name]
        if report_name in _DISTRIBUTIONS:
            return _distribution_of(data)
        values, _description = data
        return values[_RESULTS[report_name].index(result)]
    return 0.0

// The option form of the isotherm report and the forms of its five plots.

#include <algorithm>

#include "gasads_reports/isotherm/isotherm.h"
#include "gasads_reports/ui/lockable_field.h"
#include "gasads_reports/ui/report_editor.h"
#include "ui_framework/forms.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/views/min_max_sub_editor.h"

namespace {

using namespace form;

/// The controls of the option form; their numbers are those of the form's layout.
enum Control {
  LinearPlot = 11014,
  Table = 11016,
  Adsorption = 11200,
  Desorption = 11201,
  Overlays = 11202,
  ElapsedColumn = 11203,
  IntervalColumn = 11204,
  WeightPercentColumn = 11205,
  FirstPlotButton = 11300,
  LogPlot = 11310,
  LinearAbsolutePlot = 11311,
  LogAbsolutePlot = 11312,
  CompositionPlot = 11313,
  SurfaceArea = 11325,
  SurfaceAreaUnit = 11326,
  PerGram = 11330,
  PerBetArea = 11331,
  PerEnteredArea = 11332,
};

/// The box of each plot, in the order of the report's plots.
constexpr int kPlotBoxes[CIsothermReportType::kPlotCount] = {LinearPlot, LogPlot, LinearAbsolutePlot, LogAbsolutePlot,
                                                             CompositionPlot};
constexpr const wchar_t* kPlotNames[CIsothermReportType::kPlotCount] = {
    L"&Linear isotherm", L"L&ogarithmic isotherm", L"Linear isotherm against &absolute pressure",
    L"Logarithmic isotherm against a&bsolute pressure", L"&Pressure composition"};

Element PlotsBlock() {
  std::vector<Cells> lines{{Check{Table, L"&Tabular report"}}};
  for (int plot = 0; plot < CIsothermReportType::kPlotCount; ++plot)
    lines.push_back({Check{kPlotBoxes[plot], kPlotNames[plot]}, Button{FirstPlotButton + plot, L"Options..."}});
  return Rows(lines);
}

const Template kIsothermForm{
    Isotherm::kEditorForm, L"Isotherm Report", [] {
      return Column{
          Group{L"Pages", PlotsBlock()},
          Group{L"Plotted", Row{Check{Adsorption, L"A&dsorption"}, Check{Desorption, L"D&esorption"},
                                Check{Overlays, L"O&verlay samples"}, Spring{}}},
          Group{L"Columns of the table",
                Row{Check{ElapsedColumn, L"Elapsed ti&me"}, Check{IntervalColumn, L"&Interval"},
                    Check{WeightPercentColumn, L"&Weight percent"}, Spring{}}},
          Group{L"Quantities", Column{Radios{PerGram,
                                             {L"Per &gram", L"Per square metre of the BET s&urface area",
                                              L"Per square metre of the e&ntered surface area:"}},
                                      Indent{Row{Edit{SurfaceArea}.Chars(10), Unit{SurfaceAreaUnit}, Spring{}}}}},
      };
    }};

/// The controls of one plot's form, which differ between the forms.
struct SPlotForm {
  int templateId;
  const wchar_t* title;
  int curve, points, autoX, autoY;
  int xFrom, xFromLabel, xTo, xToUnit;
  int yFrom, yFromLabel, yTo, yToUnit;
  /// The x range is kept in order only on some forms.
  bool orderedX;
  /// The composition plot has weight percent on x, and absolute pressure on y.
  bool composition;
  bool absolute;
};

constexpr SPlotForm kPlotForms[CIsothermReportType::kPlotCount] = {
    {11051, L"Linear Isotherm Plot", 11340, 11341, 11343, 11344, 11347, 11345, 11351, 11353, 11350, 11346, 11352, 11354,
     true, false, false},
    {11052, L"Logarithmic Isotherm Plot", 11360, 11361, 11363, 11364, 11367, 11365, 11371, 11373, 11370, 11366, 11372,
     11374, true, false, false},
    {11053, L"Linear Absolute Pressure Plot", 11300, 11301, 11303, 11304, 11307, 11305, 11311, 11313, 11310, 11306,
     11312, 11314, false, false, true},
    {11054, L"Logarithmic Absolute Pressure Plot", 11400, 11401, 11403, 11404, 11407, 11405, 11411, 11413, 11410, 11406,
     11412, 11414, false, false, true},
    {11055, L"Pressure Composition Plot", 11419, 11421, 11423, 11424, 11427, 11425, 11431, 11433, 11430, 11426, 11432,
     11434, true, true, false},
};

Template MakePlotTemplate(const SPlotForm& form) {
  return {
      form.templateId, form.title, [&form] {
        return Column{
            Row{Check{form.curve, L"&Curve"}, Check{form.points, L"&Points"}, Spring{}},
            Rows{{Check{form.autoX, L"Autoscale &x-axis"}, Label{form.xFromLabel, L"from"}, Edit{form.xFrom}.Chars(11),
                  Label{L"to"}, Edit{form.xTo}.Chars(11), Unit{form.xToUnit, form.composition ? L"%" : L""}},
                 {Check{form.autoY, L"Autoscale &y-axis"}, Label{form.yFromLabel, L"from"}, Edit{form.yFrom}.Chars(11),
                  Label{L"to"}, Edit{form.yTo}.Chars(11), Unit{form.yToUnit}}}};
      }};
}

const Template kPlotTemplates[CIsothermReportType::kPlotCount] = {
    MakePlotTemplate(kPlotForms[0]), MakePlotTemplate(kPlotForms[1]), MakePlotTemplate(kPlotForms[2]),
    MakePlotTemplate(kPlotForms[3]), MakePlotTemplate(kPlotForms[4])};

/// The drawing and the axis ranges of one plot. The ranges are kept in internal units and shown in the user's.
class CPlotOptionsEditor final : public CKQIEditor {
 public:
  CPlotOptionsEditor(CEditorHost* host, const SPlotForm& form, CPlotData& plot, const CReportType& owner)
      : CKQIEditor(form.templateId, host, &plot, owner.GetFileManager(), owner.GetFileSpec()) {
    const CUnitsList relative = UnitsOf<GasRelativePressure_T>();
    const CUnitsList pressure = UnitsOf<GasPressure_T>();
    const CUnitsList quantity = UnitsOf<GasAmountAdsorbed_T>();
    const CUnitsList xUnits = form.composition ? CUnitsList() : form.absolute ? pressure : relative;
    const CUnitsList yUnits = form.composition ? pressure : quantity;
    const int xWidth = form.composition ? 6 : form.absolute ? 10 : 11;
    const int xDigits = form.composition ? 2 : form.absolute ? 5 : 9;
    const int yWidth = form.composition ? 10 : 9;
    const int yDigits = form.composition ? 5 : 4;

    Lockable(*this, AddField<CKQCheckField>(form.curve, &plot.drawCurve));
    Lockable(*this, AddField<CKQCheckField>(form.points, &plot.drawPoints));
    auto* autoX = Lockable(*this, AddField<CKQCheckField>(form.autoX, &plot.autoX));
    auto* xFrom =
        Lockable(*this, AddField<NumberField>(form.xFrom, &plot.lower.x, xWidth, xDigits, form.xFromLabel, 0, xUnits));
    auto* xTo =
        Lockable(*this, AddField<NumberField>(form.xTo, &plot.upper.x, xWidth, xDigits, 0, form.xToUnit, xUnits));
    autoX->EnableWhenUnchecked(xFrom)->EnableWhenUnchecked(xTo);
    if (form.orderedX) new CKQMinMaxSubEditor<double>(this, xFrom, xTo);
    auto* autoY = Lockable(*this, AddField<CKQCheckField>(form.autoY, &plot.autoY));
    auto* yFrom =
        Lockable(*this, AddField<NumberField>(form.yFrom, &plot.lower.y, yWidth, yDigits, form.yFromLabel, 0, yUnits));
    auto* yTo =
        Lockable(*this, AddField<NumberField>(form.yTo, &plot.upper.y, yWidth, yDigits, 0, form.yToUnit, yUnits));
    if (!form.composition) yFrom->SetRange(-DVolumeAds().GetMax(), DVolumeAds().GetMax());
    autoY->EnableWhenUnchecked(yFrom)->EnableWhenUnchecked(yTo);
    new CKQMinMaxSubEditor<double>(this, yFrom, yTo);
    InitView();
    ApplyCurrentLockState();
  }
};

class IsothermEditor final : public CKQIEditor {
 public:
  IsothermEditor(CEditorHost* host, Isotherm& type)
      : CKQIEditor(Isotherm::kEditorForm, host, &type, type.GetFileManager(), type.GetFileSpec()), type_(type) {
    for (int plot = 0; plot < CIsothermReportType::kPlotCount; ++plot) {
      Lockable(*this, AddField<CKQCheckField>(kPlotBoxes[plot], &type.pageSelected[1 + plot]))
          ->On(EEventKind::ButtonClicked, [this] { ShowPlotState(); });
    }
    SetCurrentField(
        Lockable(*this, AddField<CKQCheckField>(Table, &type.pageSelected[CIsothermReportType::TablePage])));
    Lockable(*this, AddField<CKQCheckField>(Adsorption, &type.plotAdsorption));
    Lockable(*this, AddField<CKQCheckField>(Desorption, &type.plotDesorption));
    // One box overlays the samples on every plot.
    Lockable(*this, AddField<CKQCheckField>(Overlays, &type.plots[CIsothermReportType::LinearPlot].overlay))
        ->On(EEventKind::ButtonClicked, [this] {
          for (CPlotData& plot : type_.plots) plot.overlay = type_.plots[CIsothermReportType::LinearPlot].overlay;
        });
    Lockable(*this, AddField<CKQCheckField>(ElapsedColumn, &type.showElapsedTime));
    Lockable(*this, AddField<CKQCheckField>(IntervalColumn, &type.showInterval));
    Lockable(*this, AddField<CKQCheckField>(WeightPercentColumn, &type.showWeightPercent));
    auto* area = Lockable(*this, AddField<NumberField>(SurfaceArea, &type.enteredSurfaceArea, 0, SurfaceAreaUnit));
    Lockable(*this, AddField<CKQRadioField>(PerGram, PerEnteredArea, &type.surfaceAreaSource))
        ->EnableWhenSelected(area, PerEnteredArea);
    for (int plot = 0; plot < CIsothermReportType::kPlotCount; ++plot)
      AddField<CKQButtonField>(FirstPlotButton + plot, [this, plot] { OpenPlotForm(plot); });
    InitView();
    ApplyCurrentLockState();
    ShowPlotState();
  }

  void UpdateControls() override {
    CKQIEditor::UpdateControls();
    ShowPlotState();
  }

 private:
  /// The branches and the overlays matter while some plot is drawn, and each plot's form while it is.
  void ShowPlotState() {
    const auto& selected = type_.pageSelected;
    const bool anyPlot = std::any_of(selected.begin() + 1, selected.end(), [](bool on) { return on; });
    for (Control control : {Adsorption, Desorption, Overlays}) EnableField(control, anyPlot);
    for (int plot = 0; plot < CIsothermReportType::kPlotCount; ++plot)
      EnableField(FirstPlotButton + plot, selected[1 + plot]);
  }

  void OpenPlotForm(int plot) {
    auto* window = GetHostWindow<CContainer>();
    if (!window) return;
    window->OpenChild(this, kPlotForms[plot].templateId, [this, plot](CContainer* child) {
      (new CPlotOptionsEditor(child, kPlotForms[plot], type_.plots[plot], type_))->SaveSnapshotAskingOnlyAfterChange();
    });
  }

  Isotherm& type_;
};

}  // namespace

bool Isotherm::Edit(CContainer* window) { return OpenReportEditor<IsothermEditor>(window, *this, kEditorForm); }

#include "gasads_reports/ui/pore_editor_parts.h"

#include "gasads_reports/report_type.h"
#include "gasads_reports/ui/lockable_field.h"
#include "gasads_reports/ui/pressure_range_editor.h"
#include "gasads_reports/ui/report_editor.h"
#include "report_model/plot_data.h"
#include "shell/file_subsystem.h"
#include "ui_framework/forms.h"
#include "ui_framework/views/min_max_sub_editor.h"
#include "units/base_units.h"

form::Cells PressureRangeLine(int first) {
  using namespace form;
  return {Label{first + 1, L"Pressure &range:"}, Edit{first}.Chars(12), Label{first + 3, L"to"},
          Edit{first + 2}.Chars(12), Unit{first + 4}};
}

void AddPressureRangeFields(CKQBaseView* view, int first, CPressureRange& range) {
  new CPressureRangeSubEditor(view, range, {first, first + 1, first + 2, first + 3, first + 4});
}

form::Element PressureRangeButton() {
  using namespace form;
  return Row{Button{report_pressures::Button, L"Pressure &range..."}, Spring{}};
}

void AddPressureRangeButton(CKQBaseView& view, CReportType& type) {
  if (!view.HasControl(report_pressures::Button)) return;
  auto* button = view.AddField<CKQButtonField>(report_pressures::Button, [&view, &type] {
    if (type.EditPressureRange(view)) view.UpdateControls();
  });
  if (!type.GetParent()) button->Enable(false);
}

void ApplyReportFormAccess(CKQIEditor& editor, const std::vector<CKQField*>& fields, bool restrictedSeesOnly) {
  for (CKQField* field : fields) Lockable(editor, field);
  editor.ApplyCurrentLockState();
  if (const CFileSubsystem* files = GetFileSubsystem(); restrictedSeesOnly && files && files->IsUserRestricted())
    editor.DisableAllFields();
}

form::Element ReportPagesList() {
  using namespace form;
  return Column{ListBox{report_pages::List}.Chars(36).Lines(6),
                Row{Button{report_pages::Options, L"&Options..."}, Spring{}}};
}

form::Element ColumnFormContent(int firstColumn) {
  using namespace form;
  std::vector<Cells> lines;
  for (int column = firstColumn; column <= 6; ++column)
    lines.push_back({Label{L"Column &" + std::to_wstring(column) + L":"}, Combo{11020 + column}});
  return Rows(lines);
}

form::Element PorePlotFormContent() {
  using namespace form;
  using enum pore_plot::Control;
  return Column{Rows{{Label{L"&Quantity:"}, Combo{PlotType}}, {Label{L"&Overlay:"}, Combo{Overlay}}},
                Row{Check{Curve, L"C&urve"}, Check{Points, L"&Points"}, Spring{}},
                Rows{{Check{AutoX, L"Autoscale &x-axis"}, Label{XLabel, L"from"}, Edit{XMin}.Chars(8), Label{L"to"},
                      Edit{XMax}.Chars(8), Unit{XUnit}},
                     {Check{AutoY, L"Autoscale &y-axis"}, Label{YLabel, L"from"}, Edit{YMin}.Chars(10), Label{L"to"},
                      Edit{YMax}.Chars(10), Unit{YUnit}}}};
}

SPorePlotAxisFields AddPorePlotAxisFields(CKQBaseView* view, CPlotData& plot, const CUnitsList& yUnits) {
  using enum pore_plot::Control;
  SPorePlotAxisFields fields{};
  auto* autoX = view->AddField<CKQCheckField>(AutoX, &plot.autoX);
  fields.all.push_back(autoX);
  for (auto [id, value] : {std::pair{XMin, &plot.lower.x}, std::pair{XMax, &plot.upper.x}}) {
    // The ranges are widths, in the user's length unit.
    auto* field = view->AddField<NumberField>(id, value, 7, 1, id == XMin ? XLabel : 0, id == XMax ? XUnit : 0,
                                              SmallLength_T::Instance());
    field->SetRange(0, 10000);
    autoX->EnableWhenUnchecked(field);
    fields.all.push_back(field);
  }
  auto* autoY = view->AddField<CKQCheckField>(AutoY, &plot.autoY);
  fields.all.push_back(autoY);
  NumberField* bounds[2];
  for (auto [id, value] : {std::pair{YMin, &plot.lower.y}, std::pair{YMax, &plot.upper.y}}) {
    auto* field =
        view->AddField<NumberField>(id, value, 10, 4, id == YMin ? YLabel : 0, id == YMax ? YUnit : 0, yUnits);
    field->SetRange(-9999, 9999);
    autoY->EnableWhenUnchecked(field);
    bounds[id == YMin ? 0 : 1] = field;
    fields.all.push_back(field);
  }
  new CKQMinMaxSubEditor<double>(view, bounds[0], bounds[1], 0);
  fields.yMin = bounds[0];
  fields.yMax = bounds[1];
  return fields;
}

#include "report_model/plot_data.h"

#include "foundation/format.h"
#include "platform/user_locale.h"
#include "report_model/report_options_table.h"
#include "texts/report_model.h"
#include "units/base_units.h"

namespace {

CStr RangeText(double from, double to, const CUnitsList& units) {
  const CBaseUnits& system = GetBaseUnits();
  return Format(L"%7.1f to %7.1f %s", DecimalPoint()) % system.ToDisplay(from, units) % system.ToDisplay(to, units) %
         system.GetUnitsLabel(units);
}

void ImportAxis(float from, float to, bool& automatic, double& lower, double& upper) {
  automatic = from == 0 && to == 0;
  if (automatic) return;
  lower = from;
  upper = to;
}

}  // namespace

void CPlotData::ImportOldOptions(const SOldPlotOptions& old) {
  using enum SOldPlotOptions::EMode;
  drawCurve |= old.mode == CurveAndPoints || old.mode == Curve;
  drawPoints |= old.mode == CurveAndPoints || old.mode == Points;
  ImportAxis(old.xFrom, old.xTo, autoX, lower.x, upper.x);
  ImportAxis(old.yFrom, old.yTo, autoY, lower.y, upper.y);
}

CReportDataItemBase* CPlotData::AddAxisRangeTable(CReportTypeData* page, CReportModel& model,
                                                  CReportDataItemBase* previous, const CUnitsList& xUnits,
                                                  const CUnitsList& yUnits, const CStr& name, bool listContent,
                                                  bool listOverlay, bool showLabels) const {
  constexpr int kRight = 475;
  if (!page) return previous;
  CReportOptionsTable table(showLabels, page, previous, name + L" axis data", kReportLeft, kRight, model);
  if (listContent) {
    table.AddYesNo(text::PlotCurveLabel, drawCurve);
    table.AddYesNo(text::PlotPointsLabel, drawPoints);
  }
  if (listOverlay) table.AddYesNo(text::PlotOverlayLabel, overlay);
  table.AddYesNo(text::PlotAutoXLabel, autoX);
  if (!autoX) table.AddLabelIdRow(text::PlotXRangeLabel, RangeText(lower.x, upper.x, xUnits));
  table.AddYesNo(text::PlotAutoYLabel, autoY);
  if (!autoY) table.AddLabelIdRow(text::PlotYRangeLabel, RangeText(lower.y, upper.y, yUnits));
  return table.GetItem();
}

void CPlotData::SetDefaults() {
  const CPlotData defaults;
  drawCurve = drawPoints = autoX = autoY = true;
  overlay = false;
  lower = defaults.lower;
  upper = defaults.upper;
}

bool CPlotData::ReadData(ByteReader& in) {
  return in.Read(AsFlag16(drawCurve), AsFlag16(drawPoints), AsFlag16(autoX), AsFlag16(autoY), AsFlag16(overlay), lower,
                 upper);
}

bool CPlotData::WriteData(ByteWriter& out) const {
  return out.Write(AsFlag16(drawCurve), AsFlag16(drawPoints), AsFlag16(autoX), AsFlag16(autoY), AsFlag16(overlay),
                   lower, upper);
}

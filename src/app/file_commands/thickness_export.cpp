#include "app/file_commands/thickness_export.h"

#include "gasads_reports/thickness/ui/tcurve_table.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "shell/main_frame.h"
#include "texts/thickness_curves.h"
#include "ui_framework/frames/container.h"

CGasAdsSample* FindActiveGasAdsSample(CMainFrameBase& frame) {
  CContainer* window = frame.FindActiveChild();
  return window ? dynamic_cast<CGasAdsSample*>(window->GetSubset()) : nullptr;
}

void ExportThicknessCurve(CMainFrameBase& frame) {
  CGasAdsSample* sample = FindActiveGasAdsSample(frame);
  if (!sample) return;
  const CStr target = AskForThicknessFile(&frame, true, text::ExportThicknessFileTitle);
  if (!target.IsEmpty()) sample->ExportData(CFileSpec(target));
}

#pragma once

#include <QImage>
#include <QPainter>

#include "platform/home_folder.h"
#include "report_model/report_model.h"
#include "report_views/layout/page_layout.h"
#include "report_views/layout/report_canvas.h"
#include "support/report_samples.h"

namespace test {

/// Copies a shipped example into the home folder, with every report of the catalogue ticked.
inline std::unique_ptr<COrdaneSample> OpenShippedExample(ReportSamples& samples) {
  const CFileSpec copy = ReportSamples::Path(L"example.SMP");
  WriteFile(copy, ReadFile(CFileSpec(CStr(ShippedDataFolder()) + L"home/samples/Example Pt 35C.SMP")));
  auto sample = std::make_unique<COrdaneSample>(&samples.folders.manager, copy, EAccessMode::Edit);
  for (int i = 0; i < samples.catalogue.GetCount(); ++i)
    sample->GetReportOptions().AddSelected(samples.catalogue.GetAt(i)->GetOptionCode());
  return sample;
}

/// Lays the page out, and paints its first sheets small.
inline void PaintPage(const CReportTypeData& page) {
  constexpr double kScale = 0.1;
  constexpr int kMostSheets = 3;
  const PageLayout layout(page, GetDefaultSheetSize());
  QImage picture((layout.GetSheetSize() * kScale).toSize(), QImage::Format_RGB32);
  ReportCanvas canvas(&picture);
  canvas.Painter().scale(kScale, kScale);
  for (int sheet = 0; sheet < std::min(layout.GetSheetCount(), kMostSheets); ++sheet) layout.PaintSheet(canvas, sheet);
}

}  // namespace test

#pragma once

#include "chemisorption_method/catalogue.h"
#include "chemisorption_method/conditions/analysis_conditions.h"
#include "chemisorption_method/sample/ordane_sample.h"
#include "chemisorption_reports/entered_data.h"
#include "chemisorption_reports/report_catalogue.h"
#include "foundation/file_spec.h"
#include "foundation/records/point.h"
#include "support/data_folders.h"
#include "support/environment.h"

namespace test {

/// Chemisorption samples with the real report types, without the application.
class ReportSamples {
 public:
  ReportSamples() {
    BuildProductFeatureTable(L"5917");
    RegisterChemisorptionSubsetTypes();
    SetOption(EOption::ChemisorptionReports);
    FillOrdaneReportCatalogue(catalogue, folders.manager, HomeFile(L"tarvex.SMP"));
    SetChemisorptionCatalogue(&catalogue);
  }
  ~ReportSamples() { SetChemisorptionCatalogue(nullptr); }

  static CFileSpec Path(const CStr& name) { return HomeFile(L"samples/" + name); }

  /// Half a gram with 1 % platinum, analysed with hydrogen. The points are in mmHg and cm3/g STP. All reports are
  /// ticked, and nothing is saved.
  std::unique_ptr<COrdaneSample> Make(const CStr& name, const PointTable& first, const PointTable& repeat = {},
                                      double kelvin = 300) {
    auto sample = std::make_unique<COrdaneSample>(&folders.manager, Path(name), EAccessMode::Edit);
    sample->GetAnalysisConditions().adsorptive.Name = L"Hydrogen";
    sample->GetAnalysisConditions().temperature.SetAnalysisTemperature(DTaskTemperature(kelvin - kStandardTemperature));
    sample->GetSampleInformation().Mass.SetSampleMass(0.5);
    MetalTable& metals = sample->GetSampleInformation().GetMetalTable();
    metals.SetDefaults();
    Platinum(*sample).percentOfSample.SetValue(1);
    for (int i = 0; i < catalogue.GetCount(); ++i)
      sample->GetReportOptions().AddSelected(catalogue.GetAt(i)->GetOptionCode());

    CollectedData& data = sample->GetCollectedData();
    for (const CKQPoint& point : first) data.GetFirstSeries().AppendPoint({point.x, 0, point.y, 0}, 0, 0);
    for (const CKQPoint& point : repeat) data.GetSecondSeries().AppendPoint({point.x, 0, point.y, 0}, 0, 0);
    MarkAsEntered(*sample);
    return sample;
  }

  static Metal& Platinum(COrdaneSample& sample) {
    MetalTable& metals = sample.GetSampleInformation().GetMetalTable();
    return metals[metals.FindByName(L"platinum")];
  }

  template <class Type>
  static Type& Report(COrdaneSample& sample, ReportId id) {
    return dynamic_cast<Type&>(*sample.GetReportOptions().GetReportList().FindById(id));
  }

  DataFolders folders;
  CReportListBase catalogue;
};

}  // namespace test

// The list of errors of the pore-size reports over a sample and its overlays: each data set is headed once while the
// list stands, and the note that one had no problems is given as each type has always given it.

#include <gtest/gtest.h>

#include "gas_report_samples.h"
#include "gasads_reports/bjh/bjh_report_type.h"
#include "gasads_reports/dubinin/dubinin_report_type.h"
#include "gasads_reports/hk/hk_report_type.h"
#include "gasads_reports/mp/mp_report_type.h"
#include "texts/gas_isotherm.h"
#include "texts/pore_reports.h"

using namespace test;

namespace {

class PoreErrorHeadings : public GasReportSamples {
 protected:
  PoreErrorHeadings() {
    // The fixture's isotherm with points below 0.05, where the Dubinin fits lie.
    std::vector<std::pair<double, double>> points = {{0.001, 20}, {0.005, 28}, {0.01, 32}, {0.02, 37}, {0.03, 40}};
    points.insert(points.end(), kFixturePoints.begin(), kFixturePoints.end());
    MakeSample(L"Twin.SMP", points);
    MakeSample(L"Short.SMP", {{0.1, 50}});
    options.GetOverlays().SetNames({L"Twin.SMP", L"Short.SMP"});
    sample = MakeSample(L"Fixture.SMP", points);
  }

  /// The errors of `id` after two calculations while its list stands, with every overlay taken in.
  std::vector<std::string> ErrorsOf(ReportId id) {
    options.AddSelected(id);
    auto& type = dynamic_cast<CReportType&>(*options.GetReportList().FindById(id));
    type.SetOptionFlag(true);
    type.SetShowOverlays(1);
    CGasAdsReportGen run(*sample, options);
    type.ResetErrors();
    type.Calculate(run);
    type.Calculate(run);
    std::vector<std::string> errors;
    for (const CStr& error : type.GetErrors()) errors.push_back(error.ToUtf8());
    return errors;
  }

  std::string Overlay(const CStr& name) const {
    return (CStr(text::OverlaySampleHeading) + SamplePath(name).GetCompactPath(54)).ToUtf8();
  }

  std::unique_ptr<CGasAdsSample> sample;
};

std::string T(TextId id) { return CStr(id).ToUtf8(); }

TEST_F(PoreErrorHeadings, EachTypeHeadsItsDataSetsOnceWhileItsListStands) {
  // The second calculation adds only what each type gives again: the failure of the short overlay, and for
  // Horvath-Kawazoe, which forgets its note of success with each new heading, that note for the twin.
  struct Case {
    ReportId id;
    std::string failure;
    bool successAfterEachHeading;
  };
  const Case cases[] = {
      {report_id::BjhAdsorption,
       "Fewer than two points of the BJH Adsorption branch lie in the pressure range. Widen the report's pressure "
       "range, or include more points.",
       false},
      {report_id::HorvathKawazoe, "No report of this kind can be made from this sample's data", true},
      {report_id::MpMethod,
       "Fewer than two thickness steps of 0.2 Å result, so no micropores can be reported. Widen the pressure range "
       "toward low pressures, or check the thickness curve.",
       false},
      {report_id::Dubinin,
       "1011- Fewer than three points lie in the pressure range, so no Dubinin values can be calculated for this data "
       "set. Widen the pressure range.",
       false},
  };
  for (const Case& c : cases) {
    const std::string success = T(text::DataSetWithoutProblems);
    std::vector<std::string> expected = {T(text::ReportedSampleHeading), success, T(text::DataSetSeparator),
                                         Overlay(L"Twin.SMP")};
    if (c.successAfterEachHeading) expected.push_back(success);
    expected.insert(expected.end(), {T(text::DataSetSeparator), Overlay(L"Short.SMP"), c.failure});
    if (c.successAfterEachHeading) expected.push_back(success);
    expected.push_back(c.failure);
    EXPECT_EQ(ErrorsOf(c.id), expected) << c.id;
  }
}

}  // namespace

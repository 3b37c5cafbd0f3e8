#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <limits>

#include "gas_report_samples.h"
#include "gasads_reports/langmuir/langmuir_report.h"

using namespace test;

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

/// The reports whose ranges select isotherm points. A range end that lies on a point may come back from a plot's axis,
/// or from a pressure divided by Po, as the neighbouring double; the point stays in the range.
class RangeEnds : public GasReportSamples {
 protected:
  RangeEnds() {
    options.AddSelected(report_id::Bet);
    options.AddSelected(report_id::Langmuir);
  }

  /// What a family selects, once the ends of its range are `lower` and `upper`.
  struct Family {
    const char* name;
    int column;  ///< The pressure on which the range is drawn.
    std::function<double(const GADList&, double lower, double upper)> outcome;
  };
};

TEST_F(RangeEnds, APointOnAnEndThatArrivesAsItsNeighbourDoubleIsKept) {
  auto sample = MakeSample(L"Fixture.SMP", kFixturePoints);
  CGasAdsReportGen run(*sample, options);
  ASSERT_GT(run.GetCount(), 0);
  const GAD& set = *run.GetAt(0);

  const auto reportPoints = [](ReportId id) {
    return [id](const GADList& sets, double lower, double upper) {
      sets.GetAt(0)->GetReportType(id)->GetPressureRange().Set(lower, upper, true);
      PointTable points;
      sets.GetAt(0)->GetReportPoints(points, CPressureData::RelativePressure, *sets.GetAt(0)->GetReportType(id));
      return static_cast<double>(points.GetCount());
    };
  };
  std::vector<Family> families{
      {"BET limits", CPressureData::RelativePressure,
       [this](const GADList& sets, double lower, double upper) {
         Bet().lowerLimit.Value() = lower;
         Bet().upperLimit.Value() = upper;
         Bet().Calculate(sets);
         return static_cast<double>(Bet().GetFit(0).GetFittedPoints().relativePressures.GetCount());
       }},
      {"BET pressure range", CPressureData::RelativePressure,
       [this](const GADList& sets, double lower, double upper) {
         Bet().lowerLimit.Value() = 0;
         Bet().upperLimit.Value() = 1;
         Bet().GetPressureRange().Set(lower, upper, true);
         Bet().Calculate(sets);
         return static_cast<double>(Bet().GetFit(0).GetFittedPoints().relativePressures.GetCount());
       }},
      {"Langmuir limits", CPressureData::AbsolutePressure,
       [this](const GADList& sets, double lower, double upper) {
         auto& langmuir = Report<CLangmuirReportType>(report_id::Langmuir);
         langmuir.SetFitRange(lower, upper);
         langmuir.Calculate(sets);
         return langmuir.GetResults().fit.slope;
       }},
      {"summary's single point, nearest to a range end", CPressureData::RelativePressure,
       [](const GADList& sets, double lower, double upper) {
         double pressure = lower;
         double quantity = 0;
         sets.GetAt(0)->FindQuantity(pressure, quantity, report_id::Bet, CPressureRange(lower, upper, true),
                                     GAD::Adsorption, false);
         return quantity;
       }},
      {"script reports' ranges", CPressureData::RelativePressure,
       [](const GADList& sets, double lower, double upper) {
         const CPressureTable& table = sets.GetAt(0)->GetPressureTable();
         int inside = 0;
         for (int i = 0; i < table.GetCount(); ++i)
           inside += CPressureRange(upper, lower, true).Contains(table.GetAt(i)[CPressureData::RelativePressure]);
         return static_cast<double>(inside);
       }},
  };
  for (const auto& [id, name] :
       {std::pair{report_id::Isotherm, "isotherm"}, std::pair{report_id::BjhAdsorption, "BJH"},
        std::pair{report_id::DhAdsorption, "Dollimore-Heal"}, std::pair{report_id::HorvathKawazoe, "Horvath-Kawazoe"},
        std::pair{report_id::Dubinin, "Dubinin"}, std::pair{report_id::MpMethod, "MP"},
        std::pair{report_id::Freundlich, "Freundlich"}, std::pair{report_id::Temkin, "Temkin"},
        std::pair{report_id::AlphaS, "alpha-S"}, std::pair{report_id::FRatio, "f-ratio"},
        std::pair{report_id::TPlot, "t-plot"}, std::pair{report_id::DftPoreSize, "kernel"}}) {
    if (set.GetReportType(id)) families.push_back({name, CPressureData::RelativePressure, reportPoints(id)});
  }
  ASSERT_GT(families.size(), 10U);

  for (const Family& family : families) {
    SCOPED_TRACE(family.name);
    // The ends lie on the points at 0.10 and 0.30.
    const double lower = set.GetPressureTable().GetAt(1)[family.column];
    const double upper = set.GetPressureTable().GetAt(5)[family.column];
    const double onEnds = family.outcome(run, lower, upper);
    EXPECT_EQ(family.outcome(run, std::nextafter(lower, kInfinity), std::nextafter(upper, -kInfinity)), onEnds);
    // A range that truly leaves the point out selects something else.
    EXPECT_NE(family.outcome(run, lower * 1.001, upper), onEnds);
  }
}

}  // namespace

#include "gasads_reports/interactive_pages.h"

#include <gmock/gmock.h>

#include "adsorptives/gas_fixture.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "report_base_fixtures.h"

using namespace test;

namespace {

/// A report type with pages of its own, which remembers how it was asked to open one.
class PagedReport final : public StandInGasReport {
 public:
  PagedReport(CCoordSubset* parent, ReportId id, int pages) : StandInGasReport(parent, id, true), pages_(pages) {}

  std::unique_ptr<CReportTypeBase> CreateInstance(CCoordSubset* parent) const override {
    return std::make_unique<PagedReport>(parent, GetOptionCode(), pages_);
  }
  int GetInteractivePageCount() const override { return pages_; }
  bool OpenInteractivePage(CContainer*, CReportType& isotherm, std::shared_ptr<GADList> dataSets, int page) override {
    opened = {isotherm.GetOptionCode(), page, dataSets ? dataSets->GetCount() : -1};
    kept = std::move(dataSets);
    return true;
  }

  std::array<int, 3> opened{-1, -1, -1};
  std::shared_ptr<GADList> kept;

 private:
  int pages_;
};

struct PagedCatalogue : CReportListBase {
  explicit PagedCatalogue(bool withIsotherm) {
    if (withIsotherm) Adopt(std::make_unique<StandInGasReport>(nullptr, report_id::Isotherm, false));
    Adopt(std::make_unique<PagedReport>(nullptr, report_id::Bet, 2));
    Adopt(std::make_unique<PagedReport>(nullptr, report_id::Langmuir, 0));
    Adopt(std::make_unique<PagedReport>(nullptr, report_id::TPlot, 1));
  }
};

class InteractivePages : public GasFixture {
 protected:
  PagedReport& Type(const COrdaneReportOptions& options, ReportId id) {
    return dynamic_cast<PagedReport&>(*options.GetReportList().FindReportType(id));
  }

  CGasAdsSample sample{&folders.manager, folders.samples.path.WithFileName(L"Iso.SMP"), EAccessMode::Edit};
};

}  // namespace

TEST_F(InteractivePages, AreNumberedInListOrderAndOpenedWithTheirOwnNumberOverTheSamplesData) {
  PagedCatalogue catalogue(true);
  COrdaneReportOptions options(catalogue, &sample);
  EXPECT_EQ(CountInteractivePages(options.GetReportList()), 3);
  EXPECT_EQ(GetInteractivePageName(options.GetReportList(), 1), Type(options, report_id::Bet).GetName());
  EXPECT_EQ(GetInteractivePageName(options.GetReportList(), 2), Type(options, report_id::TPlot).GetName());
  EXPECT_EQ(GetInteractivePageName(options.GetReportList(), 3), CStr());

  ASSERT_TRUE(OpenInteractivePage(nullptr, sample, options, 2));
  EXPECT_THAT(Type(options, report_id::TPlot).opened, testing::ElementsAre(report_id::Isotherm, 0, 1));
  ASSERT_TRUE(OpenInteractivePage(nullptr, sample, options, 1));
  EXPECT_THAT(Type(options, report_id::Bet).opened, testing::ElementsAre(report_id::Isotherm, 1, 1));
  EXPECT_EQ(Type(options, report_id::Bet).kept->GetAt(0)->GetSample(), &sample);
  EXPECT_FALSE(OpenInteractivePage(nullptr, sample, options, 3));
}

TEST_F(InteractivePages, NeedTheIsothermReportType) {
  PagedCatalogue catalogue(false);
  COrdaneReportOptions options(catalogue, &sample);
  EXPECT_EQ(CountInteractivePages(options.GetReportList()), 3);
  EXPECT_FALSE(OpenInteractivePage(nullptr, sample, options, 0));
  EXPECT_THAT(Type(options, report_id::Bet).opened, testing::ElementsAre(-1, -1, -1));
}

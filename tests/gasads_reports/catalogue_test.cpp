#include <gmock/gmock.h>

#include "foundation/option_flags.h"
#include "foundation/storage/file_manager.h"
#include "gasads_reports/report_catalogue.h"
#include "gasads_reports/report_list.h"
#include "report_base_fixtures.h"
#include "support/captured_messages.h"
#include "support/environment.h"
#include "texts/chem_reports.h"

using namespace test;
using testing::ElementsAre;

namespace {

/// A catalogue report type that remembers how it was opened.
class OpenedReport final : public StandInGasReport {
 public:
  OpenedReport(CFileManager* manager, const CFileSpec& path, EAccessMode mode, ReportId id)
      : StandInGasReport(manager, path, mode, id), mode(mode) {}
  EAccessMode mode;
};

SGasCatalogueRow Row(ReportId id, bool optional = false, bool fails = false) {
  return {{[=](CFileManager* manager, const CFileSpec& path, EAccessMode mode) -> std::unique_ptr<CReportTypeBase> {
             if (fails) return nullptr;
             return std::make_unique<OpenedReport>(manager, path, mode, id);
           },
           text::LangmuirReportName},
          optional};
}

std::vector<ReportId> IdsOf(const CReportListBase& list) {
  std::vector<ReportId> ids;
  for (const CReportTypeBase* type : list) ids.push_back(type->GetOptionCode());
  return ids;
}

class GasCatalogueRows : public testing::Test {
 protected:
  ~GasCatalogueRows() override {
    ClearOption(EOption::BasicGasReports);
    ClearOption(EOption::LogonAndAudit);
  }

  CFileManager manager{L"5917"};
  CapturedMessages messages;
  ReportList catalogue;
  const std::vector<SGasCatalogueRow> rows{Row(report_id::HorvathKawazoe), Row(report_id::DftDualModel, true),
                                           Row(report_id::DftPoreSize), Row(report_id::GasUserDefined, true),
                                           Row(report_id::OptionsReport)};
};

TEST_F(GasCatalogueRows, KeepTheirOrderAndLeaveTheOptionalOnesToTheOption) {
  EXPECT_TRUE(FillGasAdsReportCatalogue(catalogue, manager, HomeFile(L"tarvex.SMP"), rows));
  EXPECT_THAT(IdsOf(catalogue), ElementsAre(108, 125, 118, 124, 101));
  EXPECT_EQ(static_cast<OpenedReport*>(catalogue.GetAt(0))->mode, EAccessMode::Read);
  EXPECT_TRUE(catalogue.IsOwning());

  SetOption(EOption::BasicGasReports);
  SetOption(EOption::LogonAndAudit);
  EXPECT_TRUE(FillGasAdsReportCatalogue(catalogue, manager, HomeFile(L"tarvex.SMP"), rows));
  EXPECT_THAT(IdsOf(catalogue), ElementsAre(108, 118, 101));
  EXPECT_EQ(static_cast<OpenedReport*>(catalogue.GetAt(2))->mode, EAccessMode::Inspect);
  EXPECT_EQ(messages.Count(text::ReportTypeNotCreated), 0);
}

TEST_F(GasCatalogueRows, EndAtATypeThatCannotBeMadeAndSaySo) {
  const std::vector<SGasCatalogueRow> failing{Row(100), Row(102), Row(103), Row(104, false, true), Row(113)};
  EXPECT_FALSE(FillGasAdsReportCatalogue(catalogue, manager, HomeFile(L"tarvex.SMP"), failing));
  EXPECT_THAT(IdsOf(catalogue), ElementsAre(100, 102, 103));
  ASSERT_EQ(messages.Count(text::ReportTypeNotCreated), 1);
  EXPECT_NE(messages.Shown().at(0).Find(CStr(text::LangmuirReportName)), -1);
}

TEST(GasReportList, ClonesAreGasReportListsOfNewInstances) {
  GasCatalogue catalogue;
  ReportList list(catalogue, nullptr);
  const std::unique_ptr<CReportListBase> clone = list.NewClone(nullptr);
  ASSERT_NE(dynamic_cast<ReportList*>(clone.get()), nullptr);
  EXPECT_NE(clone->GetAt(2), list.GetAt(2));
  EXPECT_EQ(static_cast<ReportList&>(*clone).FindGasReportType(report_id::Bet)->GetOptionCode(), report_id::Bet);
  EXPECT_EQ(list.GetItem(7), nullptr);
}

}  // namespace

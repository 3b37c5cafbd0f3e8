// Each pore-size and kernel report type answers its names, its record's version and its forms from its row, and the
// BJH and kernel types what tells them from their kin.

#include <gtest/gtest.h>

#include "gas_report_samples.h"
#include "gasads_reports/bjh/bjh_report_type.h"
#include "gasads_reports/dubinin/dubinin_report_type.h"
#include "gasads_reports/hk/hk_report_type.h"
#include "gasads_reports/kernels/kernel_report_type.h"
#include "gasads_reports/mp/mp_report_type.h"
#include "texts/gas_reports.h"
#include "texts/kernel_reports.h"
#include "texts/pore_reports.h"

using namespace test;

namespace {

using PoreReportTypes = GasReportSamples;

TEST_F(PoreReportTypes, KeepTheirNamesRecordsAndForms) {
  // As the types answered each on its own before they took their names from one row.
  const SExpectedTypeRow expected[] = {
      {report_id::BjhAdsorption, 315, L"CBJHAdReportType", L"BJH Adsorption Reports", text::BjhAdsorptionExtra, 7,
       11006, 1},
      {report_id::BjhDesorption, 316, L"CBJHDesReportType", L"BJH Desorption Reports", text::BjhDesorptionExtra, 7,
       11007, 1},
      {report_id::DhAdsorption, 331, L"DHAdReportType", L"D-H Adsorption Reports", text::DhAdsorptionExtra, 7, 11921,
       1},
      {report_id::DhDesorption, 332, L"DHDesReportType", L"D-H Desorption Reports", text::DhDesorptionExtra, 7, 11922,
       1},
      {report_id::HorvathKawazoe, 317, L"HKReportType", L"Horvath-Kawazoe Reports", text::HkExtra, 5, 11031, 1},
      {report_id::MpMethod, 318, L"MPMethodReportType", L"MP-Method Reports", text::MpMethodExtra, 3, 11035, 0},
      {report_id::Dubinin, 319, L"DubininReportType", L"Dubinin Reports", text::DubininExtra, 4, 11056, 2},
      {report_id::DftPoreSize, 328, L"CDFTPoreSizeReportType", L"Kernel Pore Size Reports", text::KernelPoreSizeExtra,
       2, 11160, 1},
      {report_id::DftSurfaceEnergy, 329, L"CDFTSurfaceEnergyReportType", L"Kernel Surface Energy Reports",
       text::KernelSurfaceEnergyExtra, 2, 11165, 1},
      {report_id::DftDualModel, 340, L"CDFTDualModelReportType", L"Kernel Dual Model Reports",
       text::KernelDualModelExtra, 2, 12167, 1},
  };
  for (const SExpectedTypeRow& row : expected) {
    SCOPED_TRACE(row.id);
    ExpectTypeRow(Report<CReportType>(row.id), row);
  }
}

TEST_F(PoreReportTypes, TellTheirBranchMethodAndKernelApart) {
  struct SBranch {
    ReportId id;
    bool adsorption;
    bool bjh;
    TextId method;
    TextId branch;
  };
  for (const SBranch& c : {SBranch{report_id::BjhAdsorption, true, true, text::BjhMethod, text::BjhAdsorptionBranch},
                           SBranch{report_id::BjhDesorption, false, true, text::BjhMethod, text::BjhDesorptionBranch},
                           SBranch{report_id::DhAdsorption, true, false, text::DhMethod, text::DhAdsorptionBranch},
                           SBranch{report_id::DhDesorption, false, false, text::DhMethod, text::DhDesorptionBranch}}) {
    SCOPED_TRACE(c.id);
    const auto& type = Report<CBJHBaseReportType>(c.id);
    EXPECT_EQ(type.IsAdsorption(), c.adsorption);
    EXPECT_EQ(type.IsBJH(), c.bjh);
    EXPECT_EQ(type.GetMethodTextId(), c.method);
    EXPECT_EQ(type.GetBranchTextId(), c.branch);
  }
  struct SKernel {
    ReportId id;
    bool poreSize;
    bool dual;
    std::int16_t category;
    TextId title;
    int interactiveForm;
  };
  for (const SKernel& c :
       {SKernel{report_id::DftPoreSize, true, false, CDFTModelID::ePoreSize, text::DftPoreSizeTitle, 12157},
        SKernel{report_id::DftSurfaceEnergy, false, false, CDFTModelID::eSurfaceEnergy, text::DftSurfaceEnergyTitle,
                12157},
        SKernel{report_id::DftDualModel, true, true, CDFTModelID::ePoreSize, text::DftDualModelTitle, 12168}}) {
    SCOPED_TRACE(c.id);
    const auto& type = Report<CDFTReportType>(c.id);
    EXPECT_EQ(type.IsPoreSizeType(), c.poreSize);
    EXPECT_EQ(type.IsDualModel(), c.dual);
    EXPECT_EQ(type.GetModelCategory(), c.category);
    EXPECT_EQ(type.GetTypeName(), CStr(c.title));
    EXPECT_EQ(type.GetInteractiveForm(), c.interactiveForm);
  }
}

}  // namespace

#include <gmock/gmock.h>

#include "adsorptives/gas_fixture.h"
#include "analysis/samples/analysis_samples_data.h"
#include "foundation/storage/subset_file.h"
#include "foundation/storage/subset_registry.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "report_model/report_dest.h"
#include "report_model/report_hooks.h"
#include "report_model/report_model.h"
#include "samples/sample_log.h"
#include "samples/sample_reports.h"
#include "texts/analysis_setup.h"
#include "texts/messages.h"
#include "texts/samples.h"

namespace {

class GasSample : public test::GasFixture {
 protected:
  GasSample() { RegisterGasAdsSubsetCreators(); }

  CFileSpec SamplePath(const CStr& name = L"Gas.SMP") const { return folders.samples.path.WithFileName(name); }
  std::unique_ptr<CGasAdsSample> New(const CStr& name = L"Gas.SMP") {
    return std::make_unique<CGasAdsSample>(&folders.manager, SamplePath(name), EAccessMode::Edit);
  }
};

TEST_F(GasSample, StartsAsNitrogenAtItsBoilingPoint) {
  // The default file of chemisorption samples holds hydrogen, which a gas sample must not take.
  const CFileSpec defaults = Param(L"Defaults.SMP");
  {
    CGasAdsAdsorptiveData hydrogen(&folders.manager, defaults, EAccessMode::Edit);
    ASSERT_TRUE(hydrogen.AssignFromFile(Param(L"Hydrogen.ADP")));
    ASSERT_TRUE(hydrogen.SaveTo({}));
  }
  folders.manager.SetDefaultFilePath(defaults, subset_type::ChemSample);

  const auto sample = New();
  ASSERT_TRUE(sample->IsValid());
  EXPECT_EQ(sample->GetTypeWord(), sample_status::NoAnalysis);
  EXPECT_EQ(sample->GetAdsorptive().Formula, L"N2");
  const PoAndTDC& po = sample->GetAnalysisCond().poAndT;
  EXPECT_EQ(po.GetChoice(), 5);
  EXPECT_EQ(po.enteredPo.GetValue(), 760);
  EXPECT_EQ(po.bathTemperature.GetValue(), 77.3);
  EXPECT_TRUE(sample->GetAnalysisCond().freeSpace.IsEntered());
  EXPECT_EQ(sample->GetSampleTube().GetData().GetMode(), 2);
}

TEST_F(GasSample, KeepsEveryValueThroughSaveAndOpen) {
  {
    const auto sample = New();
    sample->GetSampleInformation().SetFieldValue(1, L"Alumina 7");
    sample->GetSampleInformation().Mass.SampleMass.Value() = 0.4321;
    sample->GetSampleTube().GetData().coldVolume.Value() = 6.5;
    CGasAdsAnalysisCond& conditions = sample->GetAnalysisCond();
    conditions.description = L"Krypton at 77 K";
    ASSERT_TRUE(conditions.adsorptive.AssignFromFile(Param(L"Argon.ADP")));
    conditions.poAndT.enteredPo.Value() = 1.6;
    conditions.freeSpace.enteredCold.Value() = 31.5;
    sample->GetSampleLog()->AddEntry(L"Weighed");
    ASSERT_TRUE(sample->SaveTo({}));
  }
  auto opened = OpenBestCoordSubset(&folders.manager, SamplePath(), EAccessMode::Edit);
  auto* sample = dynamic_cast<CGasAdsSample*>(opened.get());
  ASSERT_NE(sample, nullptr);
  ASSERT_TRUE(sample->IsValid());
  EXPECT_EQ(sample->GetSampleInfo().GetFieldValue(1), L"Alumina 7");
  EXPECT_EQ(sample->GetSampleInfo().GetSampleMassValue(), 0.4321);
  EXPECT_EQ(sample->GetSampleTube().GetData().coldVolume.GetValue(), 6.5);
  EXPECT_EQ(sample->GetAnalysisCond().description, L"Krypton at 77 K");
  EXPECT_EQ(sample->GetAdsorptive().Name, L"Argon");
  EXPECT_EQ(sample->GetAnalysisCond().poAndT.enteredPo.GetValue(), 1.6);
  EXPECT_EQ(sample->GetAnalysisCond().freeSpace.enteredCold.GetValue(), 31.5);
  EXPECT_EQ(sample->GetSubsetFile()->GetAttribute(attribute::Creator), L"5917");
  ASSERT_NE(sample->GetSampleLog(), nullptr);
  ASSERT_GE(sample->GetSampleLog()->GetEntryCount(), 1);
  const CSampleLog& log = *sample->GetSampleLog();
  EXPECT_EQ(log.GetEntry(log.GetEntryCount() - 1).text, L"Weighed");
}

// What a file cut short has lost, defaults would stand in for, and its reports would show them as its values.
TEST_F(GasSample, AFileCutShortIsToldOnceAndNeitherOpensNorIsReported) {
  const Bytes whole = test::ReadFile(CStr(ShippedDataFolder() + L"home/samples/Example Mesoporous N2.SMP"));
  test::WriteFile(SamplePath(L"whole.SMP"), whole);
  ASSERT_TRUE(CGasAdsSample(&folders.manager, SamplePath(L"whole.SMP"), EAccessMode::Read).IsValid());
  int reports = 0;
  GetReportHooks().openReportWindow = [&](std::unique_ptr<CReportModel>, const CReportDest&, const CFileSpec&) {
    return ++reports > 0;
  };
  const CFileSpec cut = SamplePath(L"CUTMESO.SMP");
  // A third keeps the directory and loses the conditions; two thirds lose the measured points.
  for (const std::size_t kept : {whole.size() / 3, whole.size() * 2 / 3, whole.size() - 1}) {
    SCOPED_TRACE(kept);
    test::WriteFile(cut, ByteSpan(whole).first(kept));
    messages.Clear();
    CallSampleOfFile(cut, {}, false, true);
    ASSERT_EQ(messages.Shown().size(), 1U);
    EXPECT_EQ(messages.Count(text::SystemError), 1);
    EXPECT_GE(messages.Shown().front().Find(L"(error 1002)"), 0);
    OpenDataReportOfFile(cut, {});
    EXPECT_EQ(messages.Shown().size(), 2U);
    EXPECT_EQ(messages.Count(text::NotASampleFile), 0);
    EXPECT_FALSE(CGasAdsSample(&folders.manager, cut, EAccessMode::Read).IsValid());
    EXPECT_FALSE(ReadSampleOfFile(cut));
  }
  EXPECT_EQ(reports, 0);
  EXPECT_EQ(test::ReadFile(cut), Bytes(whole.begin(), whole.end() - 1));
}

TEST_F(GasSample, ItsConditionsOpenOnTheirOwn) {
  {
    const auto sample = New();
    sample->GetAnalysisCond().description = L"Saved alone";
    ASSERT_TRUE(sample->GetAnalysisCond().SaveTo(Param(L"Alone.ANC")));
  }
  auto opened = OpenBestCoordSubset(&folders.manager, Param(L"Alone.ANC"), EAccessMode::Read);
  auto* conditions = dynamic_cast<CGasAdsAnalysisCond*>(opened.get());
  ASSERT_NE(conditions, nullptr);
  EXPECT_EQ(conditions->description, L"Saved alone");
}

TEST_F(GasSample, IsRefusedForAPortOfTheAnalyzer) {
  ASSERT_TRUE(New()->SaveTo({}));
  COrdaneAnalysisSamplesData ports(1);
  EXPECT_FALSE(ports.OpenPortSample(0, SamplePath(), EAccessMode::Run, true, 0));
  EXPECT_EQ(ports.GetPortSample(0), nullptr);
  EXPECT_EQ(messages.Count(text::GasAdsSampleNotForPort), 1);
}

/// A version-13 adsorptive record of krypton, field by field.
Bytes StoredKrypton() {
  ByteWriter out;
  out.U8(13);
  out.Write(CStr(L"Krypton"), CStr(L"Kr"));
  out.Write(uint16_t{0}, 900.0, uint16_t{0});  // Dosed normally; it condenses.
  out.Write(0.0000455, 0.00136, 3.60, 0.205, 83.80, 1.0);
  out.Raw(test::Hex("01 0100 0000"));  // One saturation pressure, after the default point.
  out.Write(uint16_t{2}, 0.0, 0.0, uint16_t{2}, 1.6, 77.35);
  out.Write(CStr(L"kr.fpi"), uint16_t{0});  // Non-ideality from the property data.
  out.Raw(test::Hex("01 0000"));            // No mixture.
  out.Write(CDoubleArray(5));
  // The property record: its constants, empty axes and table, no saturation curves; not verified.
  out.Raw(test::Hex("01 05"));
  out.Write(83.80, 1.0, uint32_t{0}, 3.60, 209.48, 41.1, 115.77, 0.73);
  out.Raw(test::Hex("00000000 00000000 00000000 00000000 00000000 00000000 00000000 00000000 0000"));
  out.Write(uint16_t{0}, uint16_t{0}, uint16_t{0}, 30.0);
  return out.Take();
}

TEST_F(GasSample, ItsSaturationPressureGasIsAnOrdinaryGasInAnAdsorptiveFile) {
  {
    CGasAdsAdsorptiveData krypton = Create(L"Krypton-hand.ADP");
    ASSERT_TRUE(test::ReadAll(krypton, StoredKrypton()));
    ASSERT_TRUE(krypton.SaveTo({}));
  }
  {
    const auto sample = New();
    CCollPsatAdsorptiveData& gas = sample->GetGasCollectedData().GetPoAndT().GetPsatGas();
    EXPECT_EQ(gas.GetTypeId(), subset_type::SecondPsatAdsorptive);
    ASSERT_TRUE(gas.ReadFrom(Param(L"Krypton-hand.ADP")));
    EXPECT_EQ(gas.Name, L"Krypton");
    EXPECT_NEAR(gas.PsatTable.PoAt(77.35), 1.6, 1e-12);
    EXPECT_EQ(gas.GetTypeId(), subset_type::SecondPsatAdsorptive);

    // Saved as an adsorptive file, it is that file's one adsorptive, which any gas list can open.
    ASSERT_TRUE(gas.SaveTo(Param(L"Krypton-copy.ADP")));
    const auto copy = Open(L"Krypton-copy.ADP");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(test::BytesOf(*copy), StoredKrypton());
    EXPECT_FALSE(copy->GetSubsetFile()->HasSubset(subset_type::SecondPsatAdsorptive));

    // In the sample's file it keeps a type of its own beside the analysis gas.
    sample->GetGasCollectedData().SetPressurePoint(0, 0.2, 1.5, 0, true);
    ASSERT_TRUE(sample->SaveTo({}));
  }
  auto opened = OpenBestCoordSubset(&folders.manager, SamplePath(), EAccessMode::Edit);
  auto* sample = dynamic_cast<CGasAdsSample*>(opened.get());
  ASSERT_NE(sample, nullptr);
  EXPECT_TRUE(sample->GetSubsetFile()->HasSubset(subset_type::SecondPsatAdsorptive));
  EXPECT_EQ(sample->GetGasCollectedData().GetPoAndT().GetPsatGas().Name, L"Krypton");
  EXPECT_EQ(sample->GetAdsorptive().Formula, L"N2");
}

}  // namespace

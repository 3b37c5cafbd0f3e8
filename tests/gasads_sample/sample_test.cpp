#include <gmock/gmock.h>

#include "adsorptives/gas_fixture.h"
#include "analysis/samples/analysis_samples_data.h"
#include "foundation/storage/subset_file.h"
#include "foundation/storage/subset_registry.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "samples/sample_log.h"
#include "texts/analysis_setup.h"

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

}  // namespace

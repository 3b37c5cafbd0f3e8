#include <gtest/gtest.h>

#include "foundation/format.h"
#include "foundation/storage/storage_hooks.h"
#include "foundation/storage/subset_registry.h"
#include "report_model/export_opts.h"
#include "report_model/items/report_table_data.h"
#include "report_model/report_dest.h"
#include "report_model/report_hooks.h"
#include "report_model/report_model.h"
#include "samples/sample_reports.h"
#include "support/captured_messages.h"
#include "support/faulty_files.h"
#include "support/report_text.h"
#include "test_sample.h"
#include "texts/degas_conditions.h"
#include "texts/samples.h"
#include "units/base_units.h"

namespace {

/// Bytes stored as they are under a subset type.
class RawSubset final : public CCoordSubset {
 public:
  RawSubset(CCoordSubset* parent, SubsetType type, Bytes bytes) : CCoordSubset(parent), type_(type), bytes_(bytes) {}
  SubsetType GetTypeId() const override { return type_; }
  void SetDefaults() override {}
  bool ReadData(ByteReader&) override { return false; }
  bool WriteData(ByteWriter&) const override { return false; }
  bool Write(ByteWriter& out) const override { return out.Raw(bytes_), true; }

 private:
  SubsetType type_;
  Bytes bytes_;
};

class SampleTest : public testing::Test {
 protected:
  std::unique_ptr<TestSample> Open(EAccessMode mode, const CStr& name = L"a.SMP") {
    return std::make_unique<TestSample>(&files.manager, test::HomeFile(name), mode);
  }
  static CStr StatusOf(const TestSample& sample) { return sample.GetSubsetFile()->GetAttribute(attribute::Status); }

  /// The rows of a report table, with "|" between the cells.
  static std::vector<CStr> RowsOf(CReportDataItemBase* item) {
    const auto& table = dynamic_cast<CReportTableData&>(*item);
    std::vector<CStr> rows(table.GetRowCount());
    for (size_t row = 0; row < rows.size(); ++row) {
      for (int column = 0; column < table.GetColumnCount(); ++column) {
        rows[row].AppendWithSeparator(table.GetColumn(column)->GetCellText(row).Trim(), L"|");
      }
    }
    return rows;
  }

  test::CapturedMessages messages;
  test::DataFolders files;
  CReportModel model;
  CReportTypeData* page = model.AddReportTypeData(L"Options");
};

TEST_F(SampleTest, SavingDescribesTheFileAndTellsTheSinks) {
  struct Sink : CSampleBaseEvtNotify {
    void OnSampleWritten(const CFileSpec&, const CFileSpec& written) override { file = written; }
    CFileSpec file;
  } sink;
  auto sample = Open(EAccessMode::Edit);
  sample->SubstituteSequenceText();
  ASSERT_TRUE(sample->Save());
  EXPECT_EQ(sink.file, test::HomeFile(L"a.SMP"));
  sample.reset();

  sample = Open(EAccessMode::Read);
  const std::pair<AttributeId, const wchar_t*> expected[] = {
      {1, L"V01.00"}, {2, L"Sample"}, {3, L"8"}, {4, L"000-000"}, {9, L"Default"}};
  for (const auto& [id, text] : expected) EXPECT_EQ(sample->GetSubsetFile()->GetAttribute(id), text);
}

TEST_F(SampleTest, AnUnsavedStatusIsTakenBackAndACopyKeepsItsStatus) {
  ASSERT_TRUE(Open(EAccessMode::Edit)->Save());
  const auto reader = Open(EAccessMode::Read);
  Open(EAccessMode::Edit)->SetTypeWord(sample_status::Entered);
  EXPECT_EQ(StatusOf(*reader), L"8");

  auto editor = Open(EAccessMode::Edit);
  editor->SetTypeWord(sample_status::Entered);
  ASSERT_TRUE(editor->Save());
  editor.reset();
  EXPECT_EQ(StatusOf(*reader), L"4");

  ASSERT_TRUE(Open(EAccessMode::Read)->SaveTo(test::HomeFile(L"copy.SMP")));
  EXPECT_EQ(Open(EAccessMode::Read, L"copy.SMP")->GetTypeWord(), sample_status::Entered);
}

TEST_F(SampleTest, HoldersDecideWhoElseMayOpenTheFile) {
  using enum EAccessMode;
  struct Case {
    EAccessMode held;
    bool shown;
    EAccessMode wanted;
    bool opens;
  };
  const Case cases[] = {{Edit, true, Edit, false},       {Edit, false, Run, false},     {Edit, true, Run, true},
                        {Run, false, Run, false},        {Run, false, Edit, true},      {Exclusive, false, Edit, false},
                        {Edit, false, Exclusive, false}, {Update, true, Update, false}, {Exclusive, false, Read, true}};
  ASSERT_TRUE(Open(Edit)->Save());
  for (const Case& c : cases) {
    const auto holder = Open(c.held);
    holder->SetShownInWindow(c.shown);
    const auto second = Open(c.wanted);
    EXPECT_EQ(second->ReportOpenStatus(), c.opens) << &c - cases;
    EXPECT_EQ(second->IsOpenRefused(), !c.opens) << &c - cases;
  }
  EXPECT_EQ(messages.Count(text::SampleBusyForAnalysis), 3);
  EXPECT_EQ(messages.Count(text::SampleBusyForEditing), 3);

  test::WriteFile(test::HomeFile(L"junk.SMP"), "This is no sample file, and nobody else holds it open.");
  EXPECT_FALSE(Open(Edit, L"junk.SMP")->IsOpenRefused());
}

TEST_F(SampleTest, AnEditorAndAnAnalysisKeepEachOthersData) {
  auto editor = Open(EAccessMode::Edit);
  ASSERT_TRUE(editor->Save());
  editor->SetShownInWindow(true);
  auto run = Open(EAccessMode::Run);
  run->SetTypeWord(sample_status::Analyzing);
  run->SetCollectionMethod(L"Unit 1");
  run->GetSampleLog()->AddEntry(L"Started");
  ASSERT_TRUE(run->Save());
  EXPECT_EQ(editor->GetTypeWord(), sample_status::Analyzing);
  EXPECT_EQ(editor->GetSampleLog()->GetEntryCount(), 1);

  editor->SetLabel(L"Pt on alumina");
  ASSERT_TRUE(editor->Save());
  EXPECT_EQ(editor->data.sharedWrites, 1);

  run->SetTypeWord(sample_status::Complete);
  editor.reset();  // Must not take back the status that the analysis is about to save.
  ASSERT_TRUE(run->Save());
  run.reset();

  const auto saved = Open(EAccessMode::Read);
  EXPECT_EQ(saved->GetTypeWord(), sample_status::Complete);
  EXPECT_EQ(saved->GetLabel(), L"Pt on alumina");
  EXPECT_EQ(saved->GetCollectionMethod(), L"Unit 1");
  EXPECT_EQ(saved->GetSampleLog()->GetEntry(0).text, L"Started");
}

TEST_F(SampleTest, EveryFailedWriteFailsTheSave) {
  for (const EAccessMode mode : {EAccessMode::Edit, EAccessMode::Run}) {
    for (int goodChanges = 0;; ++goodChanges) {
      const CStr name = CStr::FromInt(static_cast<int>(mode) * 1000 + goodChanges) + L".SMP";
      ASSERT_TRUE(Open(EAccessMode::Edit, name)->Save());
      test::FaultyFiles faults;
      faults.RestrictTo(L".SMP");
      const auto sample = Open(mode, name);
      sample->GetSampleLog()->AddEntry(L"Line");
      faults.Inject(test::FaultyFiles::EFault::FailFromThenOn, goodChanges);
      const bool saved = sample->Save();
      ASSERT_EQ(saved, !faults.HasStruck()) << goodChanges;
      if (saved) break;
    }
  }
}

TEST_F(SampleTest, AVersion2LogIsGatheredFromItsBlocks) {
  const std::string line = std::string(36, '0') + "0100";
  auto sample = Open(EAccessMode::Edit);
  ASSERT_TRUE(sample->Save());
  const std::pair<SubsetType, std::string> entries[] = {
      {705, "02 0000 0200"}, {1100, "01 0200" + line + "41" + line + "42"}, {1101, "01 0100" + line + "43"}};
  for (const auto& [type, hex] : entries) {
    ASSERT_TRUE(sample->GetSubsetFile()->WriteSubset(RawSubset(sample.get(), type, test::Hex(hex))));
  }
  sample.reset();

  sample = Open(EAccessMode::Read);
  ASSERT_EQ(sample->GetSampleLog()->GetEntryCount(), 3);
  EXPECT_EQ(sample->GetSampleLog()->GetEntry(2).text, L"C");
}

TEST_F(SampleTest, NewNamesSkipExistingFilesAndTheSearchEnds) {
  auto counter = Open(EAccessMode::Edit);
  CFileSpec path = test::HomeFile(L"*.SMP");
  EXPECT_EQ(CopySampleText(path, counter.get(), counter.get()), 0u);
  EXPECT_EQ(path, test::HomeFile(L"000-000.SMP"));
  test::WriteFile(path, "taken");
  CopySampleText(path, counter.get(), counter.get());
  EXPECT_EQ(path, test::HomeFile(L"000-001.SMP"));
  counter.reset();
  counter = Open(EAccessMode::Edit);
  EXPECT_EQ(counter->GetInfoRef().Sequence, 1u);

  for (int i = 0; i < 10; ++i) test::WriteFile(test::HomeFile(CStr::FromInt(i) + L".SMP"), "taken");
  for (const wchar_t* idTemplate : {L"~", L"7"}) {
    counter->GetInfoRef().SetIDTemplate(idTemplate);
    CopySampleText(path, counter.get(), counter.get());
    EXPECT_TRUE(path.Exists());
  }
}

TEST_F(SampleTest, AMethodNamesTheSampleMadeFromIt) {
  auto method = Open(EAccessMode::Edit, L"quick.MTH");
  method->SetLabel(L"Quick $");
  ASSERT_TRUE(method->Save());

  const auto sample = Open(EAccessMode::Edit);
  ASSERT_TRUE(sample->LoadFromTemplate(method->GetFileSpec(), true));
  EXPECT_EQ(sample->GetLabel(), L"Quick 000-077");
  EXPECT_EQ(sample->information.MethodFile, L"Quick $");
}

TEST_F(SampleTest, AnUnreadableDegasFileLeavesTheConditionsAlone) {
  auto stored = CreateDegasCond(test::HomeFile(L"hot.DEG"), EAccessMode::Edit);
  stored->heatingTarget.SetValue(300);
  ASSERT_TRUE(stored->Save());
  EXPECT_EQ(stored->GetSubsetFile()->GetAttribute(attribute::DocumentTag), L"DgCond");
  stored.reset();

  const auto sample = Open(EAccessMode::Edit);
  EXPECT_TRUE(sample->degas.ImportFrom(test::HomeFile(L"hot.DEG")));
  test::WriteFile(test::HomeFile(L"junk.DEG"), "junk");
  EXPECT_FALSE(sample->degas.ImportFrom(test::HomeFile(L"junk.DEG")));
  EXPECT_FALSE(sample->degas.ImportFrom(test::HomeFile(L"missing.DEG")));
  EXPECT_EQ(sample->degas.heatingTarget.GetValue(), 300);
  EXPECT_EQ(messages.Count(text::NoDegasConditionsInFile), 2);
}

TEST_F(SampleTest, ReportsReachTheirDestinationOrTheOperatorIsToldWhyNot) {
  RegisterSubsetCreator<TestSample>(subset_type::ChemSample, ESubsetPriority::Sample);
  std::vector<CStr> titles;
  GetReportHooks().openReportWindow = [&](std::unique_ptr<CReportModel> report, const CReportDest&, const CFileSpec&) {
    titles.push_back(report->GetTitle());
    return true;
  };
  const auto sample = Open(EAccessMode::Edit);
  ASSERT_TRUE(sample->Save());
  CallSampleOfFile(sample->GetFileSpec(), {});
  CallSampleOfFile(test::HomeFile(L"missing.SMP"), {});
  EXPECT_EQ(messages.Count(text::SampleHasNoReports), 1);
  EXPECT_EQ(messages.Count(text::NotASampleFile), 1);

  sample->SetTypeWord(sample_status::Complete);
  CallSampleOfFile(sample->GetFileSpec(), {});
  sample->OpenDataReport({}, 0);
  ASSERT_EQ(titles.size(), 2u);
  EXPECT_TRUE(titles[0].EndsWith(L"/a.SMP"));
  EXPECT_EQ(titles[1], L"Data: a.SMP");
}

TEST_F(SampleTest, ASampleNeverSavedIsNamedByItsWindowWhenItHasNoReports) {
  // A new sample's proposed file does not exist yet; its window, and so its reports, call it "Untitled 1".
  const auto sample = Open(EAccessMode::Edit, L"000-000.SMP");
  GetStorageHooks().getUntitledName = [&](const CFileSpec& file) {
    return file == sample->GetFileSpec() ? CStr(L"Untitled 1") : CStr();
  };
  std::vector<CStr> titles;
  GetReportHooks().openReportWindow = [&](std::unique_ptr<CReportModel> report, const CReportDest&, const CFileSpec&) {
    titles.push_back(report->GetTitle());
    return true;
  };
  EXPECT_FALSE(OpenSampleReport(*sample, {}));
  ASSERT_EQ(messages.Shown().size(), 1U);
  EXPECT_EQ(messages.Shown().front(), CStr(LoadFormat(text::SampleHasNoReports) % L"Untitled 1"));
  sample->OpenDataReport({}, 0);
  ASSERT_EQ(titles.size(), 1U);
  EXPECT_EQ(titles[0], L"Data: Untitled 1");
}

TEST_F(SampleTest, PartsListThemselvesInAReport) {
  const auto sample = Open(EAccessMode::Edit);
  sample->SetLabel(L"Pt");
  sample->information.Omit3 = true;
  sample->information.Mass = CSampleMass(CSampleMass::EMassType::Calculated, 0.75, 12.25, 2);
  EXPECT_EQ(RowsOf(sample->information.AddToReport(page, model, {}, nullptr)),
            (std::vector<CStr>{L"Method:|Default", L"Sample:|Pt", L"Operator:", L"Mass type:|Calculated",
                               L"Empty tube:|12.2500 g", L"Sample + tube:|13.0000 g", L"Sample mass:|0.7500 g",
                               L"Density:|2.000 g/cm³", L"Type of data:|Automatically collected", L"Instrument type:",
                               L"Comments:"}));

  CSampleLog& log = *sample->GetSampleLog();
  EXPECT_EQ(RowsOf(log.AddToReport(page, model, {}, nullptr)), std::vector<CStr>{L""});
  for (int i = 0; i < 2500; ++i) log.AddEntry({}, CStr::FromInt(i));
  const auto lines = RowsOf(log.AddToReport(page, model, {}, nullptr));
  EXPECT_EQ(lines.size(), 2000u);
  EXPECT_EQ(lines.front(), L"500");

  EXPECT_EQ(RowsOf(sample->degas.AddToReport(page, model, {}, nullptr)),
            std::vector<CStr>{L"Backfill sample tube:|Yes"});
  auto features = std::make_shared<CProductFeatureSet>();
  features->Set(EFeature::DegasSteps, true);
  RegisterProductFeatures(L"Steps", features);
  sample->SetFeatureMap(L"Steps");
  EXPECT_EQ(RowsOf(sample->degas.AddToReport(page, model, {}, nullptr)), std::vector<CStr>{L"1|303|10|10"});
}

// A degas unit's vacuum level is typed as its leading digit, but shown to six places: 1 mmHg is 0.1333224 kPa, which
// its edit text would round to 1e-001.
TEST_F(SampleTest, DegasConditionsShowTheVacuumLevelAsItIsDisplayedInEveryUnit) {
  const auto sample = Open(EAccessMode::Edit);
  auto features = std::make_shared<CProductFeatureSet>();
  features->Set(EFeature::DegasSteps, true);
  RegisterProductFeatures(L"Degas unit", features);
  sample->SetFeatureMap(L"Degas unit");
  ASSERT_EQ(sample->degas.GetDegasMode(), EDegasMode::DegasUnit);
  sample->degas.vacuumLevel.SetValue(1);

  const auto vacuumRow = [&] {
    CReportModel report;
    CReportTypeData* options = report.AddReportTypeData(L"Options");
    sample->degas.AddToReport(options, report, {}, nullptr);
    return test::PageRows(*options).filter("Vacuum level:");
  };
  EXPECT_EQ(vacuumRow(), QStringList{"Vacuum level: 1.000000e+000 mmHg"});
  GetBaseUnits().SetActiveUnit(GasPressure_T::Instance(), EUnit::KPa);
  EXPECT_EQ(vacuumRow(), QStringList{"Vacuum level: 1.333224e-001 kPa"});
}

}  // namespace

#include "script_document_test.h"

TEST_F(ScriptDocumentTest, AFileThatIsNoTestLeavesADocumentWithoutParts) {
  // A document that was refused its file must stand defaults and saving without its parts.
  const auto refused = std::make_unique<CScrSample>(kDegas, &folders.manager, CFileSpec(), EAccessMode::Edit, false);
  EXPECT_FALSE(refused->IsValid());
  refused->SetDefaults();
  EXPECT_FALSE(refused->Save());
  EXPECT_FALSE(refused->HasReports());
}

TEST_F(ScriptDocumentTest, AFileThatDoesNotOpenIsNamedWithItsError) {
  { ASSERT_TRUE(Open()->Save()); }
  const std::string whole = test::ReadText(test::HomeFile(L"test.DAV-529"));
  test::WriteFile(test::HomeFile(L"test.DAV-529"), whole.substr(0, whole.size() / 3));
  EXPECT_FALSE(Open(L"test.DAV-529", EAccessMode::Read)->IsValid());
  // The file layer tells what it found, and the test says that it did not open.
  ASSERT_EQ(messages.Count(text::ScriptTestOpenFailed), 1);
  const CStr told = messages.Shown().back();
  EXPECT_TRUE(test::MatchesText(told, text::ScriptTestOpenFailed));
  EXPECT_GE(told.Find(test::HomeFile(L"test.DAV-529").GetPath()), 0);
  EXPECT_GE(told.Find(L"(error " + CStr::FromInt(file_error::BeyondEnd) + L")"), 0) << told.ToUtf8();

  // One that only looks at a file does not say so.
  messages.Clear();
  const CScrSample probe(kDegas, &folders.manager, test::HomeFile(L"test.DAV-529"), EAccessMode::Read, false);
  EXPECT_FALSE(probe.IsValid());
  EXPECT_EQ(messages.Count(text::ScriptTestOpenFailed), 0);
}

TEST_F(ScriptDocumentTest, ATestWhoseRecordedRowsAreNotAllInItsFileDoesNotOpenAsWhole) {
  const CFileSpec path = test::HomeFile(L"rows.DAV-529");
  const auto entry = [](std::uint32_t time) {
    ByteWriter out;
    out.Write(time, 1.5F, 2.5F);
    return out.Take();
  };
  {
    const auto document = Open(L"rows.DAV-529");
    for (std::uint32_t time = 1; time <= 3; ++time)
      ASSERT_TRUE(document->GetScrCollectedData().GetTable(0).AddEntry(entry(time), 2));
    ASSERT_TRUE(document->Save());
  }
  // Whole, it opens with its rows.
  EXPECT_EQ(Open(L"rows.DAV-529", EAccessMode::Read)->GetScrCollectedData().GetTable(0).GetEntryCount(), 3U);
  EXPECT_EQ(messages.Count(text::ScriptTestOpenFailed), 0);

  const CFileSpec damaged = test::HomeFile(L"damaged.DAV-529");
  const struct {
    const char* what;
    std::function<bool(SubsetStore&)> damage;
  } cases[] = {
      {"block lost",
       [](SubsetStore& store) {
         const auto record = store.Read(subset_type::ScriptTestData);
         store.Remove(CScrCollectedData::kFirstBlockType);
         return record && store.Write(subset_type::ScriptTestData, *record);
       }},
      {"block cut short",
       [](SubsetStore& store) {
         ByteWriter shorter;  // Two of the three rows that the table counts.
         shorter.Write(std::uint8_t{1}, std::uint16_t{2}, std::uint16_t{2});
         for (std::uint32_t time = 1; time <= 2; ++time) shorter.Write(time, 1.5F, 2.5F);
         return store.Write(CScrCollectedData::kFirstBlockType, shorter.Data());
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(damaged.GetPath().ToQString());
    ASSERT_TRUE(QFile::copy(path.GetPath().ToQString(), damaged.GetPath().ToQString()));
    {
      SubsetStore store(damaged.GetPath().Str());
      ASSERT_TRUE(store.Open(false));
      store.SetSegmentBoundary(CScrSample::kSegmentBoundary);
      ASSERT_TRUE(c.damage(store));
      ASSERT_TRUE(store.Sync());
    }
    messages.Clear();
    EXPECT_FALSE(Open(L"damaged.DAV-529", EAccessMode::Read)->IsValid());
    ASSERT_EQ(messages.Count(text::ScriptTestOpenFailed), 1);
    EXPECT_GE(messages.Shown().back().Find(damaged.GetPath()), 0);

    // Asked for its reports, the operator hears once why it did not open, and not that it is no sample.
    RegisterScriptTestDocument(kDegas);
    messages.Clear();
    CallSampleOfFile(damaged, {}, false, true);
    EXPECT_EQ(messages.Count(text::ScriptTestOpenFailed), 1);
    EXPECT_EQ(messages.Count(text::NotASampleFile), 0);
    EXPECT_EQ(messages.Shown().size(), 1U);
  }
  // So is one cut short, which the file layer refuses as its directory is lost (the first case), or finds damaged as
  // the test reads what lies past the directory, which a new file places before its first entry at 14,566 bytes; the
  // last case loses no more than the attributes.
  const Bytes whole = test::ReadFile(path);
  ASSERT_GT(whole.size(), 14566U);
  RegisterScriptTestDocument(kDegas);
  for (const std::size_t kept : {whole.size() / 3, (14566 + whole.size()) / 2, whole.size() - 1}) {
    SCOPED_TRACE(kept);
    test::WriteFile(damaged, ByteSpan(whole).first(kept));
    messages.Clear();
    CallSampleOfFile(damaged, {}, false, true);
    ASSERT_EQ(messages.Shown().size(), 1U);
    EXPECT_GE(messages.Shown().front().Find(L"(error 1002)"), 0);
    EXPECT_EQ(messages.Count(text::NotASampleFile), 0);
  }
  // A file that holds no test at all is still named as no sample.
  messages.Clear();
  test::WriteFile(test::HomeFile(L"text.DAV-529"), "not a test");
  CallSampleOfFile(test::HomeFile(L"text.DAV-529"), {});
  EXPECT_EQ(messages.Count(text::NotASampleFile), 1);
  EXPECT_EQ(messages.Shown().size(), 1U);
}

TEST_F(ScriptDocumentTest, ATestSavedUnderAnotherNameGoesOnInThatFile) {
  const auto read = [&](const CStr& name) {
    return std::make_unique<CScrSample>(kDegas, &folders.manager, test::HomeFile(name), EAccessMode::Read);
  };
  // A new test, and one that has a file already.
  for (const bool saved : {false, true}) {
    SCOPED_TRACE(saved);
    auto document = Open(L"source.DAV-529");
    if (saved) {
      ASSERT_TRUE(document->Save());
    }
    document->GetAnalysisCond().title = L"Copied";
    ASSERT_TRUE(document->SaveTo(test::HomeFile(L"copy.DAV-529")));
    ASSERT_EQ(document->GetFileSpec(), test::HomeFile(L"copy.DAV-529"));
    // Others read the new file while the test is open in it.
    ASSERT_TRUE(read(L"copy.DAV-529")->IsValid());
    EXPECT_EQ(read(L"copy.DAV-529")->GetAnalysisCond().title, L"Copied");

    // Saved there again, it replaces the segments that it wrote there.
    document->GetReportOptions().title = L"Again";
    ASSERT_TRUE(document->Save());
    EXPECT_EQ(CountSegments(*document->GetSubsetFile()), 2);
    document.reset();
    EXPECT_EQ(read(L"copy.DAV-529")->GetReportOptions().title, L"Again");
  }
  // The first file stays as it was.
  const auto source = read(L"source.DAV-529");
  ASSERT_TRUE(source->IsValid());
  EXPECT_EQ(source->GetAnalysisCond().title, L"Script Test Conditions");
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(ScriptDocumentTest, ACopyElsewhereLeavesTheTestWithItsOwnSegments) {
  const auto document = Open();
  ASSERT_TRUE(document->Save());
  // The conditions alone, and the whole test into a file that cannot be written.
  ASSERT_TRUE(document->GetAnalysisCond().SaveTo(test::HomeFile(L"alone.SAC-529")));
  {
    test::FaultyFiles files;
    files.RestrictTo(L"full.DAV-529");
    files.Inject(test::FaultyFiles::EFault::FailFromThenOn);
    EXPECT_FALSE(document->SaveTo(test::HomeFile(L"full.DAV-529")));
  }
  messages.Clear();
  EXPECT_EQ(document->GetFileSpec(), test::HomeFile(L"test.DAV-529"));
  // Saved in place, the test replaces its own segments rather than adding to them.
  ASSERT_TRUE(document->Save());
  EXPECT_EQ(CountSegments(*document->GetSubsetFile()), 2);
  const CScrAnalysisCond alone(kDegas, &folders.manager, test::HomeFile(L"alone.SAC-529"), EAccessMode::Read);
  EXPECT_TRUE(alone.IsValid());
}

TEST_F(ScriptDocumentTest, ASaveStruckAtAnyChangeLeavesTheStepsAndReportsReadable) {
  {
    const auto document = Open();
    AddAStepAndAReport(*document);
    ASSERT_TRUE(document->Save());
  }
  test::FaultyFiles files;
  files.RestrictTo(L"test.DAV-529");
  for (int change = 0, struck = true; struck; ++change) {
    SCOPED_TRACE(change);
    {
      // A full disk from this change on, and the program gone before it has room again: the file as a crash leaves it.
      const auto document = Open();
      document->GetAnalysisCond().title = L"Title " + CStr::FromInt(change);
      document->GetReportOptions().title = L"Reports " + CStr::FromInt(change);
      files.Inject(test::FaultyFiles::EFault::FailFromThenOn, change);
      const bool saved = document->Save();
      EXPECT_NE(saved, files.HasStruck());
      struck = files.HasStruck();
    }
    files.Heal();
    messages.Clear();
    const auto reopened = Open(L"test.DAV-529", EAccessMode::Read);
    ASSERT_TRUE(reopened->IsValid());
    EXPECT_EQ(reopened->GetAnalysisCond().GetScript().GetStepCount(), 1);
    EXPECT_EQ(reopened->GetReportOptions().GetReportList().GetCount(), 1);
  }
  // The next save that has room leaves no segment behind that the crashes left.
  const auto document = Open();
  document->GetAnalysisCond().title = L"Room again";
  ASSERT_TRUE(document->Save());
  EXPECT_EQ(CountSegments(*document->GetSubsetFile()), 2);
}

// A conditions or report options file that does not hold its part whole does not open as an empty one, which an import
// would have taken as no steps or reports; it names the file once, and what to choose.
TEST_F(ScriptDocumentTest, APartWhoseFileDoesNotHoldItWholeIsNotValidAndSaysSo) {
  {
    const auto document = Open();
    AddAStepAndAReport(*document);
    ASSERT_TRUE(document->Save());
    ASSERT_TRUE(document->GetAnalysisCond().SaveTo(test::HomeFile(L"whole.SAC-529")));
    ASSERT_TRUE(document->GetReportOptions().SaveTo(test::HomeFile(L"whole.SRO-529")));
    ASSERT_TRUE(document->GetAnalysisCond().SaveTo(test::HomeFile(L"bodyless.SAC-529")));
  }
  {
    // The entry stays, naming a body that is gone.
    const CScrAnalysisCond part(kDegas, &folders.manager, test::HomeFile(L"bodyless.SAC-529"), EAccessMode::Edit);
    ASSERT_TRUE(part.IsValid());
    part.GetSubsetFile()->RemoveSubset(part.GetSegmentType());
    ASSERT_TRUE(part.GetSubsetFile()->WriteAttributes());
    ASSERT_TRUE(part.GetSubsetFile()->Sync());
  }
  const std::string conditions = test::ReadText(test::HomeFile(L"whole.SAC-529"));
  const std::string reports = test::ReadText(test::HomeFile(L"whole.SRO-529"));
  std::string junk(3000, '\0');
  for (std::size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<char>(i * 7919 % 251);
  enum class EToldBy { Nobody, FileLayer, Part };
  struct Case {
    const wchar_t* name;
    std::string bytes;  ///< Empty: the file as it was saved.
    bool asConditions;
    EToldBy told;
  };
  const std::vector<Case> cases = {
      {L"whole.SAC-529", {}, true, EToldBy::Nobody},
      {L"whole.SRO-529", {}, false, EToldBy::Nobody},
      {L"cut.SAC-529", conditions.substr(0, conditions.size() / 2), true, EToldBy::FileLayer},
      {L"junk.SAC-529", junk, true, EToldBy::Part},
      {L"reports.SAC-529", reports, true, EToldBy::Part},
      {L"conditions.SRO-529", conditions, false, EToldBy::Part},
      {L"bodyless.SAC-529", {}, true, EToldBy::Part},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(CStr(c.name).ToUtf8());
    const CFileSpec file = test::HomeFile(c.name);
    if (!c.bytes.empty()) test::WriteFile(file, c.bytes);
    messages.Clear();
    std::unique_ptr<CScrSegmentPart> part;
    if (c.asConditions)
      part = std::make_unique<CScrAnalysisCond>(kDegas, &folders.manager, file, EAccessMode::Read);
    else
      part = std::make_unique<CScrReportOpt>(kDegas, &folders.manager, file, EAccessMode::Read);
    EXPECT_EQ(part->IsValid(), c.told == EToldBy::Nobody);
    part->ReportOpenStatus();
    const std::vector<CStr> shown = messages.Shown();
    const std::size_t expected = c.told == EToldBy::Nobody ? 0U : 1U;
    EXPECT_EQ(shown.size(), expected);
    if (shown.size() != expected) continue;
    if (c.told == EToldBy::Nobody) {
      if (c.asConditions) {
        EXPECT_EQ(static_cast<CScrAnalysisCond&>(*part).GetScript().GetStepCount(), 1);
      } else {
        EXPECT_EQ(static_cast<CScrReportOpt&>(*part).GetReportList().GetCount(), 1);
      }
      continue;
    }
    EXPECT_GE(shown[0].Find(file.GetPath()), 0) << shown[0].ToUtf8();
    if (c.told == EToldBy::FileLayer) continue;
    EXPECT_TRUE(test::MatchesText(
        shown[0], c.asConditions ? text::ScriptConditionsOpenFailed : text::ScriptReportOptionsOpenFailed))
        << shown[0].ToUtf8();
  }
}

// Loading a part from a file that does not hold it whole keeps the steps and title that it had.
TEST_F(ScriptDocumentTest, APartLoadedFromAFileThatDoesNotHoldItKeepsItsOwn) {
  const auto document = Open();
  CScrAnalysisCond& conditions = document->GetAnalysisCond();
  auto step = MakeRecordStep(L"Store", {0, 5}, test::StoreStep);
  step->RegisterBlocks(conditions.GetScript().GetBlockList());
  conditions.GetScript().InsertStep(std::move(step), 0);
  conditions.title = L"Mine";
  ASSERT_TRUE(document->GetReportOptions().SaveTo(test::HomeFile(L"whole.SRO-529")));
  ASSERT_TRUE(conditions.SaveCopyTo(test::HomeFile(L"whole.SAC-529")));
  const std::string whole = test::ReadText(test::HomeFile(L"whole.SAC-529"));
  test::WriteFile(test::HomeFile(L"reports.SAC-529"), test::ReadText(test::HomeFile(L"whole.SRO-529")));
  test::WriteFile(test::HomeFile(L"cut.SAC-529"), whole.substr(0, whole.size() * 3 / 4));
  for (const wchar_t* name : {L"reports.SAC-529", L"cut.SAC-529"}) {
    SCOPED_TRACE(CStr(name).ToUtf8());
    EXPECT_FALSE(conditions.ReadFrom(test::HomeFile(name), EAccessMode::Read));
    EXPECT_EQ(conditions.title, L"Mine");
    ASSERT_EQ(conditions.GetScript().GetStepCount(), 1);
    EXPECT_EQ(conditions.GetScript().GetStep(0)->GetBlockName(), L"Store");
  }
  // The whole file still reads.
  conditions.title = L"Changed";
  EXPECT_TRUE(conditions.ReadFrom(test::HomeFile(L"whole.SAC-529"), EAccessMode::Read));
  EXPECT_EQ(conditions.title, L"Mine");
  EXPECT_EQ(conditions.GetScript().GetStepCount(), 1);
}

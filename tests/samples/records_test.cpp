#include <gtest/gtest.h>

#include "foundation/option_flags.h"
#include "foundation/profile.h"
#include "samples/user_parameter.h"
#include "support/captured_messages.h"
#include "test_sample.h"
#include "texts/samples.h"

namespace {

using test::BytesOf;
using test::Hex;
using test::ReadAll;

/// An information record as each version stored it.
Bytes InformationRecord(int version, double density = 2.5) {
  ByteWriter out;
  const auto narrow = [&](const CStr& text, size_t oldest, size_t later) {
    out.FixedNarrow(text, version < 2 ? oldest : later);
  };
  const auto texts = [&](std::initializer_list<CStr> list) {
    std::ranges::for_each(list, [&](auto& t) { out.Str(t); });
  };
  out.U8(version);
  if (version < 18) out.F64(0.5);
  out.U16(1);
  if (version < 15) {
    narrow(L"Pt", 40, 51), narrow(L"Ann", 40, 41), narrow(L"Bob", 40, 41);
    out.Raw(Hex("0000 0100"));
    narrow(L"A:", 40, 21), narrow(L"B:", 40, 21), narrow(L"C:", 40, 21);
    if (version >= 4) out.FixedNarrow(L"Dry", version == 4 ? 255 : 512);
  } else {
    texts({L"Pt", L"Ann", L"Bob", L"123"});
    out.Raw(Hex("0000 0100 0000"));
    texts({L"A:", L"B:", L"C:", L"D:", L"Dry"});
  }
  if (version == 18) out.Raw(Hex("01 00000000")), out.Write(0.5, 1.0, 1.5);
  if (version >= 6) out.F64(density), out.U16(7);
  for (int i = 1; version >= 9 && i <= 676; ++i) out.Str(i == 676 ? L"zz" : L"");
  if (version >= 10) texts({L"x1", L"x2"});
  if (version >= 11) texts({L"x3", L"x4"}), out.Zeros(18);
  if (version >= 12 && version < 15) out.U16(0), out.FixedNarrow(L"123", 41), out.FixedNarrow(L"D:", 21);
  if (version == 14) out.FixedNarrow(L"ab", 3);
  if (version >= 15) out.Str(L"ab");
  if (version >= 17) out.Str(L"Quick");
  return out.Take();
}

TEST(SampleInformation, ReadsEveryVersion) {
  for (int version = 1; version <= 18; ++version) {
    SCOPED_TRACE(version);
    const auto since = [&](int first, const wchar_t* text) { return CStr(version >= first ? text : L""); };
    TestInformation information;
    ASSERT_TRUE(ReadAll(information, InformationRecord(version)));
    EXPECT_EQ(information.StatusWord, CollectedDataType::Entered);
    EXPECT_EQ(information.FieldValue, (std::array<CStr, 4>{L"Pt", L"Ann", L"Bob", since(12, L"123")}));
    EXPECT_EQ(information.Prompt, (std::array<CStr, 4>{L"A:", L"B:", L"C:", since(12, L"D:")}));
    EXPECT_TRUE(information.IsFieldOmitted(3) && !information.IsFieldOmitted(2));
    EXPECT_EQ(information.IsFieldOmitted(4), version < 12);
    EXPECT_EQ(information.Comment, since(4, L"Dry"));
    EXPECT_EQ(information.Mass.GetSampleMass(), 0.5);
    EXPECT_EQ(information.Mass.GetDensity(), version >= 6 ? 2.5 : 1);
    EXPECT_EQ(information.SuffixText.back(), since(9, L"zz"));
    EXPECT_EQ(information.ExtraText[1] + information.ExtraText[3], since(10, L"x2") + since(11, L"x4"));
    EXPECT_EQ(information.CodeText, since(14, L"ab"));
    EXPECT_EQ(information.MethodFile, since(17, L"Quick"));
  }
}

TEST(SampleInformation, WritesTheNewestVersionAndFallsBackToDefaults) {
  TestInformation information;
  Bytes record = InformationRecord(18);
  ASSERT_TRUE(ReadAll(information, record));
  EXPECT_EQ(BytesOf(information), record);

  ASSERT_TRUE(ReadAll(information, InformationRecord(6, 0.0005)));
  EXPECT_EQ(information.Mass.GetDensity(), 1);
  record.pop_back();
  EXPECT_FALSE(ReadAll(information, record));
  EXPECT_EQ(information.GetLabel(), L"$");
  EXPECT_EQ(information.Mass.GetTotalMass(), 2);
}

TEST(SampleInformation, AuditModeTakesThePromptsFromTheSettings) {
  WriteProfileStringAt(GetSettingsFile(), EProfileSection::Private, L"Prompt2", L"Chemist:");
  WriteProfileStringAt(GetSettingsFile(), EProfileSection::Private, L"Omit2", L"YES");
  SetOption(EOption::LogonAndAudit);
  TestInformation information;
  ASSERT_TRUE(ReadAll(information, InformationRecord(18)));
  EXPECT_EQ(information.GetPrompt(2), L"Chemist:");
  EXPECT_TRUE(information.IsFieldOmitted(2));
  EXPECT_FALSE(information.IsFieldOmitted(3));
}

TEST(SampleInformation, SuffixIndexComesFromTheFileName) {
  test::DataFolders files;
  const std::pair<const wchar_t*, int> cases[] = {{L"123456aa", 1},  {L"123456AZ", 26}, {L"123456zz", 676},
                                                  {L"123456b7", 26}, {L"12345678", 0},  {L"123456a", 0}};
  for (const auto& [name, index] : cases) {
    EXPECT_EQ(TestSample(&files.manager, test::HomeFile(CStr(name) + L".SMP"), EAccessMode::Edit).GetNameSequence(),
              index);
  }
}

TEST(UserParameters, ReadBothVersionsAndNumberTheirDefaults) {
  CUserParameter parameter;
  ASSERT_TRUE(ReadAll(parameter, Hex("01 7048 0000000000000000000000000000 0000000000001C40 0000")));
  EXPECT_EQ(BytesOf(parameter), Hex("02 E0 0100 06000000 7000 4800 0000 0000000000001C40 0000"));

  CUserParameterList list, copy;
  EXPECT_EQ(list[2].name, L"Parameter 3");
  list[1] = parameter;
  ASSERT_TRUE(ReadAll(copy, BytesOf(list)));
  EXPECT_TRUE(copy[0].omit && !copy[1].omit);
}

TEST(CollectedData, ReadsItsThreeLayouts) {
  const std::string stamps(72, '0');
  const std::string text = "E0 0100 04000000 5500 0000";
  const std::string newest = "01 E0 0200 08 0100 0300" + text + "E0 0100 00000000" + text + "0100" + stamps;
  TestData data;
  for (const std::string& record : {newest, "01 E0 0100 08 0100" + text + "0100" + stamps,
                                    "01 08 0100 55" + std::string(46, '0') + "0100" + stamps}) {
    ASSERT_TRUE(ReadAll(data, Hex(record)));
    EXPECT_EQ(data.GetKindLetter(), 'I');
    EXPECT_EQ(data.GetCollectionMethod(), L"U");
    EXPECT_EQ(data.GetOptionWord(), 1);
    EXPECT_EQ(data.GetSourceIndex(), record == newest ? 3 : 0);
    if (record == newest) {
      EXPECT_EQ(BytesOf(data), Hex(newest));
    }
  }
}

TEST(SampleLog, ReadsOldLinesAndRefusesAnImpossibleCount) {
  const std::string stamp(36, '0');
  CSampleLog log(nullptr);
  ASSERT_TRUE(ReadAll(log, Hex("01 0000 0100" + stamp + "0200 4F4B")));
  EXPECT_EQ(BytesOf(log), Hex("03 0000 01000000" + stamp + "E0 0100 06000000 4F00 4B00 0000"));
  EXPECT_FALSE(ReadAll(log, Hex("03 0000 FFFFFFFF" + stamp + "0200 4F4B")));
  EXPECT_EQ(log.GetEntryCount(), 0);
}

TEST(SampleId, CountsThroughItsTemplate) {
  test::CapturedMessages messages;
  NewSampleIDControl id(nullptr);
  EXPECT_EQ(id.DefaultFileName(), L"000-000");
  EXPECT_EQ(id.MakeFileName(true, L"Pt"), L"Pt 000-001");

  for (const auto& [last, first] : {std::pair{L"999-999", L"000-000"}, {L"A04294967295", L"A00000000000"}}) {
    ASSERT_TRUE(id.SetFromExample(last));
    EXPECT_EQ(id.MakeSampleID(), last);
    EXPECT_EQ(id.MakeFileName(true, {}), first);
  }
  EXPECT_EQ(messages.Count(text::SequenceRestarted), 2);
  EXPECT_FALSE(id.SetFromExample(L"4294967296"));

  id.SetIDTemplate(L"..\\~");
  EXPECT_EQ(id.ExpandFileNameTemplate(L"../$"), L"____0");
}

TEST(SampleId, ReadsOlderVersions) {
  const std::string empty = "E0 0100 00000000";
  for (const std::string& record : {"01 05000000 7E7E00000000000000" + std::string(2 * 133, '0'),
                                    "03 05000000 E0 0100 06000000 7E00 7E00 0000" + empty + empty + empty}) {
    NewSampleIDControl id(nullptr);
    id.FileNameTemplate = L"old $";
    ASSERT_TRUE(ReadAll(id, Hex(record)));
    EXPECT_EQ(id.DefaultFileName(), L"05");
  }
}

Bytes DegasRecord(int version, int stepVersion) {
  ByteWriter out;
  out.U8(version);
  version >= 5 ? out.Str(L"Hot") : out.FixedNarrow(L"Hot", 51);
  out.U8(2);
  out.U16(stepVersion > 0);
  if (stepVersion > 0) {
    out.U8(stepVersion);
    stepVersion == 1 ? out.U16(900) : out.F64(450);
    stepVersion <= 2 ? out.U16(7) : out.F64(7);
    if (stepVersion >= 3) out.F64(2);
    if (stepVersion >= 4) out.F64(7);
    out.U16(45);
  }
  out.U16(0);
  if (version == 2) return out.Take();
  out.U16(0);
  out.Write(1.0, 40.0, 3.0, 4.0, version >= 6 ? 0.2 : 200.0, 60.0, 6.0, 150.9, std::uint16_t{90}, 50.0,
            std::uint16_t{0});
  if (version >= 4) out.U16(1);
  if (version == 6) out.Zeros(4);
  return out.Take();
}

TEST(DegasConditions, ReadEveryVersion) {
  for (const auto& [version, stepVersion] : {std::pair{2, 1}, {3, 1}, {4, 2}, {5, 3}, {6, 4}, {7, 4}}) {
    SCOPED_TRACE(version);
    CDegasCond degas(nullptr);
    ASSERT_TRUE(ReadAll(degas, DegasRecord(version, stepVersion)));
    EXPECT_EQ(degas.description, L"Hot");
    EXPECT_EQ(degas.GetStepSoakTemp(0).GetValue(), 450);
    EXPECT_EQ(degas.GetStepRampRate(0).GetValue(), 7);
    EXPECT_EQ(degas.steps.GetAt(0).mantleRampRate.GetValue(), 7);
    EXPECT_EQ(degas.GetStepSoakTime(0).GetValue(), 45);
    EXPECT_EQ(degas.vacuumLevel.GetValue(), version >= 3 ? 0.2 : 1);
    EXPECT_EQ(degas.vacuumSetPoint.GetValue(), version >= 3 ? 200 : 10);
    EXPECT_EQ(degas.holdPressure.GetValue(), version >= 3 ? 50 : 100);
    EXPECT_EQ(degas.backfillType == CDegasCond::EBackfillType::Wait, version >= 4);
    if (version >= 6) {
      EXPECT_EQ(BytesOf(degas), DegasRecord(7, 4));
    }
  }
}

TEST(DegasConditions, WithoutStepsGainOneFromTheHeatingPhase) {
  CDegasCond degas(nullptr);
  ASSERT_TRUE(ReadAll(degas, DegasRecord(7, 0)));
  ASSERT_EQ(degas.GetStepCount(), 1);
  EXPECT_EQ(degas.GetStepSoakTemp(0).GetValue(), 150);
  EXPECT_EQ(degas.GetStepRampRate(0).GetValue(), 6);
  EXPECT_EQ(degas.GetStepSoakTime(0).GetValue(), 90);
  EXPECT_FALSE(ReadAll(degas.steps, Hex("02 0600 0000")));
}

}  // namespace

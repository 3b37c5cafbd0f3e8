// Records of older instruments: the checks that refuse them, their dates, and what the measured data takes of them.

#include "gasads_sample/collected/legacy_records.h"

#include <gmock/gmock.h>

#include <QByteArray>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>

#include "collected_fixture.h"
#include "support/environment.h"
#include "support/legacy_records.h"

using test::LegacyRecord;
using test::Local;
using test::LocalTime;
using testing::ElementsAre;

namespace {

TEST(LegacyDates, ReadNumericAndNamedDatesWithTheirCentury) {
  struct Case {
    const char* date;
    const char* time;
    bool dayFirst;
    LocalTime expected;
  };
  const Case cases[] = {
      {"03/15/98", "14:05:09", false, {1998, 3, 15, 14, 5, 9}},
      {"15/03/98", "14:05:09", true, {1998, 3, 15, 14, 5, 9}},
      {"Mar 15 02", "00:00:00", false, {2002, 3, 15, 0, 0, 0}},
      {"Xyz 15 02", "00:00:00", false, {2002, 1, 15, 0, 0, 0}},
      {"Dec 31 99", "23:59:59", true, {1999, 12, 31, 23, 59, 59}},
      {"01/02/79", "10:00:00", false, {2079, 1, 2, 10, 0, 0}},
      {"01/02/80", "10:00:00", false, {1980, 1, 2, 10, 0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Local(ParseLegacyDateTime(c.date, c.time, c.dayFirst).value()), c.expected) << c.date << " " << c.time;
  }
  EXPECT_EQ(LegacyTwoDigits("42abc"), 42);
}

/// Puts the process into a time zone for the test's lifetime, and back into the one it had.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) : before_(qgetenv("TZ")) {
    qputenv("TZ", zone);
    tzset();
  }
  ~ScopedTimeZone() {
    qputenv("TZ", before_);
    tzset();
  }

 private:
  QByteArray before_;
};

TEST(LegacyDates, AreTheLocalTimeThatTheClockShowedInSummerAndWinter) {
  // In Berlin 15 June 1998 14:05:09 is summer time, 12:05:09 UTC (897 912 309 s after 1970); 15 December 1998
  // 14:05:09 is winter time, 13:05:09 UTC (913 727 109 s). In New York the same clock times are 18:05:09 UTC
  // (897 933 909 s) and 19:05:09 UTC (913 748 709 s).
  struct Case {
    const char* zone;
    const char* date;
    std::int64_t expected;
  };
  const Case cases[] = {{"Europe/Berlin", "15/06/98", 897912309},
                        {"Europe/Berlin", "15/12/98", 913727109},
                        {"America/New_York", "15/06/98", 897933909},
                        {"America/New_York", "15/12/98", 913748709}};
  for (const Case& c : cases) {
    const ScopedTimeZone zone(c.zone);
    const std::optional<std::int64_t> time = ParseLegacyDateTime(c.date, "14:05:09", true);
    ASSERT_TRUE(time) << c.zone << " " << c.date;
    EXPECT_EQ(*time, c.expected) << c.zone << " " << c.date;
    EXPECT_EQ(Local(*time), (LocalTime{1998, c.date[3] == '0' ? 6 : 12, 15, 14, 5, 9})) << c.zone << " " << c.date;
  }
}

TEST(LegacyDates, ADayOrMonthBeyondItsRangeIsCarriedOver) {
  // As the older programs did: 32 December 1998, 25 o'clock, is 2 January 1999, 1 o'clock.
  EXPECT_EQ(Local(ParseLegacyDateTime("12/32/98", "25:00:00", false).value()), (LocalTime{1999, 1, 2, 1, 0, 0}));
  EXPECT_EQ(Local(ParseLegacyDateTime("13/01/98", "00:00:00", false).value()), (LocalTime{1999, 1, 1, 0, 0, 0}));
}

TEST(LegacyDates, ADateWithoutTwoDigitsOrWithADayOrMonthOf0IsNone) {
  // The fields are nine bytes wide; the older programs left them zero, blank or "00/00/00" for a run without a date.
  // Read as digits, "  /  /  " was 1 January 1970 in the report and "00/00/00" 30 November 1999.
  const std::string_view zeros("\0\0\0\0\0\0\0\0\0", 9);
  const char* const dates[] = {
      "",        "         ", "  /  /  ", "00/00/00",  "00/15/98",  "03/00/98", "3/15/98", "03/5/98",
      "03/15/9", "03/15/ 8",  "03-15-9x", "Mar  0 02", "Mar 00 02", "Mar 5 02", "Mar 15",  "\xff\xff",
  };
  for (const char* date : dates) {
    for (const std::string_view time : {zeros, std::string_view("  :  :  "), std::string_view("14:05:09")}) {
      EXPECT_EQ(ParseLegacyDateTime(date, time, false), std::nullopt) << '"' << date << "\" " << time.substr(0, 2);
    }
  }
  EXPECT_EQ(ParseLegacyDateTime(zeros, "14:05:09", true), std::nullopt);
  // Day first, the day and the month change places.
  for (const char* date : {"00/03/98", "15/00/98", "15/3/98", "  /  /  ", "00/00/00"})
    EXPECT_EQ(ParseLegacyDateTime(date, "14:05:09", true), std::nullopt) << date;
}

TEST(LegacyDates, ATimeWithoutItsDigitsIsMidnight) {
  const std::string_view zeros("\0\0\0\0\0\0\0\0\0", 9);
  for (const std::string_view time : {zeros, std::string_view("         "), std::string_view("  :  :  "),
                                      std::string_view("14:  :  "), std::string_view("14:05:9"), std::string_view()}) {
    EXPECT_EQ(Local(ParseLegacyDateTime("03/15/98\0", time, false).value()), (LocalTime{1998, 3, 15, 0, 0, 0}))
        << '"' << time << '"';
    EXPECT_EQ(Local(ParseLegacyDateTime("Mar 15 98", time, false).value()), (LocalTime{1998, 3, 15, 0, 0, 0}));
  }
}

TEST(LegacyRecordChecks, RefuseWhatTheImportsCouldNotTakeSafely) {
  using enum ELegacyFault;
  const auto faultOf = [](ELegacyLayout layout, const auto& change) {
    LegacyRecord record(layout);
    record.Points({{10, 1}, {20, 2}}, 2);
    change(record);
    return CheckLegacyRecord(layout, record.Span());
  };
  using L = ELegacyLayout;
  const auto none = [](LegacyRecord&) {};
  for (const L layout : {L::A, L::B, L::C, L::D}) {
    const int room = GetLegacyLayout(layout).pointRoom;
    const std::size_t countAt = GetLegacyLayout(layout).pointCountAt;
    SCOPED_TRACE(static_cast<int>(layout));
    EXPECT_EQ(faultOf(layout, none), None);
    EXPECT_EQ(faultOf(layout, [](LegacyRecord& r) { r.Get().pop_back(); }), TooShort);
    EXPECT_EQ(faultOf(layout, [&](LegacyRecord& r) { r.Put<std::int16_t>(countAt, room); }), None);
    EXPECT_EQ(faultOf(layout, [&](LegacyRecord& r) { r.Put<std::int16_t>(countAt, room + 1); }), CountBeyondRoom);
    EXPECT_EQ(faultOf(layout, [&](LegacyRecord& r) { r.Put<std::int16_t>(countAt, -1); }), CountBeyondRoom);
    EXPECT_EQ(faultOf(layout, [&](LegacyRecord& r) { r.Put<float>(r.At().weightAt, 0); }), NoWeight);
    EXPECT_EQ(faultOf(layout, [&](LegacyRecord& r) { r.Put<float>(r.At().weightAt, -0.2F); }), NoWeight);
    EXPECT_EQ(faultOf(layout, [&](LegacyRecord& r) { r.Put<float>(r.At().weightAt, std::nanf("")); }), NoWeight);
  }
  // A turn beyond the points, and Po readings beyond their room of 20.
  EXPECT_EQ(faultOf(L::A, [](LegacyRecord& r) { r.Put<std::uint16_t>(r.At().turnCountAt, 3); }), CountBeyondRoom);
  const std::vector<std::pair<float, std::int16_t>> twentyOne(21, {1.0F, 760});
  for (const L layout : {L::A, L::B, L::C}) {
    EXPECT_EQ(faultOf(layout, [&](LegacyRecord& r) { r.Po(std::vector(20, twentyOne.front())); }), None);
    EXPECT_EQ(faultOf(layout, [&](LegacyRecord& r) { r.Po(twentyOne); }), CountBeyondRoom);
  }
  // Layout C does not look at a count that it does not fill.
  EXPECT_EQ(faultOf(L::C, [&](LegacyRecord& r) { r.Po(twentyOne).Put<std::uint8_t>(r.At().poFlagAt, 0); }), None);
  // Layout D's texts must end inside their fields.
  EXPECT_EQ(faultOf(L::D, [](LegacyRecord& r) { r.Text(kLayoutDSourceAt, std::string(kLayoutDSourceRoom - 1, 'x')); }),
            None);
  EXPECT_EQ(faultOf(L::D, [](LegacyRecord& r) { r.Text(kLayoutDSourceAt, std::string(kLayoutDSourceRoom, 'x')); }),
            UnterminatedText);
  EXPECT_EQ(faultOf(L::D, [](LegacyRecord& r) { r.Text(kLayoutDMethodAt, std::string(kLayoutDMethodRoom, 'x')); }),
            UnterminatedText);
  // Status bytes other than measured and entered; layout C has no entered records.
  EXPECT_EQ(faultOf(L::A, [](LegacyRecord& r) { r.Get()[0] = 4; }), None);
  EXPECT_EQ(faultOf(L::A, [](LegacyRecord& r) { r.Get()[0] = 127; }), NoData);
  EXPECT_EQ(faultOf(L::C, [](LegacyRecord& r) { r.Get()[0] = 4; }), NoData);
  EXPECT_EQ(CheckLegacyRecord(L::A, {}), TooShort);
}

class LegacyImport : public GasCollected {};

TEST_F(LegacyImport, TakesAMeasuredLayoutARecordWithItsPoAndFreeSpace) {
  LegacyRecord record(ELegacyLayout::A);
  record.Points({{50, 10}, {150, 20}, {700, 40}, {300, 30}}, 3)
      .Po({{1.0F, 758}, {2.9F, 761}})
      .Times("03/15/98", "14:05:09", "03/16/98", "08:00:00")
      .Put<std::uint8_t>(201, 2)
      .Put<std::uint16_t>(155, 7)
      .Put<float>(197, 0.125F);
  auto data = MakeData(0.5);
  data->SetFSFactor(0.003);
  data->GetPoAndT().poTable2.SetEntry(0, 700, 1);
  CStr messages;
  data->ImportLayoutARecord(record.Span(), messages);

  const CGasCollPressTable& points = data->GetPressureTable();
  EXPECT_THAT(Column(*data, CPressureData::AbsolutePressure), ElementsAre(50, 150, 700, 300));
  EXPECT_EQ(points.GetTurnCount(), 3);
  EXPECT_EQ(points.GetPoints().GetPoint(3).option, 4);
  // The doses are those that give back the record's quantities per gram of its 0.5 g.
  ASSERT_TRUE(data->Recalculate());
  const std::vector<double> adsorbed = Column(*data, CPressureData::QuantityAdsorbed);
  ASSERT_EQ(adsorbed.size(), 4U);
  const std::vector<double> perGram = {20, 40, 80, 60};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(adsorbed[i], perGram[i], 1e-9);

  const CGasCollPoAndT& po = data->GetPoAndT();
  ASSERT_EQ(po.poTable1.GetCount(), 2);
  EXPECT_EQ(po.poTable1[1].value, 761);
  EXPECT_EQ(po.poTable1[1].group, 2);  // truncated toward zero
  EXPECT_TRUE(po.poTable2.IsEmpty());
  const CGasCollFreespace& space = data->GetFreeSpace();
  EXPECT_EQ(space.mode, EGasFreeSpaceMode::Measured);
  EXPECT_TRUE(space.HasBothMeasured());
  EXPECT_DOUBLE_EQ(space.coldMeasured.GetValue(), 0.125 * 273.15);

  EXPECT_EQ(data->GetFSFactor(), 0.0075);
  EXPECT_EQ(data->GetNonIdealityCorrection(), 0);
  EXPECT_EQ(data->GetSourceName(), L"6170/7690");
  EXPECT_EQ(data->GetSourceIndex(), 7);
  EXPECT_EQ(data->GetKindCode(), 15);
  EXPECT_EQ(data->GetSubKindCode(), 1);
  EXPECT_EQ(Local(data->GetStartStamp().GetTime()), (LocalTime{1998, 3, 15, 14, 5, 9}));
  EXPECT_EQ(Local(data->GetEndStamp().GetTime()), (LocalTime{1998, 3, 16, 8, 0, 0}));
}

TEST_F(LegacyImport, DatesThatTheRecordDoesNotHoldStayUnset) {
  LegacyRecord record(ELegacyLayout::A);
  // The start has a date and no time; the end fields are left as the record came, all zero.
  record.Points({{50, 10}, {150, 20}}, 2).Text(record.At().startDateAt, "03/15/98");
  auto data = MakeData(0.5);
  data->SetStartTime(test::Clock().Now());
  data->SetEndTime(test::Clock().Now());
  CStr messages;
  data->ImportLayoutARecord(record.Span(), messages);
  EXPECT_EQ(Local(data->GetStartStamp().GetTime()), (LocalTime{1998, 3, 15, 0, 0, 0}));
  EXPECT_TRUE(data->GetEndStamp().IsEmpty());
  EXPECT_EQ(data->GetEndText(), L"");

  record.Text(record.At().startDateAt, std::string(9, ' '));
  data->ImportLayoutARecord(record.Span(), messages);
  EXPECT_TRUE(data->GetStartStamp().IsEmpty());
  EXPECT_EQ(data->GetStartText(), L"");
}

TEST_F(LegacyImport, AnEnteredRecordKeepsItsTimesAndTakesRelativePressures) {
  LegacyRecord record(ELegacyLayout::A, legacy_status::Entered);
  record.Points({{0.1F, 5}, {0.2F, 6}}, 2).Times("03/15/98", "14:05:09", "03/16/98", "08:00:00");
  auto data = MakeData(0.5);
  const CDateTimeValue before = data->GetStartStamp();
  CStr messages;
  data->ImportLayoutAEnteredRecord(record.Span(), messages);
  EXPECT_EQ(data->GetStartStamp(), before);
  EXPECT_EQ(data->GetSubKindCode(), 9);
  EXPECT_EQ(data->GetSourceName(), L"Palomid");
  EXPECT_EQ(data->GetCollectionMethod(), L"ENTERED");
  EXPECT_FALSE(data->GetFreeSpace().HasBothMeasured());
  const std::vector<double> absolute = Column(*data, CPressureData::AbsolutePressure);
  ASSERT_EQ(absolute.size(), 2U);
  EXPECT_NEAR(absolute[1], 0.2F * 760.0, 1e-9);
  EXPECT_TRUE(data->GetPoAndT().poTable1.IsEmpty());
}

TEST_F(LegacyImport, LayoutDFindsItsTurnAndReadsItsTextsAndFreeSpace) {
  LegacyRecord record(ELegacyLayout::D);
  record.Points({{100, 10}, {400, 30}, {700, 50}, {500, 45}, {200, 20}}, 0)
      .Text(kLayoutDSourceAt, "Unit 2")
      .Text(kLayoutDMethodAt, "Static")
      .Times("15/03/98", "14:05:09", "16/03/98", "08:00:00")
      .Put<std::int16_t>(144, 1)
      .Put<std::uint8_t>(260, 1)
      .Put<float>(8596, 0.5F)
      .Put<float>(8406, 12.5F);
  auto data = MakeData(0.5);
  CStr messages;
  data->ImportLayoutDRecord(record.Span(), messages);
  EXPECT_EQ(data->GetPressureTable().GetTurnCount(), 3);
  EXPECT_EQ(data->GetPressureTable().GetPointCount(), 5);
  EXPECT_EQ(data->GetSourceName(), L"Unit 2");
  EXPECT_EQ(data->GetCollectionMethod(), L"Static");
  EXPECT_EQ(data->GetKindCode(), 20);
  EXPECT_EQ(data->GetSubKindCode(), 0);
  EXPECT_EQ(Local(data->GetStartStamp().GetTime()), (LocalTime{1998, 3, 15, 14, 5, 9}));
  EXPECT_DOUBLE_EQ(data->GetFreeSpace().coldMeasured.GetValue(), 380);
  EXPECT_DOUBLE_EQ(data->GetFreeSpace().blankCold, 12.5);
  EXPECT_TRUE(data->GetPoAndT().poTable1.IsEmpty());
}

// The positions below are written out by hand, not taken from the layouts that the import reads, so that a wrong
// offset there shows here. Each record holds two points, (40 mmHg, 5 cm3) and (120 mmHg, 9 cm3) of a 0.25 g sample,
// in Po groups 3 and 4, and two Po readings (group 1.9 at 757, group 2.2 at 762).
struct SHandOffsets {
  ELegacyLayout layout;
  std::size_t size, count, turn, pressures, quantities, weight, groups, poCount, poFlag, poGroups, poValues;
};

template <class T>
void PutAt(Bytes& bytes, std::size_t offset, T value) {
  std::memcpy(bytes.data() + offset, &value, sizeof value);
}

Bytes HandRecord(const SHandOffsets& at) {
  Bytes bytes(at.size);
  bytes[0] = legacy_status::Measured;
  PutAt<float>(bytes, at.weight, 0.25F);
  PutAt<std::int16_t>(bytes, at.count, 2);
  if (at.turn != at.count) PutAt<std::uint16_t>(bytes, at.turn, 2);
  PutAt<float>(bytes, at.pressures, 40);
  PutAt<float>(bytes, at.pressures + 4, 120);
  PutAt<float>(bytes, at.quantities, 5);
  PutAt<float>(bytes, at.quantities + 4, 9);
  PutAt<std::uint16_t>(bytes, at.groups, 3);
  PutAt<std::uint16_t>(bytes, at.groups + 2, 4);
  if (at.layout == ELegacyLayout::D) return bytes;
  PutAt<std::int16_t>(bytes, at.poCount, 2);
  bytes[at.poFlag] = 1;
  PutAt<float>(bytes, at.poGroups, 1.9F);
  PutAt<float>(bytes, at.poGroups + 4, 2.2F);
  PutAt<std::int16_t>(bytes, at.poValues, 757);
  PutAt<std::int16_t>(bytes, at.poValues + 2, 762);
  return bytes;
}

TEST_F(LegacyImport, EveryLayoutReadsItsFieldsWhereTheOlderProgramsWroteThem) {
  using L = ELegacyLayout;
  // The last Po value of layouts A to C ends the record; layout D is read as 19,604 bytes.
  const SHandOffsets kLayouts[] = {
      {L::A, 0x0BD8 + 40, 0x06D2, 0x06D4, 0x02E9, 0x06D6, 0x00C1, 0x09F6, 0x0B86, 0x02B7, 0x0B88, 0x0BD8},
      {L::B, 0x0BCF + 40, 0x06CB, 0x06CB, 0x02D9, 0x06CD, 0x00C1, 0x09ED, 0x0B7D, 0x0294, 0x0B7F, 0x0BCF},
      {L::C, 0x0BD8 + 40, 0x06D2, 0x06D4, 0x02E9, 0x06D6, 0x00C1, 0x09F6, 0x0B86, 0x02B6, 0x0B88, 0x0BD8},
      {L::D, 19604, 0x2198, 0x2198, 0x219C, 0x313C, 0x2148, 0x40DC, 0, 0, 0, 0},
  };
  for (const SHandOffsets& at : kLayouts) {
    SCOPED_TRACE(static_cast<int>(at.layout));
    const Bytes bytes = HandRecord(at);
    ASSERT_EQ(CheckLegacyRecord(at.layout, bytes), ELegacyFault::None);
    EXPECT_FLOAT_EQ(LegacySampleWeight(at.layout, bytes), 0.25F);
    auto data = MakeData(0.25);
    CStr messages;
    switch (at.layout) {
      case L::A:
        data->ImportLayoutARecord(bytes, messages);
        break;
      case L::B:
        data->ImportLayoutBRecord(bytes, messages);
        break;
      case L::C:
        data->ImportLayoutCRecord(bytes, messages);
        break;
      case L::D:
        data->ImportLayoutDRecord(bytes, messages);
        break;
    }
    EXPECT_THAT(Column(*data, CPressureData::AbsolutePressure), ElementsAre(40, 120));
    EXPECT_EQ(data->GetPressureTable().GetTurnCount(), 2);
    EXPECT_EQ(data->GetPressureTable().GetPoints().GetPoint(0).option, 3);
    EXPECT_EQ(data->GetPressureTable().GetPoints().GetPoint(1).option, 4);
    // 5 and 9 cm3 of 0.25 g are 20 and 36 cm3/g.
    ASSERT_TRUE(data->Recalculate());
    const std::vector<double> adsorbed = Column(*data, CPressureData::QuantityAdsorbed);
    ASSERT_EQ(adsorbed.size(), 2U);
    EXPECT_NEAR(adsorbed[0], 20, 1e-9);
    EXPECT_NEAR(adsorbed[1], 36, 1e-9);
    const CGasCollPoAndT& po = data->GetPoAndT();
    if (at.layout == L::D) {
      EXPECT_TRUE(po.poTable1.IsEmpty());
      continue;
    }
    ASSERT_EQ(po.poTable1.GetCount(), 2);
    EXPECT_EQ(po.poTable1[0].value, 757);
    EXPECT_EQ(po.poTable1[0].group, 1);
    EXPECT_EQ(po.poTable1[1].value, 762);
    EXPECT_EQ(po.poTable1[1].group, 2);
  }
}

TEST_F(LegacyImport, LayoutsBAndCTakeTheirOwnFreeSpaceKindAndPoFlag) {
  const SHandOffsets b{ELegacyLayout::B, 0x0BCF + 40, 0x06CB, 0x06CB, 0x02D9, 0x06CD,
                       0x00C1,           0x09ED,      0x0B7D, 0x0294, 0x0B7F, 0x0BCF};
  Bytes record = HandRecord(b);
  PutAt<float>(record, 197, 0.25F);
  PutAt<float>(record, 1729, 0.5F);
  record[201] = 6;
  CStr messages;
  {
    // Without the measured byte at 685 the free space stays entered.
    auto data = MakeData(0.25);
    data->ImportLayoutBRecord(record, messages);
    EXPECT_EQ(data->GetFreeSpace().mode, EGasFreeSpaceMode::Entered);
    EXPECT_FALSE(data->GetFreeSpace().HasBothMeasured());
    EXPECT_EQ(data->GetKindCode(), 6);
    EXPECT_EQ(data->GetSourceName(), L"6170M");
    EXPECT_EQ(data->GetSourceIndex(), 1);
  }
  record[685] = 1;
  {
    auto data = MakeData(0.25);
    data->ImportLayoutBRecord(record, messages);
    const CGasCollFreespace& space = data->GetFreeSpace();
    EXPECT_EQ(space.mode, EGasFreeSpaceMode::Measured);
    EXPECT_TRUE(space.HasBothMeasured());
    EXPECT_DOUBLE_EQ(space.coldMeasured.GetValue(), 0.25 * 273.15);
    EXPECT_DOUBLE_EQ(space.warmMeasured.GetValue(), 0.5 * 273.15);
  }

  const SHandOffsets c{ELegacyLayout::C, 0x0BD8 + 40, 0x06D2, 0x06D4, 0x02E9, 0x06D6,
                       0x00C1,           0x09F6,      0x0B86, 0x02B6, 0x0B88, 0x0BD8};
  record = HandRecord(c);
  PutAt<std::uint16_t>(record, 155, 5);
  PutAt<float>(record, 197, 0.25F);
  auto data = MakeData(0.25);
  data->ImportLayoutCRecord(record, messages);
  EXPECT_EQ(data->GetSourceName(), L"7695");
  EXPECT_EQ(data->GetSourceIndex(), 5);
  EXPECT_EQ(data->GetSubKindCode(), 5);
  EXPECT_EQ(data->GetKindCode(), 17);
  EXPECT_TRUE(data->GetFreeSpace().HasBothMeasured());
  EXPECT_DOUBLE_EQ(data->GetFreeSpace().coldMeasured.GetValue(), 0.25 * 273.15);
  // Layout C's Po flag is the byte before layout A's: with it clear, table 1 keeps what it held.
  record[0x02B6] = 0;
  record[0x02B7] = 1;
  data->GetPoAndT().poTable1.RemoveAll();
  data->ImportLayoutCRecord(record, messages);
  EXPECT_TRUE(data->GetPoAndT().poTable1.IsEmpty());
}

}  // namespace

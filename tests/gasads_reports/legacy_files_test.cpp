// Data files of older instruments converted into samples, and the report flags of the oldest collected points.

#include "gasads_reports/legacy_files.h"

#include <gmock/gmock.h>

#include <bit>
#include <functional>
#include <map>
#include <string>

#include "gas_report_samples.h"
#include "gasads_reports/dubinin/dubinin_report_type.h"
#include "gasads_reports/hk/hk_report_type.h"
#include "gasads_reports/mp/mp_report_type.h"
#include "gasads_reports/report_options.h"
#include "gasads_reports/sample_reports.h"
#include "gasads_reports/summary/summary_report.h"
#include "support/environment.h"
#include "support/legacy_records.h"
#include "support/report_text.h"

using namespace test;
namespace id = report_id;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// A record written byte by byte, little-endian, at the offsets that the older programs used.
class RecordBytes {
 public:
  explicit RecordBytes(std::size_t size) : bytes_(size) {}

  RecordBytes& U8(std::size_t at, std::uint8_t value) {
    bytes_.at(at) = value;
    return *this;
  }
  RecordBytes& U16(std::size_t at, std::uint16_t value) {
    return U8(at, value & 0xFF).U8(at + 1, static_cast<std::uint8_t>(value >> 8));
  }
  RecordBytes& F32(std::size_t at, float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) U8(at + i, static_cast<std::uint8_t>(bits >> (8 * i)));
    return *this;
  }
  RecordBytes& Text(std::size_t at, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) U8(at + i, static_cast<std::uint8_t>(text[i]));
    return *this;
  }

  Bytes bytes_;
};

/// The BET isotherm of a monolayer of 100 cm³/g STP with C = 100.
double BetQuantity(double x) { return 100 * 100 * x / ((1 - x) * (1 + 99 * x)); }
/// σ · N_A / V_m · Qm = 0.162 nm² · 6.02214129e23 / 22414 cm³ · 100 cm³/g.
constexpr double kBetArea = 435.257825;

constexpr double kX[] = {0.05, 0.10, 0.15, 0.20, 0.25, 0.30, 0.25, 0.15};
constexpr int kTurn = 6;

/// A measured "SI" record of 0.5 g: eight points, up to 0.30 and down again, each of its own Po group; Po readings of
/// 750 mmHg at group 1 and 757 at group 8, so that group g reads 749 + g. The quantities are of the whole sample.
RecordBytes SiRecord() {
  RecordBytes record(0x0C00);
  record.U8(0, 3)
      .U16(155, 2)
      .Text(157, "14:05:09")
      .Text(166, "03/15/98")
      .Text(175, "18:30:00")
      .Text(184, "03/15/98")
      .F32(0x00C1, 0.5F)
      .F32(197, 0.125F)
      .U8(201, 2);
  // The options: a name, the isotherm, BET as one of the fits, and the summary.
  record.Text(202, "Silica 12").U8(202 + 25, 1).U8(202 + 27, 1).U8(202 + 52, 1).U8(202 + 33, 1);
  record.U16(0x06D2, std::size(kX)).U16(0x06D4, kTurn);
  for (std::size_t i = 0; i < std::size(kX); ++i) {
    const auto group = static_cast<std::uint16_t>(i + 1);
    record.F32(0x02E9 + 4 * i, static_cast<float>(kX[i] * (749 + group)))
        .F32(0x06D6 + 4 * i, static_cast<float>(0.5 * BetQuantity(kX[i])))
        .U16(0x09F6 + 2 * i, group);
  }
  record.U16(0x0B86, 2).U8(0x02B7, 1).F32(0x0B88, 1.0F).F32(0x0B8C, 8.0F).U16(0x0BD8, 750).U16(0x0BDA, 757);
  return record;
}

/// A ".MGD" record of 0.25 g of the same isotherm at a Po of 760 mmHg, with day-first dates and two texts.
RecordBytes MgdRecord() {
  RecordBytes record(19604);
  record.U16(144, 1).Text(148, "Unit 3").Text(8381, "Static");
  record.Text(8556, "14:05:09").Text(8566, "15/03/98").Text(8576, "18:30:00").Text(8586, "15/03/98");
  record.F32(0x2148, 0.25F).U16(0x2198, std::size(kX));
  for (std::size_t i = 0; i < std::size(kX); ++i) {
    record.F32(0x219C + 4 * i, static_cast<float>(kX[i] * 760))
        .F32(0x313C + 4 * i, static_cast<float>(0.25 * BetQuantity(kX[i])))
        .U16(0x40DC + 2 * i, 1);
  }
  // BET, and the pore sizes of both branches.
  record.U8(8296, 1).U8(8349, 1).U8(8372, 3);
  return record;
}

/// A measured "SM" record of 0.5 g with the points of `SiRecord` at one Po of 760 mmHg. Its options choose the isotherm
/// and the Horvath-Kawazoe, Dubinin and MP reports, whose blocks start at 156, 232 and 298 of the options at 202.
RecordBytes SmRecord() {
  RecordBytes record(0x0BF7);
  record.U8(0, 3).F32(0x00C1, 0.5F).U16(0x06CB, std::size(kX));
  for (std::size_t i = 0; i < std::size(kX); ++i) {
    record.F32(0x02D9 + 4 * i, static_cast<float>(kX[i] * 760))
        .F32(0x06CD + 4 * i, static_cast<float>(0.5 * BetQuantity(kX[i])))
        .U16(0x09ED + 2 * i, 1);
  }
  record.U16(0x0B7D, 1).U8(0x0294, 1).F32(0x0B7F, 1.0F).U16(0x0BCF, 760);
  constexpr std::size_t kOptions = 202;
  record.Text(kOptions, "Zeolite").U8(kOptions + 36, 1).U8(kOptions + 40, 1).U8(kOptions + 41, 1).U8(kOptions + 42, 1);
  // Horvath-Kawazoe: the gas's diameter and its tabular report; Dubinin: 1/β = 4; MP: Harkins-Jura, tabular report.
  record.F32(kOptions + 156, 3.1F).U8(kOptions + 156 + 20, 1);
  record.F32(kOptions + 232, 4.0F);
  record.U8(kOptions + 298, 1).F32(kOptions + 298 + 1, 13.99F).U8(kOptions + 298 + 13, 1);
  return record;
}

class LegacyFiles : public GasReportSamples {
 protected:
  LegacyFiles() {
    RegisterGasAdsReports();
    GetGasAdsSampleReportHooks().createReportOptions = [this](CGasAdsSample& sample) {
      return std::make_unique<CGasAdsReportOpt>(catalogue, &sample);
    };
  }
  ~LegacyFiles() override { GetGasAdsSampleReportHooks() = {}; }

  CFileSpec Write(const CStr& name, const Bytes& bytes) {
    const CFileSpec file = SamplePath(name);
    WriteFile(file, bytes);
    return file;
  }

  /// A new sample file that takes in the older file; the sample is saved when that succeeded.
  std::unique_ptr<CGasAdsSample> Convert(const CFileSpec& source, CStr& log, bool& converted,
                                         const CStr& target = L"Converted.SMP") {
    auto sample = std::make_unique<CGasAdsSample>(&folders.manager, SamplePath(target), EAccessMode::Edit);
    converted = sample->ImportFile(log, source);
    if (converted) {
      EXPECT_TRUE(sample->Save());
    }
    return sample;
  }

  static CReportOptionsSubset& OptionsOf(CGasAdsSample& sample) {
    return dynamic_cast<CReportOptionsSubset&>(*sample.GetReportOptions());
  }

  static double BetAreaOf(CGasAdsSample& sample) {
    auto& bet = dynamic_cast<CBETReportType&>(*OptionsOf(sample).GetReports().FindById(report_id::Bet));
    const CGasAdsReportGen run(sample, *sample.GetReportOptions());
    EXPECT_TRUE(bet.Calculate(run));
    return bet.GetSurfaceArea(run, 0);
  }
};

TEST_F(LegacyFiles, AnSIFileBecomesASampleWithItsMassPoPointsAndReports) {
  CStr log;
  bool converted = false;
  Convert(Write(L"SI0417.DAT", SiRecord().bytes_), log, converted);
  ASSERT_TRUE(converted) << log.ToUtf8();
  EXPECT_THAT(log.ToUtf8(), HasSubstr("weight of the file, 0.5"));
  EXPECT_THAT(log.ToUtf8(), HasSubstr("Po readings"));

  CGasAdsSample sample(&folders.manager, SamplePath(L"Converted.SMP"), EAccessMode::Read);
  ASSERT_TRUE(sample.IsValid());
  EXPECT_DOUBLE_EQ(sample.GetSampleInformation().Mass.GetSampleMass(), 0.5);
  CGasAdsCollectedData& data = sample.GetGasCollectedData();
  ASSERT_TRUE(data.Recalculate());
  EXPECT_EQ(data.GetSourceName(), L"6170/7690");
  EXPECT_EQ(data.GetSourceIndex(), 2);
  EXPECT_EQ(data.GetKindCode(), 15);
  EXPECT_EQ(data.GetFSFactor(), 0.0075);
  EXPECT_EQ(Local(data.GetStartStamp().GetTime()), (LocalTime{1998, 3, 15, 14, 5, 9}));
  EXPECT_EQ(Local(data.GetEndStamp().GetTime()), (LocalTime{1998, 3, 15, 18, 30, 0}));

  // Each point's own Po gives back the relative pressure; the quantities are per gram.
  EXPECT_EQ(data.GetPoAndT().poMode, PoAndTDC::PoMeasuredEach);
  EXPECT_EQ(data.GetPoAndT().GetPoForGroup(4), 753);
  const CGasCollPressTable& points = data.GetPressureTable();
  ASSERT_EQ(points.GetPointCount(), 8);
  EXPECT_EQ(points.GetTurnCount(), kTurn);
  for (int i = 0; i < 8; ++i) {
    const CPressureData& point = points.GetPoints().GetPoint(i);
    EXPECT_NEAR(point[CPressureData::RelativePressure], kX[i], 1e-7) << i;
    EXPECT_NEAR(point[CPressureData::QuantityAdsorbed], BetQuantity(kX[i]), 1e-4) << i;
  }

  CReportOptionsSubset& options = OptionsOf(sample);
  EXPECT_EQ(options.GetDescription(), L"Silica 12");
  EXPECT_THAT(options.GetSelectedIds(), ElementsAre(id::Isotherm, id::Bet, id::Summary));
  EXPECT_NEAR(BetAreaOf(sample), kBetArea, 1e-3);
}

TEST_F(LegacyFiles, TheNoteOfTheBjhOptionsBlockReachesTheLogOnce) {
  // BJH of both branches, with the note byte (27 of the BJH block at 132 of the options block at 202) set.
  RecordBytes record = SiRecord();
  record.U8(202 + 29, 1).U8(202 + 30, 1).U8(202 + 132 + 27, 1);
  CStr log;
  bool converted = false;
  Convert(Write(L"SI0418.DAT", record.bytes_), log, converted);
  ASSERT_TRUE(converted) << log.ToUtf8();
  const std::string text = log.ToUtf8();
  const std::string note = "The BJH options were taken over from the older program's record.";
  ASSERT_THAT(text, HasSubstr("    " + note + "\n"));
  EXPECT_EQ(text.find(note), text.rfind(note));

  // Without the byte there is no note.
  log = CStr();
  Convert(Write(L"SI0419.DAT", SiRecord().U8(202 + 29, 1).bytes_), log, converted);
  ASSERT_TRUE(converted);
  EXPECT_THAT(log.ToUtf8(), testing::Not(HasSubstr("BJH")));
}

TEST_F(LegacyFiles, TheMicroporeMethodsTakeTheirOptionsFromAnSMFileOnly) {
  CStr log;
  bool converted = false;
  std::unique_ptr<CGasAdsSample> sample = Convert(Write(L"SM0420.DAT", SmRecord().bytes_), log, converted);
  ASSERT_TRUE(converted) << log.ToUtf8();
  ReportList& reports = OptionsOf(*sample).GetReports();
  EXPECT_THAT(OptionsOf(*sample).GetSelectedIds(),
              ElementsAre(id::Isotherm, id::HorvathKawazoe, id::Dubinin, id::MpMethod));
  const CStr gas = sample->GetAdsorptive().Formula;
  auto& hk = dynamic_cast<CHorvathKawazoe&>(*reports.FindById(id::HorvathKawazoe));
  EXPECT_FLOAT_EQ(static_cast<float>(hk.GetPhysicalParams().GetAdsorptiveByName(gas).diameter), 3.1F);
  EXPECT_TRUE(hk.GetReportFlag(0));
  auto& dubinin = dynamic_cast<CDubininReportType&>(*reports.FindById(id::Dubinin));
  EXPECT_DOUBLE_EQ(dubinin.GetGasTable().Find(gas).GetValue(0), 0.25);
  auto& mp = dynamic_cast<CMPMethod&>(*reports.FindById(id::MpMethod));
  EXPECT_TRUE(mp.GetReportFlag(0));

  // The same bytes in an "SI" file belong to its BJH options: the micropore methods keep theirs.
  sample.reset();
  RecordBytes si = SiRecord();
  si.F32(202 + 156, 3.1F).F32(202 + 232, 4.0F);
  sample = Convert(Write(L"SI0421.DAT", si.bytes_), log, converted, L"Other.SMP");
  ASSERT_TRUE(converted);
  ReportList& fresh = OptionsOf(*sample).GetReports();
  const CHorvathKawazoe defaults(nullptr);
  EXPECT_DOUBLE_EQ(dynamic_cast<CHorvathKawazoe&>(*fresh.FindById(id::HorvathKawazoe))
                       .GetPhysicalParams()
                       .GetAdsorptiveByName(gas)
                       .diameter,
                   defaults.GetPhysicalParams().GetAdsorptiveByName(gas).diameter);
  EXPECT_NE(dynamic_cast<CDubininReportType&>(*fresh.FindById(id::Dubinin)).GetGasTable().Find(gas).GetValue(0), 0.25);
}

TEST_F(LegacyFiles, AnMGDFileTakesItsTextsDatesTurnAndChoices) {
  CStr log;
  bool converted = false;
  const auto sample = Convert(Write(L"old run.mgd", MgdRecord().bytes_), log, converted);
  ASSERT_TRUE(converted) << log.ToUtf8();
  EXPECT_THAT(log.ToUtf8(), testing::Not(HasSubstr("Po readings")));

  EXPECT_DOUBLE_EQ(sample->GetSampleInformation().Mass.GetSampleMass(), 0.25);
  const CGasAdsCollectedData& data = sample->GetGasCollectedData();
  EXPECT_EQ(data.GetSourceName(), L"Unit 3");
  EXPECT_EQ(data.GetCollectionMethod(), L"Static");
  EXPECT_EQ(data.GetKindCode(), 20);
  EXPECT_EQ(Local(data.GetStartStamp().GetTime()), (LocalTime{1998, 3, 15, 14, 5, 9}));
  // Pressure and quantity first fall together at the seventh point.
  EXPECT_EQ(data.GetPressureTable().GetTurnCount(), kTurn);
  EXPECT_EQ(data.GetPoAndT().poMode, PoAndTDC::PoEntered);
  EXPECT_THAT(OptionsOf(*sample).GetSelectedIds(),
              ElementsAre(id::Isotherm, id::Bet, id::BjhAdsorption, id::BjhDesorption, id::Summary));
  EXPECT_NEAR(BetAreaOf(*sample), kBetArea, 1e-3);
}

TEST_F(LegacyFiles, AnMGDFileWithoutDatesGivesASampleAndReportWithoutThem) {
  // The older programs left the dates of a run that had none zero, blank or zero digits. Read as digits, the second
  // was printed as 01.01.1970 00:00:00 and the third as 30.11.1999 00:00:00.
  struct Case {
    std::string date;
    std::string time;
  };
  const Case cases[] = {
      {std::string(9, '\0'), std::string(9, '\0')}, {"  /  /  ", "  :  :  "}, {"00/00/00", "00:00:00"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    RecordBytes record = MgdRecord();
    record.Text(8556, c.time).Text(8566, c.date).Text(8576, c.time).Text(8586, c.date);
    CStr log;
    bool converted = false;
    Convert(Write(L"undated.mgd", record.bytes_), log, converted);
    ASSERT_TRUE(converted) << log.ToUtf8();

    CGasAdsSample sample(&folders.manager, SamplePath(L"Converted.SMP"), EAccessMode::Read);
    ASSERT_TRUE(sample.IsValid());
    const CGasAdsCollectedData& data = sample.GetGasCollectedData();
    EXPECT_TRUE(data.GetStartStamp().IsEmpty());
    EXPECT_TRUE(data.GetEndStamp().IsEmpty());
    EXPECT_NEAR(BetAreaOf(sample), kBetArea, 1e-3);

    CReportModel model;
    const CGasAdsReportGen run(sample, *sample.GetReportOptions(), &model);
    ASSERT_FALSE(model.GetPages().empty());
    const CReportTypeData& first = *model.GetPages().front();
    EXPECT_EQ(SampleInfoValue(first, "Started:"), QString());
    EXPECT_EQ(SampleInfoValue(first, "Completed:"), QString());
    KeepPdf(model, "undated MGD");
  }
}

TEST_F(LegacyFiles, TheReportHeaderGivesAConvertedFilesOriginAsItStandsAndAnAnalysisUnitsSerialNumber) {
  CStr log;
  bool converted = false;
  const auto sample = Convert(Write(L"old run.mgd", MgdRecord().bytes_), log, converted);
  ASSERT_TRUE(converted) << log.ToUtf8();
  const auto heading = [&] {
    CReportModel model;
    const CGasAdsReportGen run(*sample, *sample->GetReportOptions(), &model);
    QStringList rows;
    if (const CReportHeaderData* header = model.GetPages().front()->GetHeader())
      AppendTableRows(header->GetHeadingTable(), rows);
    return rows.join(u'\n').toStdString();
  };
  // "Static" is how the older program collected the data, not the serial number of a unit.
  EXPECT_THAT(heading(), AllOf(HasSubstr("Static"), testing::Not(HasSubstr("Serial #"))));

  // Data of an analysis names the program that ran it and the unit's serial number.
  CGasAdsCollectedData& data = sample->GetGasCollectedData();
  data.SetExtraText(L"Tarvex 5917");
  data.SetCollectionMethod(L"1234");
  EXPECT_THAT(heading(), HasSubstr("Serial # 1234"));
}

TEST_F(LegacyFiles, RefuseADamagedFileWithTheReasonAndLeaveTheSampleAlone) {
  struct Case {
    const wchar_t* name;
    std::function<void(RecordBytes&)> damage;
    const char* reason;
  };
  const Case cases[] = {
      {L"XY0417.DAT", [](RecordBytes&) {}, "no data file of an older instrument"},
      {L"SI0417.DAT", [](RecordBytes& r) { r.bytes_.resize(0x0BFF); }, "too short"},
      {L"SI0417.DAT", [](RecordBytes& r) { r.U16(0x06D2, 201); }, "more points or Po values"},
      {L"SI0417.DAT", [](RecordBytes& r) { r.U16(0x06D2, 0xFFFF); }, "more points or Po values"},
      {L"SI0417.DAT", [](RecordBytes& r) { r.U16(0x0B86, 21); }, "more points or Po values"},
      {L"SI0417.DAT", [](RecordBytes& r) { r.F32(0x00C1, 0); }, "no sample weight above 0"},
      {L"SK0417.DAT", [](RecordBytes& r) { r.U8(0, 4); }, "no measured and no entered isotherm"},
      {L"SM0417.DAT", [](RecordBytes& r) { r.U8(0, 127); }, "no measured and no entered isotherm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(CStr(c.name).ToUtf8() + " " + c.reason);
    RecordBytes record = SiRecord();
    c.damage(record);
    CStr log;
    bool converted = true;
    const auto sample = Convert(Write(c.name, record.bytes_), log, converted);
    EXPECT_FALSE(converted);
    EXPECT_THAT(log.ToUtf8(), HasSubstr(c.reason));
    EXPECT_THAT(log.ToUtf8(), HasSubstr(CStr(c.name).ToUtf8()));
    EXPECT_EQ(sample->GetGasCollectedData().GetPressureTable().GetPointCount(), 0);
  }
  // A layout-D text that runs into the next field.
  RecordBytes record = MgdRecord();
  record.Text(148, std::string(112, 'x'));
  CStr log;
  bool converted = true;
  Convert(Write(L"OLD.MGD", record.bytes_), log, converted);
  EXPECT_FALSE(converted);
  EXPECT_THAT(log.ToUtf8(), HasSubstr("texts does not end"));
}

/// The seven rising points 0.05 to 0.35 of a collected table of version 1, the report flags of `marked` set for each
/// report type, read into the sample as a file of that version holds them.
void ReadVersion1Points(CGasAdsSample& sample, const CReportListBase& catalogue,
                        const std::map<ReportId, std::vector<int>>& marked, std::uint16_t selection = 1) {
  CPressureTable points(&catalogue);
  for (int k = 0; k < 7; ++k) {
    const double x = 0.05 * (k + 1);
    points.AppendPoint(CPressureData(x * 760, x, BetQuantity(x), BetQuantity(x)));
  }
  const CReportListBase& bits = points.GetReportList();
  for (const auto& [report, ks] : marked) {
    for (const int k : ks) points.GetPoint(k).SetFlag(bits.FindReportTypeIndex(report), true);
  }
  ByteWriter out;
  out.U8(1);
  ASSERT_TRUE(points.Write(out));
  out.U16(7);  // turn count
  out.U16(0);  // state word
  out.U16(selection);
  CGasCollPressTable& table = sample.GetGasCollectedData().GetPressureTable();
  table.GetPoints() = CPressureTable(&catalogue);
  ASSERT_TRUE(ReadAll(table, out.Take()));
  ASSERT_EQ(table.StoredVersion(), 1);
}

TEST_F(LegacyFiles, TheMarksOfVersion1PointsBecomeRangesAndExclusions) {
  const auto sample = MakeSample(L"Old.SMP", kFixturePoints);
  ReadVersion1Points(*sample, catalogue,
                     {{id::Bet, {2, 3, 4}}, {id::Langmuir, {2, 4}}, {id::Summary, {1}}, {id::Isotherm, {0}}});
  const CPressureTable& points = sample->GetGasCollectedData().GetPressureTable().GetPoints();
  const CReportListBase& bits = points.GetReportList();
  ASSERT_TRUE(GetGasAdsSampleReportHooks().upgradeVersion1Flags);
  GetGasAdsSampleReportHooks().upgradeVersion1Flags(*sample);

  const auto rangeOf = [&](ReportId report) {
    const CPressureRange& range = OptionsOf(*sample).GetReports().FindGasReportType(report)->GetPressureRange();
    return std::pair{range.GetFrom(), range.GetTo()};
  };
  const auto excluded = [&](ReportId report) {
    std::vector<int> ks;
    for (int k = 0; k < points.GetPointCount(); ++k) {
      if (points.GetPoint(k).TestFlag(bits.FindReportTypeIndex(report))) ks.push_back(k);
    }
    return ks;
  };
  // Halfway between the marked points and their unmarked neighbours: 0.125 to 0.275.
  EXPECT_NEAR(rangeOf(id::Bet).first, 0.125, 1e-12);
  EXPECT_NEAR(rangeOf(id::Bet).second, 0.275, 1e-12);
  EXPECT_THAT(excluded(id::Bet), ElementsAre());
  // Langmuir keeps an absolute range, 0.125 and 0.275 of 760 mmHg, and leaves out the unmarked point inside it.
  EXPECT_EQ(rangeOf(id::Langmuir), (std::pair{95.0, 209.0}));
  EXPECT_THAT(excluded(id::Langmuir), ElementsAre(3));
  // The isotherm takes every point; the summary takes its marked point's pressure, and -1 for the empty branch.
  EXPECT_EQ(rangeOf(id::Isotherm), (std::pair{0.0, 1.0}));
  EXPECT_THAT(excluded(id::Isotherm), ElementsAre());
  auto& summary = dynamic_cast<CSummaryReportType&>(*OptionsOf(*sample).GetReports().FindGasReportType(id::Summary));
  EXPECT_NEAR(summary.GetSinglePointPressure(CSummaryReportType::AdsorptionPoreVolume), 0.10, 1e-12);
  EXPECT_EQ(summary.GetSinglePointPressure(CSummaryReportType::DesorptionPoreVolume), -1);
  // A report without marks gets an empty range at the top.
  EXPECT_EQ(rangeOf(id::TPlot), (std::pair{1.0, 1.0}));

  // Done once: the table is now of its current version.
  EXPECT_FALSE(UpgradeVersion1Flags(*sample));
  EXPECT_THAT(excluded(id::Langmuir), ElementsAre(3));
}

TEST_F(LegacyFiles, Version1PointsWithoutTheSelectionFlagTakeTheirSingleExclusion) {
  const auto sample = MakeSample(L"Old.SMP", kFixturePoints);
  ReadVersion1Points(*sample, catalogue, {{id::Bet, {2, 3, 4}}}, 0);
  CPressureTable& points = sample->GetGasCollectedData().GetPressureTable().GetPoints();
  points.GetPoint(5).mark = true;
  OptionsOf(*sample).GetReports().FindGasReportType(id::Bet)->GetPressureRange().Set(0.05, 0.3, true);
  ASSERT_TRUE(UpgradeVersion1Flags(*sample));
  const CReportListBase& bits = points.GetReportList();
  for (const ReportId report : {id::Bet, id::Langmuir}) {
    SCOPED_TRACE(report);
    for (int k = 0; k < 7; ++k) EXPECT_EQ(points.GetPoint(k).TestFlag(bits.FindReportTypeIndex(report)), k == 5) << k;
  }
  EXPECT_EQ(OptionsOf(*sample).GetReports().FindGasReportType(id::Bet)->GetPressureRange().GetTo(), 0.3);
}

}  // namespace

TEST_F(LegacyFiles, AConvertedMGDSummaryListsThePoreRowsOfTheChosenBJHBranchOnly) {
  // An isotherm that reaches the pores, up to 0.95 and back, of which the record chose the BJH adsorption report.
  constexpr double kPores[] = {0.05, 0.10, 0.15, 0.20, 0.25, 0.30, 0.40, 0.50, 0.60, 0.70,
                               0.80, 0.90, 0.95, 0.90, 0.80, 0.70, 0.60, 0.50, 0.40};
  RecordBytes record = MgdRecord();
  // Pore diameters 17 to 3000 Å and the Harkins-Jura thickness 13.99 / (0.034 - log10 x) to the power 0.5.
  record.U16(0x2198, std::size(kPores)).U8(8372, 1).F32(8350, 17.0F).F32(8354, 3000.0F);
  record.F32(8360, 13.99F).F32(8364, 0.034F).F32(8368, 0.5F);
  for (std::size_t i = 0; i < std::size(kPores); ++i) {
    record.F32(0x219C + 4 * i, static_cast<float>(kPores[i] * 760))
        .F32(0x313C + 4 * i, static_cast<float>(0.25 * BetQuantity(kPores[i])))
        .U16(0x40DC + 2 * i, 1);
  }
  CStr log;
  bool converted = false;
  const auto sample = Convert(Write(L"pores.mgd", record.bytes_), log, converted);
  ASSERT_TRUE(converted) << log.ToUtf8();
  CReportModel model;
  const CGasAdsReportGen run(*sample, *sample->GetReportOptions(), &model);
  KeepPdf(model, "converted MGD summary");
  const std::string summary = PageRows(model, "Summary Report").join(u'\n').toStdString();
  EXPECT_THAT(summary, HasSubstr("BJH adsorption cumulative surface area"));
  EXPECT_THAT(summary, testing::Not(HasSubstr("BJH desorption")));
  EXPECT_THAT(summary, testing::Not(HasSubstr("D-H"))) << summary;
}

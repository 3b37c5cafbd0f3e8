#include "numerics/adsorptive_properties.h"

#include <gmock/gmock.h>

#include "foundation/byte_stream.h"
#include "platform/file_system.h"
#include "platform/home_folder.h"
#include "support/values.h"

namespace {

using test::Values;
using testing::Each;
using testing::ElementsAre;
using EStatus = CAdsorptiveProperties::EStatus;
using ECurve = CAdsorptiveProperties::ECurve;

const std::wstring kFile =
    L"FPIv5\nMW\t28.0134\nMFC\t1.25\nKalrez\t1\nHSD\t0.386\nTcrit\t126.2\nPcrit\t25500\nTtrip\t63.15\nPtrip\t94\n"
    L"temperature\t50\t60\t70\t80\n"
    L"psat\t0\t0\t290\t1030\n"
    L"psub\t3\t47\t0\t0\n"
    L"gamma\t1.4\t1.4\t1.4\t1.4\n"
    L"vliquid\t0\t0\t33.4\t35.2345678901234\n"
    L"100\t-1\t-1\t0.98\t0.99\n"
    L"500\t-1\t-1\t-1\t0.97\n"
    L"600\t-1\t-1\t-1\t0.96\n";

std::wstring Changed(const std::wstring& from, const std::wstring& to) {
  return std::wstring(kFile).replace(kFile.find(from), from.size(), to);
}

CAdsorptiveProperties Gas() {
  CAdsorptiveProperties gas;
  EXPECT_EQ(gas.FromText(kFile), EStatus::Ok);
  return gas;
}

TEST(AdsorptiveProperties, SurviveEveryStoredForm) {
  const std::wstring path = HomeFolder() + L"gas.FPI";
  ASSERT_EQ(Gas().Save(path), EStatus::Ok);
  EXPECT_EQ(ReadTextFile(path), kFile);
  EXPECT_EQ(CAdsorptiveProperties(path).ToText(), kFile);
  EXPECT_EQ(Gas().Save(path + L"/below.FPI"), EStatus::CannotCreate);
  EXPECT_EQ(Gas().Load(path + L"X"), EStatus::CannotOpen);

  ByteWriter out;
  Gas().Write(out);
  EXPECT_EQ(out.Size(), 61u + 6 * 36 + 136);
  ASSERT_TRUE(Gas().WriteFixedRecord(out));
  EXPECT_EQ(out.Size(), Gas().GetStreamSize() + 38'501 * 8);
  ByteReader in(out.Data());
  CAdsorptiveProperties stored, fixed;
  ASSERT_TRUE(stored.Read(in));
  EXPECT_EQ(stored.ToText(), kFile);
  ASSERT_TRUE(fixed.ReadFixedRecord(in));
  fixed.Constants() = stored.Constants();
  EXPECT_EQ(fixed.ToText(), kFile);
}

TEST(AdsorptiveProperties, NameWhatIsWrongWithAFile) {
  const std::tuple<std::wstring, std::wstring, EStatus> cases[] = {
      {L"\nMW", L"\r\n# comment\r\nmw", EStatus::Ok},
      {L"\t0.96", L"\t0.96\t5", EStatus::IrregularRow},
      {L"FPIv5", L"FPIv6", EStatus::NewerVersion},
      {L"FPIv5", L"FPIv3", EStatus::BadLayout},
      {L"\t290", L"", EStatus::BadLayout},
      {L"\t60", L"\t50", EStatus::TemperaturesNotAscending},
      {L"\n600", L"\n500", EStatus::PressuresNotAscending},
      {L"0.97", L"0,97", EStatus::ReadFailed},
      {L"0.386", L"nan", EStatus::ReadFailed},
  };
  for (const auto& [from, to, status] : cases) EXPECT_EQ(Gas().FromText(Changed(from, to)), status) << to;

  std::wstring wide = L"temperature";
  for (int column = 0; column < 16'000; ++column) wide += L" 1";
  EXPECT_EQ(Gas().FromText(Changed(L"temperature", wide)), EStatus::TableTooLarge);
}

TEST(AdsorptiveProperties, ReadTheFirstVersionAndFillShortRows) {
  CAdsorptiveProperties gas = Gas();
  EXPECT_EQ(gas.FromText(L"P/T 70 80\npsat 290 1030\ngamma 1 1\nvliquid 33 35\n100 0.98\n"), EStatus::IrregularRow);
  EXPECT_EQ(gas.Constants().molecularWeight, 0);
  EXPECT_THAT(Values(gas.GetCurve(ECurve::SublimationPressure)), ElementsAre(0, 0));
  EXPECT_THAT(Values(gas.GetTable().GetRow(0)), Each(1));
  EXPECT_THAT(Values(gas.GetTable().GetRow(1)), ElementsAre(0.98, -1));
}

TEST(AdsorptiveProperties, RefuseAStoredTableThatDoesNotMatchItsAxes) {
  for (const int columns : {2, 3}) {
    ByteWriter firstVersion;
    firstVersion.U8(1);
    CDoubleArray{0, 100}.Write(firstVersion);
    CDoubleArray{70, 80, 90}.Write(firstVersion);
    CDoubleMatrix(2, columns).Write(firstVersion);
    ByteReader in(firstVersion.Data());
    CAdsorptiveProperties gas;
    EXPECT_EQ(gas.Read(in), columns == 3);
    EXPECT_EQ(gas.GetCurve(ECurve::Gamma).GetCount(), columns == 3 ? 3 : 0);
  }
}

TEST(AdsorptiveProperties, InterpolateAroundMissingValues) {
  const CAdsorptiveProperties gas = Gas();
  EXPECT_DOUBLE_EQ(gas.InterpolateTable(50, 75), 0.9925);
  EXPECT_DOUBLE_EQ(gas.InterpolateTable(500, 72), 0.97);
  EXPECT_LE(gas.InterpolateTable(550, 65), 0) << "it condenses near 75 K";
  double used = 0;
  EXPECT_DOUBLE_EQ(gas.InterpolateTable(510, 69.5, &used), 0.969);
  EXPECT_NEAR(used, 74.127, 1e-3);
}

TEST(AdsorptiveProperties, FollowTheVapourPressureCurves) {
  const CAdsorptiveProperties gas = Gas();
  double value = 0;
  ASSERT_TRUE(gas.GetSaturationPressure(70, false, value));
  EXPECT_NEAR(value, 290, 1e-9);
  // Halfway in 1 / T lies the geometric mean of the pressures.
  ASSERT_TRUE(gas.GetSaturationPressure(600.0 / 11, true, value));
  EXPECT_NEAR(value, std::sqrt(3 * 47), 1e-9);
  ASSERT_TRUE(gas.GetSaturationTemperature(std::sqrt(3 * 47), true, value));
  EXPECT_NEAR(value, 600.0 / 11, 1e-9);
  EXPECT_FALSE(gas.GetSaturationTemperature(12, false, value));
  EXPECT_FALSE(gas.GetSaturationPressure(127, false, value));

  int start = 0, count = 0;
  EXPECT_EQ(gas.GetTemperatureWindow(75, 12, 1, start, count), 20);
  EXPECT_EQ(start, 1);
  EXPECT_EQ(count, 3);
}

}  // namespace

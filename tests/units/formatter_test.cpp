#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>

#include "foundation/byte_stream.h"
#include "platform/encoding.h"
#include "platform/user_locale.h"
#include "units/base_units.h"
#include "units/value_types.h"
#include "units/value_types/value_converters.h"

namespace {

template <class T>
std::optional<T> Parsed(const TFormatter<T>& formatter, const wchar_t* text) {
  T value{};
  return formatter.Parse(text, value) ? std::optional(value) : std::nullopt;
}

TEST(Formatter, KeepsItsResolutionInEveryUnit) {
  const TFormatter<double> formatter(0, 1000, 760, {11, 6}, {11, 6, ENumberStyle::General}, GasPressure_T::Instance());
  EXPECT_EQ(formatter.GetDisplayText(760), L" 760.000000");
  EXPECT_EQ(formatter.GetDisplayText(-1), L"   -1.000000");
  EXPECT_EQ(formatter.GetEditText(760), L"   760.0000");

  GetBaseUnits().SetActiveUnit(GasPressure_T::Instance(), EUnit::KPa);
  EXPECT_EQ(formatter.GetDisplayText(760), L" 101.3250240");
  EXPECT_NEAR(*Parsed(formatter, L"101.325024"), 760, 1e-9);
  GetBaseUnits().SetActiveUnit(GasPressure_T::Instance(), EUnit::Mbar);
  EXPECT_EQ(formatter.GetDisplayFormat(), SNumericFormat::Fixed(12, 6));
  GetBaseUnits().SetActiveUnit(GasPressure_T::Instance(), EUnit::Atm);
  EXPECT_EQ(formatter.GetDisplayFormat(), SNumericFormat::Fixed(12, 9));
}

TEST(Formatter, AutomaticStyleIsScientificOutsideItsBounds) {
  const SNumericFormat automatic{8, 3, ENumberStyle::Automatic, 1000, 2, 0.01};
  const TFormatter<double> formatter(0, 1e6, 0, automatic, automatic);
  EXPECT_EQ(formatter.GetDisplayText(12.5), L"  12.500");
  EXPECT_EQ(formatter.GetDisplayText(0), L"   0.000");
  EXPECT_EQ(formatter.GetDisplayText(1000), L"1.00e+003");
  EXPECT_EQ(formatter.GetEditText(0.001), L"1.00e-003");
  EXPECT_EQ(formatter.GetEditText(1e100), L"1.00e+100");
}

TEST(Formatter, WritesAndReadsInTheUsersLocale) {
  QLocale::setDefault(QLocale(QLocale::German));
  EXPECT_EQ(DPoPress(-123456.5).GetEditText(), L"-123.456,500");
  EXPECT_EQ(Parsed(DPoPress::Formatter(), L"1.234,5"), 1234.5);
  EXPECT_EQ(UISoakTime(10000).GetDisplayText(), L"10.000");
  EXPECT_EQ(Parsed(UISoakTime::Formatter(), L"10.000"), 10000);
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_EQ(UISoakTime(10000).GetDisplayText(), L"10,000");
  EXPECT_EQ(Parsed(UISoakTime::Formatter(), L"10,000"), 10000);
  EXPECT_EQ(Parsed(DPoPress::Formatter(), L"1,234.5"), 1234.5);
}

// What the user types goes through the same reading as what the program wrote: a separator out of place is no number.
TEST(Formatter, RefusesAThousandsSeparatorOutOfPlace) {
  QLocale::setDefault(QLocale(QLocale::German));
  for (const wchar_t* text : {L"0.5", L"1.25", L"1.2345", L"."})
    EXPECT_EQ(Parsed(DGeneric::Formatter(), text), std::nullopt) << text;
  EXPECT_EQ(Parsed(UISoakTime::Formatter(), L"1.00"), std::nullopt);
  // A display text, padded to its width, reads back as itself.
  EXPECT_EQ(DPoPress::Formatter().SnapToDisplay(-123456.5), -123456.5);
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  for (const wchar_t* text : {L"0,5", L"1,5", L"12,34"})
    EXPECT_EQ(Parsed(DGeneric::Formatter(), text), std::nullopt) << text;
}

TEST(Formatter, ParsesWholeNumbersOnly) {
  EXPECT_EQ(Parsed(DGeneric::Formatter(), L" 1.5e2"), 150);
  EXPECT_EQ(Parsed(DGeneric::Formatter(), L""), 0);
  for (const wchar_t* text : {L"1 ", L"1x", L"nan", L"inf", L"0x10", L"1e999", L"-"}) {
    EXPECT_EQ(Parsed(DGeneric::Formatter(), text), std::nullopt) << text;
  }
  EXPECT_EQ(Parsed(UISoakTime::Formatter(), L"65535"), 65535);
  for (const wchar_t* text : {L"65536", L"-1", L"1.5", L"1e2"}) {
    EXPECT_EQ(Parsed(UISoakTime::Formatter(), text), std::nullopt) << text;
  }
  EXPECT_EQ(Parsed(IMetalAtoms::Formatter(), L"-32767"), -32767);
  EXPECT_EQ(Parsed(IMetalAtoms::Formatter(), L"-32768"), std::nullopt);
}

// A value shown without decimals takes none, in every locale: kept, "2,5" minutes would be shown as 2 and "3,5" as 4.
// The decimals that count are those shown in the active unit: a whole number of mmHg has one in kPa.
TEST(Formatter, TakesNoDecimalWhereItShowsNone) {
  struct Case {
    QLocale locale;
    const wchar_t* thousand;
    std::vector<const wchar_t*> decimals;
  };
  const Case cases[] = {
      {QLocale(QLocale::German), L"1.000", {L"0,5", L"2,5", L"3,5", L"1.000,5", L"2,0", L"302,5", L"0.5"}},
      {QLocale(QLocale::English, QLocale::UnitedStates), L"1,000", {L"0.5", L"2.5", L"1,000.5", L"2.0", L"5e-1"}},
      {QLocale(QLocale::French, QLocale::France), L"1\u202F000", {L"0,5", L"1\u202F000,5", L"2,0", L"0.5"}},
  };
  for (const Case& c : cases) {
    QLocale::setDefault(c.locale);
    EXPECT_TRUE(DQZEvacTime::Formatter().TakesWholeNumbers());
    EXPECT_FALSE(DEvacuationTime::Formatter().TakesWholeNumbers());
    EXPECT_EQ(Parsed(DQZEvacTime::Formatter(), c.thousand), 1000);
    for (const auto* formatter : {&DQZEvacTime::Formatter(), &DQZTempTarget::Formatter(), &DQZHoldPress::Formatter(),
                                  &DGeneric0::Formatter()}) {
      for (const wchar_t* decimal : c.decimals) EXPECT_EQ(Parsed(*formatter, decimal), std::nullopt) << ToUtf8(decimal);
    }
    EXPECT_EQ(Parsed(DEvacuationTime::Formatter(), LocalizeNumber(L"2.5").c_str()), 2.5);
  }
  // The target temperature is kept in °C: 302 K is 302 − 273.15 = 28.85 °C, not rounded to 29 °C, which would show
  // as 302 K but be 302.15 K.
  EXPECT_NEAR(*Parsed(DQZTempTarget::Formatter(), L"302"), 28.85, 1e-12);
  GetBaseUnits().SetActiveUnit(GasPressure_T::Instance(), EUnit::KPa);
  EXPECT_FALSE(DQZHoldPress::Formatter().TakesWholeNumbers());
  EXPECT_EQ(CStr(DQZHoldPress(100).GetDisplayText()).Trim(), L"13,3");
  // 13,4 kPa over 0.1333224 kPa/mmHg.
  EXPECT_NEAR(*Parsed(DQZHoldPress::Formatter(), L"13,4"), 100.5082, 1e-4);
  GetBaseUnits().SetActiveUnit(GasPressure_T::Instance(), EUnit::MmHg);
}

// A mass and a density divide figures: a typed number that they would show as 0 without its being 0 is none, as
// 0.000000001 g would read 0.0000 g and make every quantity per gram a billion times larger. 0 itself stays, and so do
// the numbers of other types and whatever is read from a file.
TEST(Formatter, ADivisorTakesNoNumberThatItShowsAs0) {
  struct Case {
    const wchar_t* typed;
    std::optional<double> mass;
  };
  const Case cases[] = {
      {L"0.000000001", std::nullopt},
      {L"0.00004", std::nullopt},
      {L"-0.00001", std::nullopt},
      {L"0", 0.0},
      {L"0.0001", 0.0001},
      {L"0.00005", 0.00005},
      {L"12.5", 12.5},
  };
  for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German)}) {
    QLocale::setDefault(locale);
    for (const Case& c : cases) {
      const std::wstring typed = LocalizeNumber(c.typed);
      EXPECT_EQ(Parsed(DSampleMass::Formatter(), typed.c_str()), c.mass) << ToUtf8(typed);
    }
    EXPECT_EQ(Parsed(DSampleDensity::Formatter(), LocalizeNumber(L"0.0004").c_str()), std::nullopt);
    EXPECT_EQ(Parsed(DSampleDensity::Formatter(), LocalizeNumber(L"0.0005").c_str()), 0.0005);
    EXPECT_EQ(Parsed(DGeneric::Formatter(), LocalizeNumber(L"0.00001").c_str()), 0.00001);
  }
  EXPECT_TRUE(DSampleMass::Formatter().ShowsAsZero(1e-9));
  EXPECT_FALSE(DSampleMass::Formatter().ShowsAsZero(0));
  // 1e-9 as a file holds it, as an IEEE double in little-endian order, is read as it is.
  const Bytes stored{0x95, 0xD6, 0x26, 0xE8, 0x0B, 0x2E, 0x11, 0x3E};
  ByteReader in(stored);
  DSampleMass mass;
  EXPECT_TRUE(mass.Read(in));
  EXPECT_EQ(mass.GetValue(), 1e-9);
  EXPECT_EQ(CStr(mass.GetDisplayText()).Trim(), L"0,0000");
}

// Where the thousands are grouped by a blank that no key types (U+202F in French, U+00A0 in Polish and Russian), a
// space typed between digits is that blank: "1 000" is read as it is shown. A space elsewhere is no group sign, nor is
// it one where the group sign is no blank.
TEST(Formatter, TakesATypedSpaceForABlankThatGroupsThousands) {
  for (const QLocale& locale : {QLocale(QLocale::French, QLocale::France), QLocale(QLocale::Polish, QLocale::Poland),
                                QLocale(QLocale::Russian, QLocale::Russia)}) {
    QLocale::setDefault(locale);
    const std::wstring name = locale.name().toStdWString();
    EXPECT_EQ(Parsed(DQZEvacTime::Formatter(), L"1 000"), 1000) << name;
    EXPECT_EQ(Parsed(UISoakTime::Formatter(), L"10 000"), 10000) << name;
    EXPECT_EQ(Parsed(DPoPress::Formatter(), LocalizeNumber(L"-123 456.5").c_str()), -123456.5) << name;
    EXPECT_EQ(Parsed(DPoPress::Formatter(), L"  12"), 12) << name;
    for (const wchar_t* text : {L"1 00", L"1  000", L"1 000 ", L"1 ", L"0 5"})
      EXPECT_EQ(Parsed(DPoPress::Formatter(), text), std::nullopt) << name << ToUtf8(text);
  }
  for (const QLocale& locale : {QLocale(QLocale::German), QLocale(QLocale::German, QLocale::Switzerland),
                                QLocale(QLocale::English, QLocale::UnitedStates)}) {
    QLocale::setDefault(locale);
    EXPECT_EQ(Parsed(DQZEvacTime::Formatter(), L"1 000"), std::nullopt) << locale.name().toStdString();
  }
}

TEST(FormattedNumeric, JudgesItsRangeAsTheUserSeesIt) {
  DPressureAbs pressure;
  EXPECT_EQ(pressure.GetValue(), 760);
  EXPECT_EQ(pressure.SetValue(1000.0000001), 1000);
  EXPECT_EQ(pressure.SetValue(1001), 1001);
  EXPECT_FALSE(pressure.IsInRange());
  EXPECT_EQ(pressure.SetFromText(L"many"), 1001);
  EXPECT_FALSE(DPressureAbs(NAN).IsInRange());
  EXPECT_TRUE(DSampleMass(0.75).EqualsAsText(0.750004));

  GetBaseUnits().SetActiveUnit(AbsTemp_T::Instance(), EUnit::Celsius);
  EXPECT_EQ(DAmbientTemperature(300).GetValueText(), L"26.85 °C");
}

TEST(FormattedNumeric, StreamsTheBareNumber) {
  ByteWriter out;
  IOxygenAtoms(-2).Write(out);
  DSampleMass(1.5).Write(out);
  const Bytes expected{0xFE, 0xFF, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F};
  EXPECT_EQ(out.Data(), expected);

  ByteReader in(expected);
  IOxygenAtoms atoms;
  DSampleMass mass;
  EXPECT_TRUE(atoms.Read(in) && mass.Read(in));
  EXPECT_EQ(atoms.GetValue(), -2);
  EXPECT_EQ(mass.GetValue(), 1.5);
  EXPECT_FALSE(mass.Read(in));
}

TEST(ValueConverters, ExpandInTheActiveUnitAndTheFirstRegistrationHolds) {
  CFmtNum::RegisterValueConverter(L"[tempc0]", DCelsius0(), false);
  CFmtNum::RegisterValueConverter(L"[TEMPC0]", DPressure4(), false);
  CFmtNum::RegisterValueConverter(L"[TEMPC-U]", DCelsius0(), true);

  const auto formatted = CFmtNum::FindExpandType(L"[TempC0]")->Format(100);
  EXPECT_EQ(formatted.text, L"373");
  EXPECT_EQ(formatted.number, 100);
  EXPECT_EQ(CFmtNum::FindExpandType(L"[TEMPC-U]")->GetText(), L"K");
  EXPECT_EQ(CFmtNum::FindExpandType(L"[PR0]"), nullptr);
}

}  // namespace

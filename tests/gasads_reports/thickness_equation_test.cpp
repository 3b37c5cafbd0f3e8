#include "gasads_reports/thickness/thickness_equation.h"

#include <gmock/gmock.h>

#include <array>
#include <charconv>
#include <sstream>

#include "gasads_reports/thickness/user_defined_equation.h"
#include "report_model/report_model.h"
#include "report_model/report_options_table.h"
#include "support/environment.h"
#include "support/report_text.h"
#include "units/base_units.h"

namespace {

using test::Hex;
using testing::ElementsAre;

template <class Kind>
Kind Defaulted() {
  Kind equation;
  equation.SetDefaults();
  return equation;
}

QStringList RowsOf(const Equation& equation) {
  CReportModel model;
  CReportTypeData* page = model.AddReportTypeData(L"Options");
  CReportOptionsTable list(page, nullptr, L"", 75, 775, model);
  equation.AddCoefficientRows(list);
  return test::PageRows(*page);
}

class ThicknessEquation : public testing::Test {
 protected:
  void SetUp() override {
    GetBaseUnits().SetActiveUnit(GasRelativePressure_T::Instance(), EUnit::UpperCaseP);
    GetBaseUnits().SetActiveUnit(SmallLength_T::Instance(), EUnit::Angstrom);
  }
};

}  // namespace

TEST_F(ThicknessEquation, DefaultsGiveTheUsualFilms) {
  EXPECT_NEAR(Defaulted<HalseyEquation>().CalcThickness(0.5), 6.8354, 1e-4);
  EXPECT_NEAR(Defaulted<HarkinsEquation>().CalcThickness(0.5), 6.4620, 1e-4);
  EXPECT_NEAR(Defaulted<KrukJaroniecSayariEquation>().CalcThickness(0.5), 7.8990, 1e-4);
  EXPECT_NEAR(Defaulted<CCarbonEquation>().CalcThickness(0.5), 6.4250, 1e-4);
  EXPECT_NEAR(Defaulted<BroekhoffDeBoerEquation>().CalcThickness(0.999), 192.55, 1e-2);
  EXPECT_EQ(Defaulted<HalseyEquation>().CalcThickness(9.99e-11), 0);
  EXPECT_EQ(HalseyEquation().GetCoefficient(0), 0);
}

TEST_F(ThicknessEquation, WritesItsFormulaWithTheUsersLabel) {
  EXPECT_EQ(Defaulted<HalseyEquation>().GetFormula(), L"t = 3.54 [ -5 / ln(P/Po) ] ^ 0.333");
  EXPECT_EQ(Defaulted<HarkinsEquation>().GetFormula(), L"t = [ 13.99 / ( 0.034 - log(P/Po) ) ] ^ 0.5");
  EXPECT_EQ(Defaulted<KrukJaroniecSayariEquation>().GetFormula(), L"t = [ 60.65 / ( 0.03071 - log(P/Po) ) ] ^ 0.3968");
  EXPECT_EQ(Defaulted<CCarbonEquation>().GetFormula(), L"t = 2.98 + 6.45 (P/Po) + 0.88 (P/Po)²");
  EXPECT_EQ(Defaulted<BroekhoffDeBoerEquation>().GetFormula(), L"log(P/Po) = -16.11 / t² + 0.1682 exp{ -0.1137 t }");
  EXPECT_EQ(UserDefinedEquation().GetFormula(), L"Thickness curve: User-Defined");

  GetBaseUnits().SetActiveUnit(GasRelativePressure_T::Instance(), EUnit::LowerCaseP);
  HalseyEquation halsey = Defaulted<HalseyEquation>();
  halsey.Coefficient(1) = 3.54321;
  EXPECT_EQ(halsey.GetFormula(), L"t = 3.54 [ -5 / ln(p/p°) ] ^ 0.333");

  // The writer that reports call ends the text with a zero.
  std::wostringstream out;
  out << halsey;
  EXPECT_EQ(out.str().back(), L'\0');
}

TEST_F(ThicknessEquation, AddsItsCoefficientRows) {
  EXPECT_THAT(RowsOf(Defaulted<HalseyEquation>()),
              ElementsAre("Halsey thickness curve", "A: -5.000", "B: 3.540", "C: 0.333"));
  EXPECT_THAT(RowsOf(Defaulted<CCarbonEquation>()),
              ElementsAre("Carbon black STSA thickness curve", "C (constant): 2.980", "B (linear): 6.4500",
                          "A (quadratic): 0.8800"));
  // Each kind prints its coefficients with digits of its own.
  EXPECT_THAT(RowsOf(Defaulted<HarkinsEquation>()),
              ElementsAre("Harkins and Jura thickness curve", "A: 13.9900", "B: 0.0340", "C: 0.500"));
  EXPECT_THAT(RowsOf(Defaulted<KrukJaroniecSayariEquation>()),
              ElementsAre("Kruk-Jaroniec-Sayari thickness curve", "A: 60.6500", "B: 0.031", "C: 0.397"));
  EXPECT_THAT(RowsOf(Defaulted<BroekhoffDeBoerEquation>()),
              ElementsAre("Broekhoff-de Boer thickness curve", "A: -16.110", "B: 0.168", "C: -0.114"));
  UserDefinedEquation table;
  table.AddPoint({0.5, 7.25});
  EXPECT_THAT(RowsOf(table),
              ElementsAre("User-defined thickness curve", "1: 0.000000001 1.0000", "2: 0.500000000 7.2500"));
}

TEST_F(ThicknessEquation, StoresCoefficientsReservedWordAndName) {
  // Version 4: A, B, C, the reserved word, and the name as text.
  const Bytes stored =
      Hex("04 00000000000014c0 52b81e85eb510c40 1d5a643bdf4fd53f 0000"
          " E0 0100 0E000000 4800 61006C0073006500790000 00");
  HalseyEquation halsey;
  ASSERT_TRUE(test::ReadAll(halsey, stored));
  EXPECT_EQ(halsey.GetCoefficient(1), 3.54);
  EXPECT_EQ(halsey.GetName(), L"Halsey");
  EXPECT_EQ(test::BytesOf(Defaulted<HalseyEquation>()), stored);

  // Version 1 holds the coefficients only, and the name stays.
  HarkinsEquation harkins;
  ASSERT_TRUE(test::ReadAll(harkins, Hex("01 00000000000014c0 52b81e85eb510c40 1d5a643bdf4fd53f")));
  EXPECT_EQ(harkins.GetCoefficient(0), -5.0);
  EXPECT_EQ(harkins.GetName(), L"Harkins and Jura");

  // Versions 2 and 3 have the layout of version 4.
  KrukJaroniecSayariEquation kruk;
  ASSERT_TRUE(test::ReadAll(kruk, Hex("02 00000000000014c0 52b81e85eb510c40 1d5a643bdf4fd53f 0000"
                                      " E0 0100 04000000 4B00 0000")));
  EXPECT_EQ(kruk.GetName(), L"K");
  EXPECT_EQ(kruk.GetCoefficient(1), 3.54);

  const HarkinsEquation copy = harkins;
  EXPECT_EQ(copy.GetCoefficient(2), 0.333);
  // A version from the future is not read: the equation takes its defaults.
  EXPECT_FALSE(test::ReadAll(harkins, Hex("05 00000000000014c0 52b81e85eb510c40 1d5a643bdf4fd53f")));
  EXPECT_EQ(harkins.GetCoefficient(0), 13.99);
}

TEST(UserDefinedEquation, InterpolatesWithinItsPointsOnly) {
  UserDefinedEquation curve;
  EXPECT_EQ(curve.CalcThickness(1e-9), 1.0);
  curve.GetPoints().RemoveAll();
  curve.AddPoint({0.1, 4});
  curve.AddPoint({0.9, 12});
  EXPECT_EQ(curve.CalcThickness(0.0999998), -1);
  EXPECT_EQ(curve.CalcThickness(0.09999995), 4);
  EXPECT_DOUBLE_EQ(curve.CalcThickness(0.5), 8);
  EXPECT_EQ(curve.CalcThickness(0.9000002), -1);

  // Changed points take effect once they are announced.
  curve.GetPoints()[1].y = 20;
  EXPECT_DOUBLE_EQ(curve.CalcThickness(0.5), 8);
  curve.PointsChanged();
  EXPECT_DOUBLE_EQ(curve.CalcThickness(0.5), 12);

  const UserDefinedEquation copy = curve;
  EXPECT_DOUBLE_EQ(copy.CalcThickness(0.5), 12);
}

TEST(UserDefinedEquation, StoresItsPointsAndTitleInEveryVersion) {
  const std::string points = " 0200 0200 9a9999999999b93f 0000000000001040 0200 000000000000f03f 0000000000002440";
  UserDefinedEquation curve;
  curve.GetPoints().RemoveAll();
  curve.AddPoint({0.1, 4});
  curve.AddPoint({1.0, 10});
  curve.SetTitle(L"a.THK");
  const Bytes version4 = Hex("04" + points + " E0 0100 0C000000 6100 2E00 5400 4800 4B00 0000");
  EXPECT_EQ(test::BytesOf(curve), version4);
  EXPECT_EQ(curve.GetSize(), version4.size());

  UserDefinedEquation read;
  ASSERT_TRUE(test::ReadAll(read, version4));
  EXPECT_EQ(read.GetTitle(), L"a.THK");
  EXPECT_EQ(read.CalcThickness(1.0), 10);

  Bytes version3 = Hex("03" + points + " 622E54484B");
  version3.resize(version3.size() + 35);
  ASSERT_TRUE(test::ReadAll(read, version3));
  EXPECT_EQ(read.GetTitle(), L"b.THK");
  ASSERT_TRUE(test::ReadAll(read, Hex("02" + points)));
  EXPECT_EQ(read.GetTitle(), L"User-Defined");
  EXPECT_EQ(read.GetPoints().GetCount(), 2);

  // A thickness file holds no more points than the record keeps.
  std::string many;
  const auto number = [](double value) {
    std::array<char, 32> text{};
    return std::string(text.data(), std::to_chars(text.data(), text.data() + text.size(), value).ptr);
  };
  // Points that rise, as a thickness curve must.
  for (int i = 0; i <= UserDefinedEquation::kMostPoints; ++i)
    many += number((i + 1) * 1e-6) + " " + number(1 + i * 1e-3) + "\n";
  ASSERT_EQ(curve.TakeThicknessText(many), UserDefinedEquation::ETaken::Whole);
  ASSERT_EQ(curve.GetPoints().GetCount(), UserDefinedEquation::kMostPoints);
  ASSERT_TRUE(test::ReadAll(read, test::BytesOf(curve)));
  EXPECT_EQ(read.GetPoints().GetCount(), UserDefinedEquation::kMostPoints);
  EXPECT_EQ(read.GetTitle(), L"a.THK");

  // A point cut short leaves the defaults.
  EXPECT_FALSE(test::ReadAll(read, Hex("04 0200 0200 9a9999999999b93f 0000000000001040 0200 0000")));
  ASSERT_EQ(read.GetPoints().GetCount(), 1);
  EXPECT_EQ(read.GetPoints()[0], CKQPoint(1e-9, 1.0));
  EXPECT_EQ(read.CalcThickness(1e-9), 1.0);
}

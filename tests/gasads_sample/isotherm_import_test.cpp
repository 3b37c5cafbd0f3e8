#include <QLocale>
#include <sstream>

#include "collected_fixture.h"
#include "foundation/format.h"
#include "texts/collected_data.h"
#include "texts/gas_collected_data.h"

namespace {

using testing::DoubleNear;
using testing::Pointwise;

const std::vector<double> kRelative{0.06, 0.10, 0.15, 0.20, 0.25, 0.29, 0.95, 0.99, 0.95, 0.50};
const std::vector<double> kQuantity{91.9738, 101.9368, 111.3379, 120.1923, 129.4498, 137.4792, 400, 420, 410, 200};

const char kExample[] =
    "Relative Pressure, Quantity Adsorbed (cm3/g STP)\n"
    "0.06, 91.9738\n0.10, 101.9368\n0.15, 111.3379\n0.20, 120.1923\n0.25, 129.4498\n"
    "0.29, 137.4792\n0.95, 400\n0.99, 420\n0.95, 410\n0.50, 200\n";

// The same points with 1 mmHg = 0.1333224 kPa, Po 760 mmHg and 22,414 cm3 STP in a mole.
const char kInKilopascals[] =
    "Absolute Pressure (kPa)\tQuantity Adsorbed (mmol/g)\r\n"
    "6.0795014\t4.10340858\r\n10.1325024\t4.54790756\r\n15.1987536\t4.96733738\r\n20.2650048\t5.36237619\r\n"
    "25.3312560\t5.77539930\r\n29.3842570\t6.13363077\r\n96.2587728\t17.84598911\r\n100.3117738\t18.73828857\r\n"
    "96.2587728\t18.29213884\r\n50.6625120\t8.92299456";

class IsothermImport : public GasCollected {
 protected:
  int Import(const std::string& text, const CStr& source = L"iso.TXT") {
    std::istringstream in(text);
    return data->ImportIsothermText(in, source);
  }

  /// The quantities per gram that the reduction gives back.
  std::vector<double> Quantities() {
    EXPECT_TRUE(data->Recalculate());
    return Column(*data, CPressureData::QuantityAdsorbed);
  }

  std::unique_ptr<CGasAdsCollectedData> data = MakeData(0.5);
};

TEST_F(IsothermImport, ReadsTheExampleAsDoses) {
  EXPECT_EQ(Import(kExample), 10);
  EXPECT_TRUE(messages.All().empty());
  EXPECT_EQ(data->GetPressureTable().GetPointCount(), 10);
  EXPECT_EQ(data->GetPartCount(), 8);
  EXPECT_EQ(Column(*data, CPressureData::AbsolutePressure)[1], 76);
  EXPECT_THAT(Quantities(), Pointwise(DoubleNear(5e-5), kQuantity));
  EXPECT_THAT(Column(*data, CPressureData::RelativePressure), Pointwise(DoubleNear(1e-12), kRelative));

  // The doses are for the whole sample, so a mass entered later scales the quantities.
  info.Mass.SampleMass.Value() = 1.0;
  EXPECT_NEAR(Quantities()[0], 91.9738 / 2, 1e-3);
}

TEST_F(IsothermImport, ReadsOtherUnitsLineEndingsAndEncodingsAlike) {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  std::string superscript = kExample;
  superscript.replace(superscript.find("cm3"), 3, "cm\xB3");
  std::string utf8 = kExample;
  utf8.replace(utf8.find("cm3"), 3, "cm\xC2\xB3");
  for (const std::string& text : {std::string(kInKilopascals), superscript, utf8}) {
    ASSERT_EQ(Import(text), 10);
    EXPECT_EQ(data->GetPartCount(), 8);
    EXPECT_THAT(Column(*data, CPressureData::RelativePressure), Pointwise(DoubleNear(1e-6), kRelative));
    // The program's millimole is 22.4141 cm3 STP, the published 22.414 differ by 4.5 ppm: 0.002 at 420 cm3/g.
    EXPECT_THAT(Quantities(), Pointwise(DoubleNear(2.5e-3), kQuantity));
  }
  EXPECT_TRUE(messages.All().empty());

  // A file as a user's editor saves it, in UTF-8 or in Windows-1252.
  for (const std::string& text : {utf8, superscript}) {
    const CFileSpec file = test::HomeFile(L"isotherm.TXT");
    test::WriteFile(file, text);
    EXPECT_EQ(data->ImportIsothermFile(file), 10);
  }
  EXPECT_TRUE(messages.All().empty());
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

TEST_F(IsothermImport, ARefusedTextLeavesThePointsAndSaysWhy) {
  ASSERT_EQ(Import(kExample), 10);
  const std::vector<double> before = Column(*data, CPressureData::QuantityDosed);

  std::string absolute = kExample;
  absolute += "Absolute\n";
  EXPECT_EQ(Import(absolute), 0);
  EXPECT_EQ(messages.Count(text::IsothermImportFailed), 1);
  EXPECT_EQ(messages.Count(text::IsothermImportHelp1), 1);

  EXPECT_EQ(Import("Relative Pressure, Quantity Adsorbed (cm3/g STP)\nnone\n"), 0);
  EXPECT_EQ(messages.Count(text::IsothermImportFailed), 2);
  EXPECT_EQ(messages.Count(text::IsothermImportNoPointsNote), 1);

  for (const char* refused : {"Relative Pressure (mmHg), cm3/g", "Relative\ncm3/g\n0.1 1\n", "relative cm3/g\n0.1 1\n",
                              "Relative mmol/g cm3/g\n0.1 1\n"}) {
    EXPECT_EQ(Import(refused), 0) << refused;
  }
  EXPECT_EQ(Column(*data, CPressureData::QuantityDosed), before);
  EXPECT_EQ(data->GetPartCount(), 8);
}

TEST_F(IsothermImport, SkipsLinesThatHoldNoPair) {
  EXPECT_EQ(Import("Comment\nRelative Pressure, Quantity Adsorbed (CM3/G STP)\n0.1 10\nnote\n0.2, 20\n"), 2);
  EXPECT_TRUE(messages.All().empty());
  EXPECT_THAT(Quantities(), Pointwise(DoubleNear(1e-9), {10, 20}));
}

TEST_F(IsothermImport, RefusesALineThatIsNoWholeFiniteNumberAndNamesIt) {
  ASSERT_EQ(Import(kExample), 10);
  const std::vector<double> before = Column(*data, CPressureData::QuantityDosed);
  // The heading is line 2 and the bad pair line 4; text lines are passed over, and a comma parts the numbers.
  struct SCase {
    const char* line;
    const char* named;
  };
  for (const auto& [line, named] :
       {SCase{"nan, 10", "line 4."}, SCase{"0.2 inf", "line 4."}, SCase{"1..2 10", "line 4."},
        SCase{"0x10 5", "line 4."}, SCase{"0.2 12abc", "line 4."}, SCase{"0.2", "line 4."},
        SCase{"-infinity 3\n0.3 NAN", "lines 4, 5."}}) {
    messages.Clear();
    const std::string text =
        std::string("Sample X\nRelative Pressure, Quantity Adsorbed (cm3/g STP)\n0.1, 5\n") + line + "\nnote\n";
    EXPECT_EQ(Import(text), 0) << line;
    ASSERT_EQ(messages.Shown().size(), 1U) << line;
    const CStr shown = messages.Shown().front();
    EXPECT_TRUE(test::MatchesText(shown, text::IsothermImportFailed)) << line;
    EXPECT_TRUE(shown.Find(CStr(named)) >= 0) << line << ": " << shown.GetAnsi();
    EXPECT_EQ(Column(*data, CPressureData::QuantityDosed), before) << line;
  }

  messages.Clear();
  EXPECT_EQ(Import("Relative Pressure, Quantity Adsorbed (cm3/g STP)\n1,5\r\nInformation: none\r\n+.5e-1 -0\r\n"), 2);
  EXPECT_TRUE(messages.All().empty());
  EXPECT_THAT(Column(*data, CPressureData::RelativePressure),
              Pointwise(DoubleNear(1e-12), std::vector<double>{1, 0.05}));
}

TEST_F(IsothermImport, ImportsUnusualPointsAndTellsTheirLines) {
  // Line 1 the heading; 4 a negative quantity; 5 a fall on the adsorption branch, which rises again after it; 6 a
  // negative pressure, before the branch turns at line 7, which lies above saturation.
  const char text[] =
      "Relative Pressure, Quantity Adsorbed (cm3/g STP)\n0.10 10\n0.30 20\n0.40 -1\n0.35 25\n-0.01 2\n1.05 40\n0.5 "
      "30\n";
  EXPECT_EQ(Import(text), 7);
  EXPECT_EQ(data->GetPressureTable().GetPointCount(), 7);
  ASSERT_EQ(messages.Shown().size(), 1U);
  const CStr shown = messages.Shown().front();
  EXPECT_TRUE(test::MatchesText(shown, text::IsothermImportUnusualPoints));
  for (const auto& [kind, lines] : {std::pair{text::IsothermImportNegativeQuantity, L"line 4"},
                                    std::pair{text::IsothermImportFallingAdsorption, L"lines 5, 6"},
                                    std::pair{text::IsothermImportNegativePressure, L"line 6"},
                                    std::pair{text::IsothermImportAboveSaturation, L"line 7"}}) {
    EXPECT_TRUE(shown.Find(CStr(LoadFormat(kind) % CStr(lines))) >= 0) << lines << ": " << shown.GetAnsi();
  }
  messages.Clear();
  ASSERT_EQ(Import(kExample), 10);  // A plain isotherm with its desorption branch says nothing.
  EXPECT_TRUE(messages.All().empty());
}

TEST_F(IsothermImport, RefusesATextWrittenWithDecimalCommasAndShowsItWithPoints) {
  ASSERT_EQ(Import(kExample), 10);
  const std::vector<double> before = Column(*data, CPressureData::QuantityDosed);
  // As a spreadsheet of a comma locale saves it; read with a comma as separator, every point would lie at 0.
  struct SCase {
    const char* text;
    int line;
    const char* shown;
    const char* withPoints;
  };
  for (const auto& [text, line, shown, withPoints] :
       {SCase{"Relative Pressure\tQuantity Adsorbed (cm3/g STP)\r\n0,0100\t50,759\r\n0,0300\t61,2\r\n", 2,
              "0,0100  50,759", "0.0100  50.759"},
        // Shown as it is read: apart by a blank, not a semicolon.
        SCase{"Note: run 3\nRelative Pressure;Quantity Adsorbed (cm3/g STP)\n\n0,5;120,25\n0,6;130,5\n", 4,
              "0,5;120,25", "0.5 120.25"},
        // A spreadsheet writes 95 and 1 without a comma; a pair of whole numbers reads alike either way.
        SCase{"Relative Pressure\tQuantity Adsorbed (cm3/g STP)\n2\t40\n0,0800\t95\n0,1200\t98,25\n1\t120\n", 3,
              "0,0800  95", "0.0800  95"}}) {
    messages.Clear();
    EXPECT_EQ(Import(text), 0) << text;
    ASSERT_EQ(messages.Shown().size(), 1U) << text;
    const CStr expected =
        CStr(LoadFormat(text::IsothermImportFailed) % L"iso.TXT") + L"\n\n" +
        CStr(LoadFormat(text::IsothermImportDecimalComma) % line % CStr::FromAnsi(shown) % CStr::FromAnsi(withPoints));
    EXPECT_EQ(messages.Shown().front(), expected) << messages.Shown().front().GetAnsi();
    EXPECT_EQ(Column(*data, CPressureData::QuantityDosed), before) << text;
  }
}

TEST_F(IsothermImport, TellsAPasteToBePastedAgainAndAFileToBeImportedAgain) {
  // An empty source is the clipboard; what the user is told to do next names the way the text came in.
  std::string tooMany = "Relative Pressure, Quantity Adsorbed (cm3/g STP)\n";
  for (int i = 0; i < 65536; ++i) tooMany += "0.5 1\n";
  struct SCase {
    std::string text;
    TextId fromFile;
    TextId pasted;
  };
  const SCase cases[] = {
      {"Relative Pressure\tQuantity Adsorbed (cm3/g STP)\n0,0100\t50,759\n0,0300\t61,2\n",
       text::IsothermImportDecimalComma, text::PastedIsothermDecimalComma},
      {"Relative Pressure, Quantity Adsorbed (cm3/g STP)\n0.10 10\n0.40 -1\n", text::IsothermImportUnusualNote,
       text::PastedIsothermUnusualNote},
      {tooMany, text::IsothermImportTooManyPoints, text::PastedIsothermTooManyPoints},
      {"Quantity Adsorbed (cm3/g STP)\n0.1 1\n", text::IsothermImportHelp1, text::PastedIsothermHelp1},
  };
  for (const SCase& c : cases) {
    for (const bool pasted : {false, true}) {
      messages.Clear();
      Import(c.text, pasted ? CStr() : CStr(L"iso.TXT"));
      ASSERT_EQ(messages.Shown().size(), 1U) << c.text.substr(0, 60);
      const CStr shown = messages.Shown().front();
      EXPECT_EQ(messages.Count(pasted ? c.pasted : c.fromFile), 1) << pasted << ": " << shown.GetAnsi();
      EXPECT_EQ(messages.Count(pasted ? c.fromFile : c.pasted), 0) << pasted << ": " << shown.GetAnsi();
      EXPECT_EQ(shown.Find(L"paste") >= 0, pasted) << shown.GetAnsi();
      EXPECT_EQ(shown.Find(CStr(text::ImportSourceClipboard)) >= 0, pasted) << shown.GetAnsi();
    }
  }
}

TEST_F(IsothermImport, NamesTheLinesThatHoldMoreNumbersThanItTakesAndTheFlatRuns) {
  // Line 3 holds a third column; line 4 is written with decimal commas among lines written with points, so it reads
  // as 0 and 35 and lies below line 3; lines 6 and 7 repeat the relative pressure before them.
  const char text[] =
      "Relative Pressure, Quantity Adsorbed (cm3/g STP)\n0.10 10\n0.20 20 1.5e3\n0,30\t35,5\n0.40 40\n0.40 41\n"
      "0.40 42\n0.50 50\n";
  EXPECT_EQ(Import(text), 7);
  EXPECT_THAT(Column(*data, CPressureData::RelativePressure),
              Pointwise(DoubleNear(1e-12), std::vector<double>{0.1, 0.2, 0, 0.4, 0.4, 0.4, 0.5}));
  ASSERT_EQ(messages.Shown().size(), 1U);
  const CStr shown = messages.Shown().front();
  EXPECT_TRUE(test::MatchesText(shown, text::IsothermImportUnusualPoints));
  for (const CStr& told : {CStr(LoadFormat(text::IsothermImportCrowdedLines) % L"lines 3, 4" % 3 % L"0.2" % L"20"),
                           CStr(LoadFormat(text::IsothermImportFallingAdsorption) % L"line 4"),
                           CStr(LoadFormat(text::IsothermImportFlatAdsorption) % L"lines 6, 7")}) {
    EXPECT_TRUE(shown.Find(told) >= 0) << told.GetAnsi() << "\n" << shown.GetAnsi();
  }

  // One such line is named once.
  messages.Clear();
  EXPECT_EQ(Import("Relative Pressure, Quantity Adsorbed (cm3/g STP)\n0.10 10\n0.20 20 1.5e3\n0.30 30\n"), 3);
  ASSERT_EQ(messages.Shown().size(), 1U);
  EXPECT_GE(messages.Shown().front().Find(L"More numbers than a pressure and a quantity, of which the first two were "
                                          L"taken: line 3, which gave the pressure 0.2 and the quantity 20\n"),
            0)
      << messages.Shown().front().GetAnsi();

  // A run of equal pressures that never rises is told too; "1,5" alone stays the pair 1 and 5, and says nothing.
  messages.Clear();
  EXPECT_EQ(Import("Relative Pressure, Quantity Adsorbed (cm3/g STP)\n0 100\n0 300\n0 500\n"), 3);
  ASSERT_EQ(messages.Shown().size(), 1U);
  EXPECT_TRUE(messages.Shown().front().Find(CStr(LoadFormat(text::IsothermImportFlatAdsorption) % L"lines 3, 4")) >= 0)
      << messages.Shown().front().GetAnsi();
  messages.Clear();
  EXPECT_EQ(Import("Relative Pressure, Quantity Adsorbed (cm3/g STP)\n0,5\n1,5\n"), 2);
  EXPECT_TRUE(messages.All().empty());
}

TEST_F(IsothermImport, RefusesMorePointsThanAnIsothermKeepsAndSaysWhereTheHeadingStoodWithoutAny) {
  ASSERT_EQ(Import(kExample), 10);
  std::string text = "Relative Pressure, Quantity Adsorbed (cm3/g STP)\n";
  for (int i = 0; i < 65536; ++i) text += "0.5 1\n";
  EXPECT_EQ(Import(text), 0);
  EXPECT_EQ(messages.Count(text::IsothermImportTooManyPoints), 1);
  // The points stand on lines 2 to 65,537.
  EXPECT_TRUE(messages.Shown().back().Find(L"line 65537") >= 0) << messages.Shown().back().GetAnsi();
  EXPECT_EQ(data->GetPressureTable().GetPointCount(), 10);
  text.resize(text.size() - 6);  // The most an isotherm keeps is taken.
  EXPECT_EQ(Import(text), 65535);

  messages.Clear();
  EXPECT_EQ(Import("Notes\n\nRelative Pressure, Quantity Adsorbed (cm3/g STP)\nnone\n"), 0);
  EXPECT_EQ(messages.Count(text::IsothermImportNoPointsNote), 1);
  EXPECT_TRUE(messages.Shown().back().Find(CStr(LoadFormat(text::IsothermImportHeadingLine) % 3)) >= 0);
}

TEST_F(IsothermImport, KeepsItsQuantitiesWhereTheWarmGasIsTakenAtTheAnalysisTemperature) {
  // Property data without values above 150 K over 100 mmHg: from the point at 500 mmHg on, the reduction takes the
  // warm gas at the analysis temperature, also for the point at 80 mmHg after it.
  CDoubleMatrix z(4, 3);
  for (int row = 0; row < 4; ++row) {
    z(row, 0) = 0.9;
    z(row, 1) = row < 2 ? 0.95 : 0;
    z(row, 2) = row < 2 ? 1 : 0;
  }
  CCompressibilityDataContainer properties;
  ASSERT_TRUE(properties.Record.SetTable({0, 100, 200, 1000}, {77, 150, 298}, z));
  ASSERT_FALSE(properties.Record.InterpolateTable(500, 298) > 0);
  data->SetPropertyFile(L"gas.FPI", properties);
  CGasCollFreespace& space = data->GetFreeSpace();
  space.nonIdealitySource = 0;
  space.coldEntered.Value() = 12;
  space.warmEntered.Value() = 20;
  ASSERT_EQ(Import("Absolute Pressure (mmHg), Quantity Adsorbed (cm3/g STP)\n50 10\n500 20\n80 15\n"), 3);
  EXPECT_THAT(Quantities(), Pointwise(DoubleNear(1e-9), {10, 20, 15}));
}

TEST_F(IsothermImport, TheTurnFollowsEveryRise) {
  CGasCollPressTable table;
  for (const double relative : {0.1, 0.3, 0.9, 0.5, 0.2}) table.AppendPoint(relative * 760, relative, 1, 1);
  EXPECT_EQ(table.GetTurnCount(), 3);
  EXPECT_EQ(table.GetAdsorptionCount(), 2);
  EXPECT_EQ(table.GetDesorptionCount(), 3);
  table.SetMode4Flag(true);
  EXPECT_EQ(table.GetAdsorptionCount(), 3);
  EXPECT_EQ(table.GetDesorptionCount(), 2);
}

}  // namespace

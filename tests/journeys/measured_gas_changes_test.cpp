#include "gas_sample_journey.h"
#include "sample_sweep.h"
#include "samples/sample_log.h"
#include "samples/sample_status.h"

// A gas-adsorption sample whose points were measured may still have its Po, temperatures and free space changed after
// the analysis, also by a restricted user, who may only enter Po and temperature: each change that moves the points
// says so in the sample's log, with what the points now rest on, and the log is saved with them.

namespace {

using testing::ElementsAre;

class MeasuredGasChanges : public GasSampleJourney {
 protected:
  /// The lines that the sample's log gained since it held `from`.
  static std::vector<std::string> LinesSince(int from) {
    const CSampleLog& log = *ShownGas()->GetSampleLog();
    std::vector<std::string> lines;
    for (int i = from; i < log.GetEntryCount(); ++i) lines.push_back(log.GetEntry(i).text.ToUtf8());
    return lines;
  }
  static int LogLength() { return ShownGas()->GetSampleLog()->GetEntryCount(); }
};

constexpr char kFreeSpaceLine[] =
    "Quantities calculated again with the free space changed: Entered, warm 1.0000 cm³, cold 20.0000 cm³, property "
    "data not verified.";
constexpr char kPoLine[] =
    "Quantities calculated again with Po and temperature changed: Po and temperature entered, entered Po "
    "700.000 mmHg, bath temperature 77.300 K.";
constexpr char kFromBathLine[] =
    "Quantities calculated again with Po and temperature changed: Po computed from the entered bath temperature, bath "
    "temperature 77.300 K.";
constexpr char kRestrictedLine[] =
    "Quantities calculated again with Po and temperature changed: Entered saturation pressure and temperature (the "
    "only choice for your user level), entered Po 700.000 mmHg, bath temperature 77.300 K.";

TEST_F(MeasuredGasChanges, EachChangeThatMovesThePointsIsLoggedAndSavedWithThem) {
  const CFileSpec file = ConvertMeasuredRecord(L"old nitrogen");
  Menu({"Options", "Presentation", "Advanced"});
  OpenFile(file);
  ASSERT_EQ(ShownGas()->GetTypeWord(), sample_status::Complete);
  Choose(ContainerBar::ModeSelector, "Isotherm");
  const int before = LogLength();

  const gas_journey::Isotherm measured = Take();
  Enter(IsothermPage::ColdEntered, "20.0000");
  EXPECT_THAT(Differences(measured), testing::HasSubstr("quantity times the mass"));
  // The same value again moves nothing, and nothing more is logged.
  Enter(IsothermPage::ColdEntered, "20.0000");
  EXPECT_THAT(LinesSince(before), ElementsAre(kFreeSpaceLine));

  Press(IsothermPage::EditPoAndT);
  {
    const Hands form = In(FindWindow("and Temperature"));
    form.Enter(gas_journey::MeasuredEnteredPo, "700");
    form.Press("OK");
  }
  Press(IsothermPage::EditPoAndT);
  {
    const Hands form = In(FindWindow("and Temperature"));
    form.Press(11713);
    form.Press("OK");
  }
  EXPECT_THAT(LinesSince(before), ElementsAre(kFreeSpaceLine, kPoLine, kFromBathLine));
  Menu({"File", "Save"});
  Menu({"File", "Close All"});

  // A restricted user's form enters Po and temperature as it opens: the points move as the page shows, the log says
  // so, and the sample asks to be saved.
  sample_sweep::Present(*this, sample_sweep::kPresentations[2]);
  OpenFile(file);
  EXPECT_THAT(LinesSince(before), ElementsAre(kFreeSpaceLine, kPoLine, kFromBathLine));
  Choose(ContainerBar::ModeSelector, "Isotherm");
  const gas_journey::Isotherm fromBath = Take();
  const int saved = LogLength();
  Press(IsothermPage::EditPoAndT);
  In(FindWindow("and Temperature")).Press("OK");
  EXPECT_NE(Differences(fromBath), "");
  EXPECT_THAT(LinesSince(saved), ElementsAre(kRestrictedLine));
  OnDialog([&] { Press("Yes"); });
  Menu({"File", "Close All"});
  // The question whether to save was asked.
  EXPECT_FALSE(ForgetExpectedDialogs());

  OpenFile(file);
  EXPECT_THAT(LinesSince(saved), ElementsAre(kRestrictedLine));
}

}  // namespace

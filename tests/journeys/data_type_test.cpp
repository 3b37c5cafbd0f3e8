#include <QMessageBox>
#include <sstream>

#include "chemisorption_method/sample/ordane_sample.h"
#include "gasads_sample/collected/gas_ads_collected_data.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "samples/sample_status.h"
#include "shell/main_frame.h"
#include "support/journey.h"
#include "ui_framework/frames/container.h"

namespace {

enum Control { DataCollected = 11771, DataEntered = 11772 };

/// A change of the type of data on the sample description of either kind of sample.
struct DataTypeCase {
  const char* name;
  bool gasAdsorption;
  std::uint16_t status;  ///< The sample's status before the click; Entered is given by ticking Manually entered.
  int points;            ///< Entered before the click.
  int clicked;
  /// The whole question, or empty when none is asked.
  const char* question;
  const char* answer;
  std::uint16_t statusAfter;
  int pointsAfter;
};

constexpr char kRemoved44[] =
    "Changing the type of data removes the 44 points of this sample now. Choosing the other type again does not bring "
    "them back; only closing the sample without saving it does.\n\nRemove the points and change the type of data?";
constexpr char kRemoved3[] =
    "Changing the type of data removes the 3 points of this sample now. Choosing the other type again does not bring "
    "them back; only closing the sample without saving it does.\n\nRemove the points and change the type of data?";
constexpr char kRemovedOne[] =
    "Changing the type of data removes the one point of this sample now. Choosing the other type again does not bring "
    "it back; only closing the sample without saving it does.\n\nRemove the point and change the type of data?";
constexpr char kDegassedBecomesEntered[] =
    "This sample holds no data, so nothing is removed. Changing the type of data changes its status: Degassed becomes "
    "Manually entered.\n\nChange the type of data?";

constexpr std::uint16_t kEntered = sample_status::Entered;
constexpr std::uint16_t kNoAnalysis = sample_status::NoAnalysis;
constexpr std::uint16_t kDegassed = sample_status::Degassed;

constexpr DataTypeCase kCases[]{
    {"chemisorption 44 points kept", false, kEntered, 44, DataCollected, kRemoved44, "No", kEntered, 44},
    {"chemisorption 3 points removed", false, kEntered, 3, DataCollected, kRemoved3, "Yes", kNoAnalysis, 0},
    {"chemisorption one point removed", false, kEntered, 1, DataCollected, kRemovedOne, "Yes", kNoAnalysis, 0},
    {"chemisorption degassed entered", false, kDegassed, 0, DataEntered, kDegassedBecomesEntered, "Yes", kEntered, 0},
    {"chemisorption degassed kept", false, kDegassed, 0, DataEntered, kDegassedBecomesEntered, "No", kDegassed, 0},
    {"chemisorption entered without points", false, kEntered, 0, DataCollected, "", "", kNoAnalysis, 0},
    {"gas adsorption 44 points removed", true, kEntered, 44, DataCollected, kRemoved44, "Yes", kNoAnalysis, 0},
    {"gas adsorption one point kept", true, kEntered, 1, DataCollected, kRemovedOne, "No", kEntered, 1},
    {"gas adsorption degassed entered", true, kDegassed, 0, DataEntered, kDegassedBecomesEntered, "Yes", kEntered, 0},
    {"gas adsorption no analysis entered", true, kNoAnalysis, 0, DataEntered, "", "", kEntered, 0},
};

class DataType : public Journey {
 protected:
  void SetUp() override {
    Setting(L"private", L"Units", L"0");
    Start();
    Menu({"Options", "Presentation", "Advanced"});
  }

  static CSampleBase& Shown() { return dynamic_cast<CSampleBase&>(*MainFrame().FindActiveChild()->GetSubset()); }

  /// An isotherm of `count` points, rising with the pressure, in the import text of the kind of sample.
  static void EnterPoints(bool gasAdsorption, int count) {
    std::ostringstream text;
    text << (gasAdsorption ? "Relative Pressure, Quantity Adsorbed (cm3/g STP)\n" : "mmHg cm3/g STP\n");
    for (int i = 1; i <= count; ++i) {
      if (gasAdsorption) {
        text << 0.02 * i << ", " << 50 + i << "\n";
      } else {
        text << 10 * i << " " << 0.1 * i << "\n";
      }
    }
    if (gasAdsorption) {
      std::istringstream in(text.str());
      ASSERT_EQ(dynamic_cast<CGasAdsSample&>(Shown()).GetGasCollectedData().ImportIsothermText(in, L"typed"), count);
    } else {
      const CStr typed = CStr::FromUtf8(text.str());
      ASSERT_EQ(dynamic_cast<COrdaneSample&>(Shown()).GetCollectedData().ParseImportText(typed), EImportError::None);
    }
    Settle();
  }

  /// Answers the next question with `button`, and keeps its text in `shown`.
  void AnswerQuestion(const QString& button, QString& shown, const QString& picture) {
    OnDialog([&shown, button, picture, this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      shown = box->text();
      Screenshot(picture, box);
      Press(button);
    });
  }
};

// Yes removes the points at once, so the question says so, and how many; without data it says what the status
// becomes instead of claiming data that the sample does not hold.
TEST_F(DataType, TheQuestionSaysWhatYesDoes) {
  for (const DataTypeCase& given : kCases) {
    SCOPED_TRACE(given.name);
    Menu({"File", given.gasAdsorption ? "New Gas-Adsorption Sample" : "New Sample"});
    if (given.status == kEntered) Press(DataEntered);
    if (given.points > 0) EnterPoints(given.gasAdsorption, given.points);
    if (given.status == kDegassed) Shown().SetTypeWord(kDegassed);
    ASSERT_EQ(Shown().GetCollectedData().CountPoints(), given.points);

    QString shown;
    if (*given.question != '\0') AnswerQuestion(given.answer, shown, given.name);
    Press(given.clicked);
    EXPECT_EQ(shown.toStdString(), given.question);
    EXPECT_EQ(Shown().GetTypeWord(), given.statusAfter);
    EXPECT_EQ(Shown().GetCollectedData().CountPoints(), given.pointsAfter);
    EXPECT_TRUE(IsChecked(given.statusAfter == kEntered ? DataEntered : DataCollected));
    OnDialog([&] { Press("No"); });  // Only a changed sample asks whether to save it.
    Menu({"File", "Close All"});
    ForgetExpectedDialogs();
  }
}

}  // namespace

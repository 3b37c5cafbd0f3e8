#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <sstream>

#include "chemisorption_method/sample/ordane_sample.h"
#include "gasads_sample/collected/gas_ads_collected_data.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "samples/sample_status.h"
#include "shell/main_frame.h"
#include "support/environment.h"
#include "support/journey.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/frames/container_bar.h"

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

// A new sample has no file that could give its points back.
constexpr char kRemoved44[] =
    "Changing the type of data removes the 44 points of this sample now, and choosing the other type again does not "
    "bring them back. The sample has never been saved, so no file keeps a copy.\n\nRemove the points and change the "
    "type of data?";
constexpr char kRemoved3[] =
    "Changing the type of data removes the 3 points of this sample now, and choosing the other type again does not "
    "bring them back. The sample has never been saved, so no file keeps a copy.\n\nRemove the points and change the "
    "type of data?";
constexpr char kRemovedOne[] =
    "Changing the type of data removes the one point of this sample now, and choosing the other type again does not "
    "bring it back. The sample has never been saved, so no file keeps a copy.\n\nRemove the point and change the type "
    "of data?";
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

// The question promises no more than the file holds: a sample saved with its points gets them back by closing it
// without saving, one saved before its points came in does not, and the question tells the two apart.
TEST_F(DataType, TheQuestionSaysWhatClosingWithoutSavingBringsBack) {
  constexpr char kKeptInFile[] =
      "Changing the type of data removes the 3 points of this sample now, and choosing the other type again does not "
      "bring them back. Until the sample is saved, its file keeps everything as it is now: closing the sample without "
      "saving it brings that back.\n\nRemove the points and change the type of data?";
  constexpr char kFileOlder[] =
      "Changing the type of data removes the 3 points of this sample now, and choosing the other type again does not "
      "bring them back. The sample has changed since it was last saved: closing it without saving it brings back only "
      "what its file held then.\n\nRemove the points and change the type of data?";
  struct Kind {
    const char* name;
    bool gasAdsorption;
    const char* isotherm;
    const wchar_t* files[2];  ///< Saved with its points, and saved before them.
  };
  const Kind kinds[]{
      {"gas adsorption",
       true,
       "Relative Pressure, Quantity Adsorbed (cm3/g STP)\n0.05, 80\n0.1, 90\n0.2, 100\n",
       {L"samples/gas with.SMP", L"samples/gas before.SMP"}},
      {"chemisorption",
       false,
       "mmHg cm3/g STP\n10 0.1\n20 0.2\n30 0.3\n",
       {L"samples/chem with.SMP", L"samples/chem before.SMP"}},
  };
  for (const Kind& kind : kinds) {
    for (const bool savedWithPoints : {true, false}) {
      SCOPED_TRACE(std::string(kind.name) + (savedWithPoints ? ", saved with its points" : ", saved before them"));
      const CFileSpec file = test::HomeFile(kind.files[savedWithPoints ? 0 : 1]);
      Menu({"File", kind.gasAdsorption ? "New Gas-Adsorption Sample" : "New Sample"});
      Press(DataEntered);
      const auto saveAs = [&] {
        OnDialog([&] { ChooseFile(file.GetPath().ToQString()); });
        Menu({"File", "Save As"});
      };
      if (!savedWithPoints) saveAs();
      Choose(ContainerBar::ModeSelector, "Isotherm");
      QGuiApplication::clipboard()->setText(kind.isotherm);
      Press("Paste Isotherm");
      QGuiApplication::clipboard()->clear();
      ASSERT_EQ(Shown().GetCollectedData().CountPoints(), 3);
      if (savedWithPoints) saveAs();
      Choose(ContainerBar::ModeSelector, "Advanced");
      SelectTab("Sample Description");

      QString shown;
      AnswerQuestion("Yes", shown, kind.name);
      Press(DataCollected);
      EXPECT_EQ(shown.toStdString(), savedWithPoints ? kKeptInFile : kFileOlder);
      EXPECT_EQ(Shown().GetCollectedData().CountPoints(), 0);
      OnDialog([&] { Press("No"); });
      Menu({"File", "Close All"});

      // What the question said closing would bring back.
      OpenFile(file);
      EXPECT_EQ(Shown().GetCollectedData().CountPoints(), savedWithPoints ? 3 : 0);
      Menu({"File", "Close All"});
      ForgetExpectedDialogs();
    }
  }
}

}  // namespace

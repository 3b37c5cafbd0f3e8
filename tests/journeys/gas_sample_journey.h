#pragma once

#include <sstream>

#include "gasads_reports/isotherm/ui/isotherm_interactive_editor.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "samples/ui/sample_forms.h"
#include "shell/commands.h"
#include "shell/file_subsystem.h"
#include "shell/main_frame.h"
#include "support/journey.h"
#include "support/legacy_records.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/frames/container_bar.h"
#include "ui_framework/menus/menu.h"

// The fixture of the journeys of gas-adsorption samples.

namespace gas_journey {

/// The Po form of the measured data.
enum MeasuredPoControl { MeasuredEnteredPo = 11741, MeasuredBath = 11745 };

/// The sample's data type: collected by the analyzer, or entered by the user.
constexpr int kCollectedData = 11771;
constexpr int kEnteredData = 11772;

using IsothermPage = CIsothermInteractiveEditor;

constexpr char kIsotherm[] =
    "Relative Pressure, Quantity Adsorbed (cm3/g STP)\n"
    "0.06, 91.9738\n0.10, 101.9368\n0.15, 111.3379\n0.20, 120.1923\n0.25, 129.4498\n"
    "0.29, 137.4792\n0.95, 400\n0.99, 420\n0.95, 410\n0.50, 200\n";

/// What the points of a sample were made with, and what they are.
struct Isotherm {
  std::vector<double> absolute;
  std::vector<double> relative;
  /// Quantities of the whole sample: per gram times the mass, which a changed mass leaves as they are.
  std::vector<double> whole;
  std::string gas;
  double warm = 0;
  double cold = 0;
};

}  // namespace gas_journey

class GasSampleJourney : public Journey {
 protected:
  using IsothermPage = gas_journey::IsothermPage;

  void SetUp() override {
    Setting(L"private", L"Units", L"0");
    Start();
  }

  static CContainer& Active() { return *MainFrame().FindActiveChild(); }
  static CGasAdsSample* ShownGas() { return dynamic_cast<CGasAdsSample*>(Active().GetSubset()); }

  static gas_journey::Isotherm Take() {
    CGasAdsSample& sample = *ShownGas();
    CGasAdsCollectedData& data = sample.GetGasCollectedData();
    const auto count = static_cast<std::size_t>(data.GetPressureTable().GetPointCount());
    gas_journey::Isotherm isotherm{std::vector<double>(count), std::vector<double>(count), std::vector<double>(count)};
    data.GetPointArrays(isotherm.relative, isotherm.whole);
    data.GetPointArrays(isotherm.absolute);
    const double mass = sample.GetSampleInfo().Mass.GetSampleMass();
    for (double& quantity : isotherm.whole) quantity *= mass > 0 ? mass : 1;
    isotherm.gas = sample.GetAdsorptive().Name.ToUtf8();
    const CGasCollFreespace::SPair space = data.GetFreeSpaceValues();
    isotherm.warm = space.warm;
    isotherm.cold = space.cold;
    return isotherm;
  }

  /// What differs from `was`, but for a mass that rescales the quantities; empty when nothing does.
  static std::string Differences(const gas_journey::Isotherm& was) {
    const gas_journey::Isotherm now = Take();
    std::ostringstream said;
    const auto compare = [&](const char* what, const std::vector<double>& before, const std::vector<double>& after) {
      if (before.size() != after.size()) {
        said << what << ": " << after.size() << " points where there were " << before.size() << "; ";
        return;
      }
      for (std::size_t i = 0; i < before.size(); ++i) {
        if (std::abs(after[i] - before[i]) <= 1e-9 * std::max(1.0, std::abs(before[i]))) continue;
        said << what;
        if (before.size() > 1) said << " of point " << i + 1;
        said << ": " << after[i] << " where it was " << before[i] << "; ";
        return;
      }
    };
    compare("pressure", was.absolute, now.absolute);
    compare("relative pressure", was.relative, now.relative);
    compare("quantity times the mass", was.whole, now.whole);
    if (now.gas != was.gas) said << "gas " << now.gas << " where it was " << was.gas << "; ";
    compare("warm free space", {was.warm}, {now.warm});
    compare("cold free space", {was.cold}, {now.cold});
    return said.str();
  }

  void SaveAs(const CFileSpec& file) {
    OnDialog([=, this] { ChooseFile(file.GetPath().ToQString()); });
    Menu({"File", "Save As"});
  }

  /// A new sample of entered data, 0.5 g, whose isotherm is imported from `text` on its interactive isotherm, as
  /// measured at that Po and temperature. It is left on its advanced pages.
  void NewImportedSample(const CFileSpec& text, const char* po, const char* bath) {
    Menu({"File", "New Gas-Adsorption Sample"});
    Enter(sample_control::SampleMass, "0.5000");
    Press(gas_journey::kEnteredData);
    Choose(ContainerBar::ModeSelector, "Isotherm");
    ASSERT_NE(dynamic_cast<IsothermPage*>(Active().GetCurrentView()), nullptr);
    Press(IsothermPage::EditPoAndT);
    const Hands form = In(FindWindow("and Temperature"));
    form.Enter(gas_journey::MeasuredEnteredPo, po);
    form.Enter(gas_journey::MeasuredBath, bath);
    form.Press("OK");
    OnDialog([&] { ChooseFile(text.GetPath().ToQString()); });
    Press(IsothermPage::ImportText);
    Choose(ContainerBar::ModeSelector, "Advanced");
  }

  /// The same, saved as `file` and closed.
  void ImportSample(const CFileSpec& text, const CFileSpec& file, const char* po, const char* bath) {
    NewImportedSample(text, po, bath);
    SaveAs(file);
    Menu({"File", "Close All"});
  }

  /// As `NewImportedSample`, with the presentation advanced, of an isotherm of nitrogen on silica at 77.35 K written
  /// to a text file first.
  void NewSilicaSample(const char* isotherm) {
    const CFileSpec text = test::HomeFile(L"isotherms/silica.TXT");
    test::WriteFile(text, isotherm);
    Menu({"Options", "Presentation", "Advanced"});
    NewImportedSample(text, "760", "77.35");
  }

  /// Writes `isotherm` to a text file, whose name it returns, and makes a new sample of 0.5 g without points on the
  /// advanced pages.
  CFileSpec NewEmptySample(const char* isotherm) {
    const CFileSpec text = test::HomeFile(L"isotherms/silica.TXT");
    test::WriteFile(text, isotherm);
    Menu({"Options", "Presentation", "Advanced"});
    Menu({"File", "New Gas-Adsorption Sample"});
    Enter(sample_control::SampleMass, "0.5000");
    return text;
  }

  /// Ticks on Report Options the reports whose names begin so.
  void TickReports(std::initializer_list<const char*> names) {
    constexpr int kReports = 1221;
    SelectTab("Report Options");
    const QStringList reports = Items(kReports);
    for (const char* name : names) {
      const auto found = std::ranges::find_if(reports, [&](const QString& item) { return item.startsWith(name); });
      ASSERT_NE(found, reports.end()) << name;
      ToggleItem(kReports, static_cast<int>(found - reports.begin()));
    }
  }

  void CloseWithoutSaving() {
    OnDialog([&] { Press("No"); });
    Menu({"File", "Close All"});
  }

  /// A nitrogen sample of 0.5 g converted from an .MGD record of an older instrument, and so complete: four points, the
  /// last of them on the way down. Returns the sample's file.
  CFileSpec ConvertMeasuredRecord(const CStr& name) {
    test::LegacyRecord record(ELegacyLayout::D);
    record.Points({{50, 10}, {150, 20}, {700, 40}, {300, 30}}, 3).Times("15/03/98", "14:05:09", "16/03/98", "08:00:00");
    test::WriteFile(test::HomeFile(L"samples/" + name + L".MGD"), record.Span());
    GetFileSubsystem()->GetDirectory(EDirectoryKind::Convert).SetFolder(test::HomeFile(L"samples/").GetPath());
    OnDialog([&] { ChooseFiles({(name + L".MGD").ToQString()}); });
    MainFrame().MainMenu().Execute(command::ConvertFiles);
    Settle();
    EXPECT_THAT(Text(1007).toStdString(), testing::Not(testing::HasSubstr("NOT converted")));
    return test::HomeFile(L"samples/" + name + L".SMP");
  }

  const CFileSpec saved = test::HomeFile(L"samples/argon.SMP");
};

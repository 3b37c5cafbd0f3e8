#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analysis/ui/wizard/sample_analysis_wizard.h"
#include "chemisorption_method/sample/ordane_sample.h"
#include "support/journey.h"

/// A journey that runs analyses on unit 1. Ports count from 0; samples are named without folder and extension.
class AnalysisJourney : public Journey {
 protected:
  using Wizard = CSampleAnalysisWizard;

  /// The default sample has this many target pressures, from 100 mmHg in steps of 40, and measures them twice.
  static constexpr int kTargets = 10;
  static constexpr int kNoticeForm = 1002;
  static constexpr int kPromptForm = 2239;

  static CInstrumentSystem5917& Unit();
  static Wizard& GetWizard(bool sequence = false);
  /// The open analysis window, of either kind; null when there is none.
  static QWidget* AnalysisWindow();
  static Hands Window() { return In(AnalysisWindow()); }
  /// The wizard's state, in that window.
  static int State();

  static CFileSpec SampleFile(const CStr& name);
  /// Saves a new sample with the defaults, after `change`.
  static void MakeSample(const CStr& name, const std::function<void(COrdaneSample&)>& change = {});
  /// What the file holds now. It must be let go before the program ends.
  static std::unique_ptr<COrdaneSample> ReadSample(const CStr& name);
  static int CountPoints(const CStr& name) { return ReadSample(name)->GetCollectedData().GetTotalPointCount(); }
  /// How many lines of the sample's log, and of the unit's, have this text.
  static int CountLogged(const CStr& name, TextId text);
  static int CountEvents(TextId text);

  /// Through the port's Browse button; a new name makes a new sample.
  void Assign(int port, const CStr& name);
  /// Goes from the choice of samples to the run.
  static void StartRun();
  /// Presses a button, after which the wizard must be at the choice of samples, and show this reason.
  static void ExpectRefusal(TextId reason, const QString& button = "Start");
  /// Opens Sample Analysis and starts these samples, from port 1 on.
  void StartSamples(const std::vector<CStr>& names);
  /// Presses a button that opens a prompt, and confirms that for these ports only.
  static void Operate(const QString& button, const std::vector<int>& ports);

  /// Lets time pass, slowly enough for sockets to keep up.
  [[nodiscard]] static bool RunUntil(const std::function<bool()>& done, int limitSeconds = 120);
  [[nodiscard]] static bool RunToEnd() {
    return RunUntil([] { return State() != Wizard::Running; });
  }
};

#pragma once

#include <QLabel>

#include "eventlog_security/log/inst_log.h"
#include "foundation/option_flags.h"
#include "instrument/calibration/cal_system.h"
#include "instrument/unit/instrument_system_5917.h"
#include "support/captured_messages.h"
#include "support/journey.h"
#include "texts/instrument.h"
#include "texts/messages.h"
#include "texts/storage.h"
#include "ui_framework/wizard/wizzard_button_view.h"

/// The program in service mode, for calibrating its first unit.
class CalibrationJourney : public Journey {
 protected:
  static constexpr int kGo = CWizzardButtonView::kFirstButtonId;
  static constexpr int kCancel = CWizzardButtonView::kFirstButtonId + 3;
  static constexpr int kNoticeForm = 1002;
  static constexpr int kCancelQuestion = 1075;
  /// Longer than any script of the simulated analyzer.
  static constexpr int kScriptMs = 10'000;

  void StartInService() {
    Start();
    SetOption(EOption::ServiceMode);
  }

  static CInstrumentSystem5917& Unit() { return *GetAnalyzerUnitSystem(0); }
  static const CCalDat& Record() { return Unit().GetCalSystem().GetCalDat(); }
  static bool IsUnitFree() { return Unit().GetAnalyzerConfig()->IsIdle(); }
  static QStringList Item(const QString& caption) { return {"Unit 1", "Calibration", caption}; }

  /// Chooses a calibration, works its dialog, and lets the analyzer answer.
  void RunDialog(const QString& caption, std::function<void()> answer) {
    OnDialog(std::move(answer));
    Menu(Item(caption));
    Settle();
  }

  /// How many entries of the unit's event log hold the text.
  static int Logged(const CStr& text) {
    int count = 0;
    const NInstLog::SQuery query{.MessageNums = {NInstLog::message::Calibration}};
    for (auto entry = Unit().GetEventLog()->CreateIterator(NInstLog::kNoLimit, query); !entry.AtEnd(); entry.Next())
      count += entry.Current().Text.Find(text) >= 0;
    return count;
  }

  /// Closes all notices; true when one of them had this text.
  static bool TakeNotice(TextId text) {
    bool found = false;
    while (QWidget* notice = FindView(kNoticeForm)) {
      for (const QLabel* label : notice->findChildren<QLabel*>()) found |= test::MatchesText(label->text(), text);
      Close(notice);
    }
    return found;
  }

  /// Takes the notices, one for each calibration, that the calibration file refused it, each with the cause.
  static void ExpectKept(const char* cause, std::size_t calibrations = 1) {
    const std::vector<QString> told = OpenNotices(text::CalibrationKept);
    EXPECT_EQ(told.size(), calibrations);
    for (const QString& notice : told) {
      EXPECT_TRUE(notice.contains("calDEMO1.dat") && notice.contains(cause)) << notice.toStdString();
      Journey::TakeNotice(text::CalibrationKept);
    }
  }

  /// Presses Cancel twice, and answers the one question that follows.
  void CancelRun(const QString& answer) {
    const QPointer bar = Control(kCancel)->parentWidget();
    for (int press = 0; press < 2; ++press) In(bar).Press(kCancel);
    ASSERT_TRUE(FindView(kCancelQuestion));
    EXPECT_EQ(FindView(kCancelQuestion)->focusWidget(), In(FindView(kCancelQuestion)).Control(form::CancelButton));
    In(FindView(kCancelQuestion)).Press(answer);
    EXPECT_FALSE(FindView(kCancelQuestion));
  }
};

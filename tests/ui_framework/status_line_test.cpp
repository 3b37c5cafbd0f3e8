#include "ui_framework/views/status_line.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "support/driver.h"
#include "support/workspace_window.h"
#include "ui_framework/forms.h"
#include "ui_framework/frames/view_frame.h"
#include "ui_framework/views/post_dialogs.h"

// A message is shown whole wherever it is shown, however narrow the dialog or window that shows it.

namespace {

using namespace form;

enum Control { Time = 101, TimeUnit };

const Template kNarrowForm{90011, L"Preparation",
                           Column{Rows{NumberRow(L"Evacuation &time:", Time, 0, TimeUnit)}, OkCancel{}}};

const QString kLongMessage =
    QStringLiteral("Write numbers as 1.234 here. Enter a value from 0 to 9.999, or leave the field as it was.");

class NarrowDialog final : public CMessageFormDlg {
 public:
  NarrowDialog() : CMessageFormDlg(nullptr, kNarrowForm) {}
};

/// A window with nothing but a page and its status line.
class PlainWindow final : public CKQViewFrame {
 protected:
  bool InitFrame() override {
    ClientLayout()->addWidget(new QWidget(GetFrameWidget()), 1);
    ClientLayout()->addWidget(StatusBar());
    resize(260, 200);
    ActivateFrame();
    return true;
  }
};

/// Whether `label` shows all of its text: a wrapped text needs no more height than the label has, and a text on one
/// line no more width than it has.
testing::AssertionResult ShowsAllOf(const QLabel& label, const QString& text) {
  if (label.text() != text) return testing::AssertionFailure() << "it shows \"" << label.text().toStdString() << '"';
  const int needed = label.heightForWidth(label.width());
  if (needed > label.height())
    return testing::AssertionFailure() << "it needs " << needed << " pixels of height and has " << label.height();
  const int room = label.contentsRect().width() - 2 * label.margin() - std::max(label.indent(), 0);
  const int wide = label.fontMetrics().horizontalAdvance(text);
  if (!label.wordWrap() && wide > room)
    return testing::AssertionFailure() << "its one line needs " << wide << " pixels and has " << room;
  return testing::AssertionSuccess();
}

TEST(StatusLine, ANarrowDialogShowsALongMessageWholeAndAShortOneOnItsOneLine) {
  Driver ui;
  NarrowDialog dialog;
  ASSERT_TRUE(dialog.Create());
  ui.Show(&dialog);
  auto* line = dialog.findChild<QLabel*>("statusLine");
  ASSERT_NE(line, nullptr);
  const int oneLine = line->height();
  const int dialogHeight = dialog.height();

  dialog.ShowFieldMessage(L"Enter a value.");
  Driver::Settle();
  EXPECT_TRUE(ShowsAllOf(*line, "Enter a value."));
  EXPECT_EQ(line->height(), oneLine);
  EXPECT_EQ(dialog.height(), dialogHeight);

  dialog.resize(240, dialog.height());
  Driver::Settle();
  const int dialogHeightAtNarrow = dialog.height();
  dialog.ShowFieldMessage(CStr(kLongMessage));
  Driver::Settle();
  EXPECT_TRUE(ShowsAllOf(*line, kLongMessage));
  EXPECT_GT(line->height(), oneLine);
  EXPECT_EQ(dialog.height() - line->height(), dialogHeightAtNarrow - oneLine)
      << "the dialog grows by the lines that the message takes, and its fields keep their room";
  ui.Screenshot("narrow_dialog_long_message", &dialog);

  // Moving on to a field with a short message, or none, leaves the dialog as it is.
  const int grown = dialog.height();
  dialog.ShowFieldMessage(L"Enter a value.");
  Driver::Settle();
  dialog.ShowFieldMessage({});
  Driver::Settle();
  EXPECT_EQ(dialog.height(), grown);
}

TEST(StatusLine, ANarrowWindowShowsALongMessageWhole) {
  test::WorkspaceWindow workspace;
  workspace.ShowWorkArea();
  auto* window = new PlainWindow;
  ASSERT_TRUE(window->CreateAndShow());
  Driver::Settle();
  auto* line = window->findChild<QLabel*>("statusLine");
  ASSERT_NE(line, nullptr);
  const int oneLine = line->height();
  const int windowHeight = window->height();
  window->SetStatusText(CStr(kLongMessage));
  Driver::Settle();
  EXPECT_TRUE(ShowsAllOf(*line, kLongMessage));
  EXPECT_GT(line->height(), oneLine);
  EXPECT_EQ(window->height() - line->height(), windowHeight - oneLine) << "the window's page keeps its room";
  EXPECT_EQ(window->GetStatusText().ToQString(), kLongMessage);
  window->close();
}

TEST(StatusLine, AWideReportOfProseWrapsItsLongLines) {
  Driver ui;
  const QString log = QStringLiteral(
      "Converting /home/operator/old data/instrument two/2019/SAMPLE01.MGD to "
      "/home/operator/samples/instrument two/2019/SAMPLE01.SMP\n    The BJH report of this file "
      "gave a pore range outside the one that the report takes now: it takes the nearest.\n");
  const QPointer report(new CKQPostErrorDlg(nullptr, CStr(log), true));
  report->WrapLines();
  report->Create();
  Driver::Settle();
  const auto* text = report->findChild<QPlainTextEdit*>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->horizontalScrollBar()->maximum(), 0) << "each line is read without scrolling sideways";
  EXPECT_EQ(text->toPlainText(), log);
  report->close();
  delete report;
}

}  // namespace

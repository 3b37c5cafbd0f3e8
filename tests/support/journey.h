#pragma once

#include <gmock/gmock.h>

#include <QPoint>
#include <QUrl>
#include <memory>

#include "support/driver.h"
#include "support/environment.h"

class CBaseApp;
class CMainFrameBase;

/// The fixture of tests/journeys: the whole program, off screen, on a new home folder with the shipped contents. It is
/// its own operator (see `Driver`):
///
///     TEST_F(Journey, SavesANewSample) {
///       Start();
///       Menu({"File", "New Sample"});
///       OnDialog([&] { ChooseFile("first.SMP"); });
///       Press("Save As");
///     }
///
/// Whatever still runs at the end of the test is shut down without a question.
class Journey : public testing::Test, public Driver {
 protected:
  Journey();
  ~Journey() override;

  /// Changes a key of the settings file; for before `Start`.
  static void Setting(const CStr& section, const CStr& key, const CStr& value);

  /// Starts the program and waits for its main window and its demo unit; throws, and so fails the test, when it does
  /// not start.
  void Start();
  /// The same, but answers whether it started.
  bool TryStart();
  /// Chooses File > Exit. False when the program goes on running; expect its questions beforehand.
  bool Exit();
  void Restart();
  /// Ends the program as a power cut would, as far as one process can: nothing is asked and no document is saved.
  void Stop();
  bool IsRunning() const { return program_ != nullptr; }

  static CMainFrameBase& MainFrame();
  /// Closes the open notice that has this text; false when there is none.
  static bool TakeNotice(TextId text);
  /// The texts of the open notices that have this text, whatever stands in its placeholders.
  static std::vector<QString> OpenNotices(TextId text);
  /// Opens a document through File > Open.
  void OpenFile(const CFileSpec& file);
  /// Clicks the work area at a point of its view, on whatever window stands there, and answers the active window.
  static QWidget* ClickWorkArea(QPoint at);
  /// Saves the report that the report window shows as `name` in the home folder's reports, through its Save As button
  /// and a file of that type ("PDF", "XLS" and the others that the file dialog lists).
  CFileSpec SaveReportAs(const QString& type, const CStr& name);

  /// A test may run a variant of the product.
  virtual std::unique_ptr<CBaseApp> CreateProgram();

  /// What the program has asked the desktop to open.
  QList<QUrl> desktopRequests;

 private:
  void TearDown() override { Stop(); }

  std::unique_ptr<CBaseApp> program_;
};

#pragma once

#include <QPointer>

#include "foundation/events/time_one_shot.h"
#include "foundation/str.h"
#include "instrument/startup/instrument_com_base.h"

class CCommInstInitDialog;

/// Brings one unit's link up, behind a progress dialog, and closes the unit when that link fails.
class CCommInstInitBase : public CInstrumentComBase {
 public:
  CCommInstInitBase();
  ~CCommInstInitBase() override;

  virtual CStr GetDisplayText() const = 0;
  /// The start-up dialogue is over: the unit runs the right firmware, or else is to be given up.
  virtual void StartInitialisation(bool ok) = 0;
  /// Gives up a unit that has not joined the program yet. It is deleted later.
  virtual void Abort() = 0;
  /// Whether the link has failed. Its units are then closed, or given up, later.
  virtual bool OnLinkRetry(unsigned retryCount);
  /// Shows a notice about the unit.
  virtual void ShowMessage(TextId text) const;
  /// The question that precedes a firmware update.
  virtual TextId GetUpdateQuestionId(const CStr& unitVersion, const CStr& fileVersion) const;

  void CloseProgressDialog();
  /// These do nothing once the dialog has gone.
  void SetIdentText(const CStr& text);
  void SetVersionText(const CStr& text);
  void ShowProgress(const CStr& text);

 protected:
  void OpenProgressDialog();
  /// Runs `step`, which may delete this object, once the link's call has returned and no dialog or menu that could be
  /// working with the unit is open. It replaces a step that still waits.
  void TearDownLater(std::function<void()> step);

 private:
  void OnTearDownTimer();

  QPointer<CCommInstInitDialog> dialog_;
  std::function<void()> tearDown_;
  CTimeOneShot tearDownTimer_{[this] { OnTearDownTimer(); }};
  Lifetime lifetime_;
};

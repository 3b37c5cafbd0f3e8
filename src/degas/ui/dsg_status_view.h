#pragma once

#include <memory>

#include "degas/status/oper_dsg_snk.h"
#include "platform/lifetime.h"
#include "platform/texts.h"
#include "ui_framework/frames/draw_view.h"

class CInstrumentDSG;
class CKQFormDialog;
class COperDSGSrc;
class QPushButton;

/// The six ports of a degas unit, a band each: what the port works on, what it does, and its Check, Skip and Cancel
/// buttons, which the step allows or not. What the program notes of a port, as an end that waits to be saved, stands
/// in place of the step's text while the note lasts. A sample or status that its place cuts short shows in full as
/// the tooltip of that place. Skip and Cancel ask first; a question that the end of the port's run overtakes closes and
/// says so, and sends nothing.
class CDSGStatusView final : public CKQDrawView, private COperDSGSnk {
 public:
  enum Control { FirstCancel = 100, FirstSkip = 200, FirstCheck = 300 };
  /// The form of the questions of Skip and Cancel.
  static constexpr int kQuestionForm = 7090;
  static constexpr int kPreferredChars = 114;
  static constexpr int kPreferredLines = 18;

  CDSGStatusView(CPanelHost* frame, std::shared_ptr<CInstrumentDSG> instrument, COperDSGSrc& status);
  ~CDSGStatusView() override;

  QSize sizeHint() const override;
  bool CanTakeFocus() override { return true; }

  // What a band shows, for tests.
  const CStr& GetPortName(int port) const { return bands_.at(port).name; }
  const CStr& GetPortText(int port) const { return bands_.at(port).Shown(); }

 protected:
  bool event(QEvent* event) override;
  void Draw(QPainter& painter) override;
  void OnSizeHook(int width, int height) override;

 private:
  struct SBand {
    EDSGStep step = EDSGStep::Idle;
    CStr name;
    CStr text;
    CStr note;
    const CStr& Shown() const { return note.IsEmpty() ? text : note; }
    QPushButton* cancel = nullptr;
    QPushButton* skip = nullptr;
    QPushButton* check = nullptr;
  };

  void OnPortStatus(std::uint32_t port, EDSGStep step, const CStr& text) override;
  void OnPortMessage(std::uint32_t port, const CStr& name) override;
  void OnPortNote(std::uint32_t port, const CStr& note) override;
  void OnCancel(std::uint32_t port);
  void OnSkip(std::uint32_t port);
  void OnCheck(std::uint32_t port);
  /// Whether the operator confirms `question` about the run on `port`, which still runs once it is answered.
  bool Ask(std::uint32_t port, TextId question, TextId confirm);
  /// The whole sample or status text under `at`, where the band shows less of it; empty elsewhere.
  QString CutTextAt(QPoint at) const;
  /// A tooltip of the view that still stands follows the text under it, or goes once that text fits.
  void FollowToolTip();
  /// A request that the link could not take is told.
  void TellIfNotSent(bool sent, std::uint32_t port) const;

  std::shared_ptr<CInstrumentDSG> instrument_;
  std::array<SBand, 6> bands_;
  /// The question that stands, and the port that it is about.
  CKQFormDialog* question_ = nullptr;
  std::uint32_t askedPort_ = 0;
  /// The tooltip last shown, and where.
  QString tip_;
  QPoint tipAt_;
  Lifetime lifetime_;
};

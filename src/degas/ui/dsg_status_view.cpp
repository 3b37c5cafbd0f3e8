#include "degas/ui/dsg_status_view.h"

#include <QHelpEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolTip>
#include <algorithm>

#include "degas/status/oper_dsg_src.h"
#include "foundation/msg_box.h"
#include "texts/degas_conditions.h"
#include "texts/degas_units.h"
#include "ui_framework/forms.h"
#include "ui_framework/views/form_dialog.h"

namespace {

struct SLayoutUnits {
  int line;
  int character;
};

SLayoutUnits Units() {
  const QFontMetrics metrics = GetDialogFontMetrics();
  return {metrics.height() + metrics.leading(), metrics.averageCharWidth()};
}

constexpr int kBandLines = 3;
constexpr int kLabelColumn = 6;
constexpr int kValueColumn = 16;
constexpr int kButtonChars = 12;
constexpr int kQuestionChars = 64;

enum QuestionControl { Question = 2017 };

const form::Template kQuestionTemplate{CDSGStatusView::kQuestionForm, L"%1%", [] {
                                         using namespace form;
                                         return Column{Text{Question}.Chars(kQuestionChars), OkCancel{}};
                                       }};

/// Where the sample and status texts end in a drawing `width` wide: a character before the Check button.
int ValueRight(int width, const SLayoutUnits& units) { return width - 45 * units.character - units.character; }

/// Where a port's run has ended, or none runs: what was asked about it no longer applies.
bool IsRunOver(EDSGStep step) {
  return step == EDSGStep::Idle || step == EDSGStep::Completed || step == EDSGStep::Cancelled;
}

}  // namespace

CDSGStatusView::CDSGStatusView(CPanelHost* frame, std::shared_ptr<CInstrumentDSG> instrument, COperDSGSrc& status)
    : CKQDrawView(frame, QColor::fromRgb(instrument->GetConfig()->GetBackColor())), instrument_(std::move(instrument)) {
  setFont(GetDialogFont());
  for (std::uint32_t port = 0; port < bands_.size(); ++port) {
    SBand& band = bands_[port];
    const auto make = [this, port](int firstId, const wchar_t* caption, void (CDSGStatusView::*act)(std::uint32_t)) {
      auto* button = new QPushButton(QString::fromWCharArray(caption), this);
      button->setObjectName(QString::number(firstId + static_cast<int>(port)));
      button->setEnabled(false);
      connect(button, &QPushButton::clicked, this, [this, port, act] { (this->*act)(port); });
      return button;
    };
    band.check = make(FirstCheck, L"Check", &CDSGStatusView::OnCheck);
    band.skip = make(FirstSkip, L"Skip", &CDSGStatusView::OnSkip);
    band.cancel = make(FirstCancel, L"Cancel", &CDSGStatusView::OnCancel);
  }
  COperDSGSnk::Register(&status);
}

CDSGStatusView::~CDSGStatusView() {
  // The question goes with the view, unanswered.
  if (question_) question_->EndDialog(false);
  COperDSGSnk::Unregister();
}

QSize CDSGStatusView::sizeHint() const {
  const SLayoutUnits units = Units();
  return {kPreferredChars * units.character, kPreferredLines * units.line + 2};
}

void CDSGStatusView::OnPortStatus(std::uint32_t port, EDSGStep step, const CStr& text) {
  if (port >= bands_.size()) return;
  SBand& band = bands_[port];
  band.step = step;
  band.text = text;
  bool skip = true;
  bool cancel = true;
  bool check = false;
  TextId checkCaption = text::CheckPort;
  switch (step) {
    case EDSGStep::Idle:
    case EDSGStep::Completed:
    case EDSGStep::Cancelled:
      skip = cancel = false;
      checkCaption = TextId::None;
      break;
    case EDSGStep::EvacuationHold:
    case EDSGStep::Ramping:
    case EDSGStep::Soaking:
      check = true;
      break;
    case EDSGStep::AwaitingBackfill:
      skip = false;
      check = true;
      checkCaption = text::DegasBackfillSection;
      break;
    case EDSGStep::Held:
      skip = false;
      break;
    case EDSGStep::Checking:
      skip = cancel = false;
      check = true;
      checkCaption = text::GoOnAfterCheck;
      break;
    default:
      break;
  }
  band.skip->setEnabled(skip);
  band.cancel->setEnabled(cancel);
  band.check->setEnabled(check);
  if (checkCaption != TextId::None) band.check->setText(CStr(checkCaption).ToQString());
  update();
  FollowToolTip();
  if (question_ && askedPort_ == port && IsRunOver(step)) {
    question_->EndDialog(false);
    question_ = nullptr;
    CMsgBox::Notice(LoadFormat(text::PortRunEndedMeanwhile) % instrument_->GetConfig()->GetDisplayText() % (port + 1));
  }
}

void CDSGStatusView::OnPortMessage(std::uint32_t port, const CStr& name) {
  if (port >= bands_.size()) return;
  bands_[port].name = name;
  update();
  FollowToolTip();
}

void CDSGStatusView::OnPortNote(std::uint32_t port, const CStr& note) {
  if (port >= bands_.size()) return;
  bands_[port].note = note;
  update();
  FollowToolTip();
}

bool CDSGStatusView::Ask(std::uint32_t port, TextId question, TextId confirm) {
  if (question_ || IsRunOver(bands_.at(port).step)) return false;
  CKQFormDialog dialog(this, kQuestionForm, instrument_->GetConfig()->GetDisplayText());
  dialog.SetFieldText(Question, LoadFormat(question) % (port + 1));
  dialog.SetFieldText(form::OkButton, CStr(confirm));
  dialog.SetFieldText(form::CancelButton, CStr(text::KeepPortRunButton));
  question_ = &dialog;
  askedPort_ = port;
  const Lifetime::Watcher alive = lifetime_.Watch();
  const bool confirmed = dialog.RunModal();
  if (!alive) return false;
  question_ = nullptr;
  return confirmed && !IsRunOver(bands_[port].step);
}

void CDSGStatusView::OnCancel(std::uint32_t port) {
  if (Ask(port, text::AskCancelPortRun, text::CancelPortRunButton))
    TellIfNotSent(instrument_->GetOperFE().SendPortCancel(port), port);
}

void CDSGStatusView::OnSkip(std::uint32_t port) {
  if (Ask(port, text::AskSkipStep, text::SkipPortStepButton))
    TellIfNotSent(instrument_->GetOperFE().SendPortSkip(port), port);
}

void CDSGStatusView::OnCheck(std::uint32_t port) {
  const EDSGStep step = bands_.at(port).step;
  // Waiting for the backfill, or held for a check: the button lets the port go on.
  if (step == EDSGStep::AwaitingBackfill || step == EDSGStep::Checking) {
    TellIfNotSent(instrument_->GetOperFE().SendPortSkip(port), port);
  } else {
    TellIfNotSent(instrument_->GetOperFE().SendPortCheck(port), port);
  }
}

void CDSGStatusView::TellIfNotSent(bool sent, std::uint32_t port) const {
  if (!sent)
    CMsgBox::Notice(LoadFormat(text::PortRequestNotSent) % instrument_->GetConfig()->GetDisplayText() % (port + 1));
}

void CDSGStatusView::OnSizeHook(int width, int /*height*/) {
  const SLayoutUnits units = Units();
  const int w = std::max(width, sizeHint().width());
  for (std::size_t port = 0; port < bands_.size(); ++port) {
    const int top = static_cast<int>(port) * kBandLines * units.line + units.line / 2;
    const QSize size(kButtonChars * units.character, 2 * units.line);
    bands_[port].check->setGeometry(QRect(QPoint(w - 45 * units.character, top), size));
    bands_[port].skip->setGeometry(QRect(QPoint(w - 30 * units.character, top), size));
    bands_[port].cancel->setGeometry(QRect(QPoint(w - 15 * units.character, top), size));
  }
  update();
}

bool CDSGStatusView::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return CKQDrawView::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const QString text = CutTextAt(help->pos());
  if (text.isEmpty()) {
    QToolTip::hideText();
    event->ignore();
  } else {
    QToolTip::showText(help->globalPos(), text, this);
  }
  tip_ = text;
  tipAt_ = help->pos();
  return true;
}

void CDSGStatusView::FollowToolTip() {
  if (tip_.isEmpty() || !QToolTip::isVisible() || QToolTip::text() != tip_) return;
  const QString text = CutTextAt(tipAt_);
  if (text == tip_) return;
  tip_ = text;
  if (text.isEmpty()) {
    QToolTip::hideText();
  } else {
    QToolTip::showText(mapToGlobal(tipAt_), text, this);
  }
}

QString CDSGStatusView::CutTextAt(QPoint at) const {
  const SLayoutUnits units = Units();
  const int band = at.y() / (kBandLines * units.line);
  const int left = kValueColumn * units.character;
  // The texts stop short of the buttons, and the window may be narrower than the drawing.
  const int right = std::min(width(), ValueRight(std::max(width(), sizeHint().width()), units));
  if (at.y() < 0 || band >= static_cast<int>(bands_.size()) || at.x() < left || at.x() >= right) return {};
  const int line = at.y() - band * kBandLines * units.line;
  if (line < units.line / 2) return {};
  const SBand& shown = bands_[static_cast<std::size_t>(band)];
  const QString text = (line < units.line * 3 / 2 ? shown.name : shown.Shown()).ToQString();
  return QFontMetrics(GetDialogFont()).horizontalAdvance(text) > right - left ? text : QString();
}

void CDSGStatusView::Draw(QPainter& painter) {
  const SLayoutUnits units = Units();
  const int w = std::max(width(), sizeHint().width());
  const QColor textColour = QColor::fromRgb(instrument_->GetConfig()->GetForeColor());
  painter.setFont(GetDialogFont());
  painter.setPen(textColour);
  const QString sampleLabel = CStr(text::PortSampleLabel).ToQString();
  const QString statusLabel = CStr(text::PortStatusLabel).ToQString();
  constexpr auto kLeft = Qt::AlignLeft | Qt::AlignVCenter;
  for (std::size_t port = 0; port < bands_.size(); ++port) {
    const int top = static_cast<int>(port) * kBandLines * units.line;
    const auto cell = [&](int fromChar, int toX, double fromLine, double toLine) {
      return QRect(QPoint(fromChar * units.character, top + static_cast<int>(fromLine * units.line)),
                   QPoint(toX, top + static_cast<int>(toLine * units.line)));
    };
    const int valueRight = ValueRight(w, units);
    painter.drawLine(0, top, w, top);
    painter.drawText(cell(1, 4 * units.character, 1, 2), Qt::AlignRight | Qt::AlignVCenter, QString::number(port + 1));
    painter.drawText(cell(kLabelColumn, kValueColumn * units.character, 0.5, 1.5), kLeft, sampleLabel);
    painter.drawText(cell(kValueColumn, valueRight, 0.5, 1.5), kLeft,
                     painter.fontMetrics().elidedText(bands_[port].name.ToQString(), Qt::ElideMiddle,
                                                      valueRight - kValueColumn * units.character));
    painter.drawText(cell(kLabelColumn, kValueColumn * units.character, 1.5, 3), kLeft, statusLabel);
    painter.drawText(cell(kValueColumn, valueRight, 1.5, 3), kLeft,
                     painter.fontMetrics().elidedText(bands_[port].Shown().ToQString(), Qt::ElideRight,
                                                      valueRight - kValueColumn * units.character));
  }
}

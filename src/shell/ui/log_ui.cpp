#include "shell/ui/log_ui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QVBoxLayout>

#include "foundation/profile.h"
#include "shell/main_frame.h"
#include "texts/shell.h"
#include "ui_framework/fields/list_box_field.h"
#include "ui_framework/frames/view_frame.h"
#include "ui_framework/menus/icons.h"
#include "ui_framework/views/form_view.h"
#include "ui_framework/views/post_dialogs.h"

namespace {

enum Control { Lines = 100 };

const form::Template kMessageLogForm{1001, L"Message Log",
                                     [] { return form::Column{form::ListBox{Lines}.Chars(100).Lines(14)}; }};

uint32_t ReadLogLimit(const CFileSpec& settings) {
  constexpr int kLeastKilobytes = 400;
  constexpr int kMostKilobytes = 2'000'000;
  const int kilobytes = ReadProfileValueAt(settings, EProfileSection::Public, L"LogSize", kLeastKilobytes);
  return static_cast<uint32_t>(std::clamp(kilobytes, kLeastKilobytes, kMostKilobytes)) * 1024;
}

QMessageBox::StandardButtons ButtonsOf(EMessageType type) {
  switch (type) {
    case EMessageType::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case EMessageType::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case EMessageType::OkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case EMessageType::RetryOrClose:
      return QMessageBox::Retry | QMessageBox::Close;
    default:
      return QMessageBox::Ok;
  }
}

}  // namespace

/// The message log window. Closing only hides it, so that it keeps its lines.
class CErrorLogFrame final : public CKQViewFrame {
 public:
  void AddLine(const CStr& line) {
    if (lines_->GetCount() == CLogUI::kListedLines) lines_->DeleteItem(0);
    const int index = lines_->AddString(line.ToQString().replace(u'\n', u' '));
    lines_->SelectItem(index);
    lines_->EnsureVisible(index);
  }

 protected:
  bool InitFrame() override {
    setWindowTitle(CStr(text::MessageLogTitle).ToQString());
    setWindowIcon(LoadIcon(icon::Product));
    auto* view = new CKQFormView(this, kMessageLogForm);
    lines_ = view->AddField<CKQListBoxField>(Lines);
    view->InitView();
    AddChild(view);
    ClientLayout()->addWidget(view);
    ResizeClient(view->sizeHint());
    return true;
  }

  bool CanClose() override {
    HideFrame();
    return false;
  }

 private:
  CKQListBoxField* lines_ = nullptr;
};

CLogUI::CLogUI(CFileSpec logFile, const CFileSpec& settings)
    : logFile_(std::move(logFile)), logLimit_(ReadLogLimit(settings)) {}

CLogUI::~CLogUI() {
  for (const Notice& notice : notices_) delete notice.window;
  if (logWindow_) logWindow_->DestroyFrame();
}

void CLogUI::AddLine(const CStr& line) {
  if (logWindow_) return logWindow_->AddLine(line);
  if (queuedLines_.size() == kListedLines) queuedLines_.pop_front();
  queuedLines_.push_back(line);
}

void CLogUI::Show(bool visible) {
  if (!logWindow_) {
    logWindow_ = new CErrorLogFrame;
    logWindow_->CreateAndShow();
    for (const CStr& line : std::exchange(queuedLines_, {})) AddLine(line);
  }
  visible ? logWindow_->ActivateFrame() : logWindow_->HideFrame();
}

bool CLogUI::IsMessageOpen(const CStr& text) const {
  return std::ranges::any_of(notices_, [&](const Notice& notice) {
    return notice.text == text && notice.window && notice.window->isVisible();
  });
}

void CLogUI::PostNotice(const CStr& text) {
  std::erase_if(notices_, [](const Notice& notice) { return !notice.window; });
  auto* window = new CKQPostMessageDlg(GetMainFrame(), text);
  notices_.push_back({text, window});
  window->Create();
}

void CLogUI::WithdrawNotice(const CStr& text) {
  for (const Notice& notice : std::exchange(notices_, {})) {
    if (notice.text != text) {
      notices_.push_back(notice);
    } else if (notice.window) {
      notice.window->close();
    }
  }
}

EMessageAnswer CLogUI::ShowMessage(const CStr& text, EMessageType type, QWidget* parent) {
  if (type == EMessageType::LogOnly || (type == EMessageType::NoticeOnce && IsMessageOpen(text)))
    return EMessageAnswer::Ok;
  if (QWidget* frame = GetMainFrame(); frame && frame->isMinimized())
    frame->setWindowState(frame->windowState() & ~Qt::WindowMinimized);
  if (type == EMessageType::NoticeOnce || type == EMessageType::Notice) {
    PostNotice(text);
    return EMessageAnswer::Ok;
  }
  if (std::exchange(boxOpen_, true)) return DefaultAnswer(type);
  const EMessageAnswer answer = RunMessageBox(text, type, parent);
  boxOpen_ = false;
  return answer;
}

EMessageAnswer RunMessageBox(const CStr& text, EMessageType type, QWidget* parent) {
  if (QWidget* modal = QApplication::activeModalWidget()) parent = modal;
  parent = parent ? parent->window() : GetMainFrame();
  const QMessageBox::StandardButtons buttons = ButtonsOf(type);
  // On the heap, because its parent may end, and delete it, while it is open.
  const QPointer box(new QMessageBox(buttons == QMessageBox::Ok ? QMessageBox::Warning : QMessageBox::Question,
                                     GetApplicationTitle().ToQString(), text.ToQString(), buttons, parent));
  box->setTextFormat(Qt::PlainText);
  // Escape, as the close box, goes on without what could not be saved.
  if (QAbstractButton* close = box->button(QMessageBox::Close))
    close->setText(CStr(text::CloseWithoutSavingButton).ToQString());
  box->setWindowFlag(Qt::WindowStaysOnTopHint);
  QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
  const int button = box->exec();
  QGuiApplication::restoreOverrideCursor();
  delete box;
  if (button == QMessageBox::Yes || button == QMessageBox::Ok || button == QMessageBox::Retry)
    return EMessageAnswer::Yes;
  return button == QMessageBox::No ? EMessageAnswer::No : DefaultAnswer(type);
}

#include "ui_framework/form/size_check.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QTableView>
#include <QToolButton>
#include <optional>

#include "foundation/profile.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/home_folder.h"
#include "platform/process_state.h"
#include "platform/user_locale.h"
#include "ui_framework/form/form_builder.h"

namespace form {
namespace {

constexpr int kRuleLength = 69;

/// The room that the control's caption needs beside its text; none for a group box, which draws its title over its
/// frame. A wrapped paragraph and a tool button, which shows a picture, are not measured, nor is any other control.
std::optional<int> CaptionMargin(const QWidget& widget) {
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
    if (label->wordWrap()) return std::nullopt;
    return caption_room::kLabel;
  }
  if (qobject_cast<const QToolButton*>(&widget)) return std::nullopt;
  if (qobject_cast<const QAbstractButton*>(&widget)) return caption_room::kButton;
  if (qobject_cast<const QTableView*>(&widget)) return caption_room::kGrid;
  if (qobject_cast<const QGroupBox*>(&widget)) return 0;
  return std::nullopt;
}

/// The setting is read at the first check, and the log begun at the first line, once for the program's life.
struct LogState {
  std::optional<bool> wanted;
  bool started = false;
};

LogState& Log() {
  static LogState state;
  return state;
}

[[maybe_unused]] const bool kResets = RegisterStateReset([] { Log() = LogState(); });

bool IsLogWanted() {
  std::optional<bool>& wanted = Log().wanted;
  if (!wanted) wanted = ReadProfileValueAt(GetSettingsFile(), EProfileSection::Private, L"LogDlgSizeError") != 0;
  return *wanted;
}

void AppendToLog(QString lines) {
  bool& started = Log().started;
  if (!started) {
    const int64_t now = GetClock().Now();
    const QString time = QString::fromStdWString(FormatUserDate(now) + L" " + FormatUserTime(now));
    lines.prepend(QString(kRuleLength, u'-') + QStringLiteral("\nStart:%1\n").arg(time));
  }
  const std::unique_ptr<File> file = Files().Open(HomeFolder() + L"FieldSizes.txt", EOpenMode::OpenOrCreate);
  const QByteArray text = lines.toUtf8();
  if (file && file->WriteAt(file->Size(), Bytes(text.begin(), text.end()))) started = true;
}

}  // namespace

std::vector<ClippedCaption> FindClippedCaptions(const QWidget& root) {
  QList<const QWidget*> widgets = root.findChildren<const QWidget*>();
  widgets.prepend(&root);
  std::vector<ClippedCaption> clipped;
  for (const QWidget* widget : widgets) {
    const std::optional<int> margin = CaptionMargin(*widget);
    const QString text = margin ? GetControlText(*widget) : QString();
    if (!widget->isVisible() || text.isEmpty()) continue;
    const int needed = widget->fontMetrics().size(Qt::TextShowMnemonic, text).width() + *margin;
    if (widget->width() > 0 && needed > widget->width())
      clipped.push_back({ControlId(*widget), text, needed, widget->width()});
  }
  return clipped;
}

void LogClippedCaptions(int templateId, QWidget& root) {
  if (!IsLogWanted()) return;
  const auto check = [templateId, &root] {
    for (const ClippedCaption& caption : FindClippedCaptions(root)) {
      AppendToLog(QString::asprintf("Dialog %d: Control %d: need %d  avail %d \n", templateId, caption.controlId,
                                    caption.needed, caption.available));
    }
  };
  QMetaObject::invokeMethod(&root, check, Qt::QueuedConnection);
}

}  // namespace form

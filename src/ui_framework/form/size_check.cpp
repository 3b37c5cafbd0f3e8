#include "ui_framework/form/size_check.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

#include "foundation/profile.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/home_folder.h"
#include "platform/user_locale.h"
#include "ui_framework/form/form_builder.h"

namespace form {
namespace {

constexpr int kButtonMargin = 10;
constexpr int kRuleLength = 69;

bool HasCaption(const QWidget& widget) {
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) return !label->wordWrap();
  if (qobject_cast<const QToolButton*>(&widget)) return false;
  return qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QGroupBox*>(&widget);
}

bool IsLogWanted() {
  static const bool wanted = ReadProfileValueAt(GetSettingsFile(), EProfileSection::Private, L"LogDlgSizeError") != 0;
  return wanted;
}

void AppendToLog(QString lines) {
  static bool started = false;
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
    const QString text = GetControlText(*widget);
    if (!widget->isVisible() || !HasCaption(*widget) || text.isEmpty()) continue;
    const int margin = qobject_cast<const QLabel*>(widget) ? 0 : kButtonMargin;
    const int needed = widget->fontMetrics().size(Qt::TextShowMnemonic, text).width() + margin;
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

#include "ui_framework/frames/window_placement_memory.h"

#include <QGuiApplication>
#include <QScreen>
#include <array>

#include "foundation/format.h"
#include "foundation/profile.h"

namespace {

/// The numbers of the stored value, in their order.
enum Field { Open, Flags, Show, MinimisedX, MinimisedY, MaximisedX, MaximisedY, Left, Top, Right, Bottom, FieldCount };

/// Whether the user could get at a window there; screens and the main window may have shrunk since it was stored.
bool IsWithinReach(const QWidget& window, const QRect& place) {
  if (!window.isWindow()) {
    const QWidget* area = window.parentWidget();
    return place.top() >= 0 && (!area->isVisible() || area->rect().intersects(place));
  }
  return std::ranges::any_of(QGuiApplication::screens(),
                             [&](const QScreen* screen) { return screen->geometry().intersects(place); });
}

}  // namespace

CWindowPlacementMemory::CWindowPlacementMemory(CFileSpec file, CStr section, CStr key, bool open)
    : file_(std::move(file)), section_(std::move(section)), key_(std::move(key)), open_(open) {
  Load();
}

CWindowPlacementMemory::~CWindowPlacementMemory() { Save(); }

void CWindowPlacementMemory::Load() {
  constexpr int kAnyBase = 0;
  constexpr int kFarthest = 1'000'000;
  const QStringList words = ReadProfileString(file_, section_, key_).ToQString().split(u' ', Qt::SkipEmptyParts);
  if (words.isEmpty()) return;
  std::array<int, FieldCount> numbers{};
  for (int field = 0; field < FieldCount; ++field)
    numbers[field] = std::clamp(words.value(field).toInt(nullptr, kAnyBase), -kFarthest, kFarthest);
  open_ = numbers[Open] != 0;
  show_ = static_cast<EShow>(numbers[Show]);
  normal_ = QRect(numbers[Left], numbers[Top], numbers[Right] - numbers[Left], numbers[Bottom] - numbers[Top]);
}

void CWindowPlacementMemory::Attach(QWidget* window, bool show) {
  open_ = true;
  window_ = window;
  if (!window) return;
  Restore(show);
  window->installEventFilter(this);
  Save();
}

void CWindowPlacementMemory::Restore(bool show) {
  if (normal_.isValid())
    IsWithinReach(*window_, normal_) ? window_->setGeometry(normal_) : window_->resize(normal_.size());
  normal_ = window_->geometry();
  if (!show) {
    if (show_ == EShow::Maximised && window_->isWindow()) window_->setWindowState(Qt::WindowMaximized);
    return;
  }
  window_->show();
  if (show_ == EShow::Maximised) window_->showMaximized();
  if (show_ == EShow::Minimised) window_->showMinimized();
}

void CWindowPlacementMemory::Detach(bool keepOpen) {
  if (!keepOpen) open_ = false;
  Save();
  if (window_) window_->removeEventFilter(this);
  window_ = nullptr;
}

void CWindowPlacementMemory::Save() {
  if (!window_) return;
  NoteGeometry();
  show_ = window_->isMinimized() ? EShow::Minimised : window_->isMaximized() ? EShow::Maximised : EShow::Normal;
  WriteProfileString(file_, section_, key_,
                     MakeFormat(L"%i 0 %i -1 -1 -1 -1 %i %i %i %i") % int{open_} % static_cast<int>(show_) %
                         normal_.x() % normal_.y() % (normal_.x() + normal_.width()) %
                         (normal_.y() + normal_.height()));
}

void CWindowPlacementMemory::NoteGeometry() {
  if (!window_->isMinimized() && !window_->isMaximized()) {
    normal_ = window_->geometry();
  } else if (window_->isWindow() && window_->normalGeometry().isValid()) {
    normal_ = window_->normalGeometry();
  }
}

// A window of the work area does not tell its normal geometry while it is maximised, so that is followed as it changes.
bool CWindowPlacementMemory::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) NoteGeometry();
  return false;
}
